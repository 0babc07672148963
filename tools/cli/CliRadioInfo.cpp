// dampolog-cli radio info: connects the dongle controller, prints the dongle's own address and
// disconnects (which sends the dongle its closing command).
#include "CliRadio.h"

namespace {

int RunRadioInfo(const QStringList& Arguments);

DAMPOLOG_CLI_RADIO_SUBCOMMAND(RadioInfo, "info",
                              "radio info --dongle DEVICE [--json] [radio options]", RunRadioInfo)

int Usage(const QString& Message)
{
  return cli::UsageError(RadioInfo.Synopsis, Message);
}

int RunRadioInfo(const QStringList& Arguments)
{
  QCommandLineParser parser;
  const QCommandLineOption jsonOption("json");
  parser.addOption(jsonOption);
  cli::TRadioOptions::AddTo(parser);
  if (!parser.parse(QStringList{"info"} + Arguments))
    return Usage(cli::ParseErrorText(parser));
  if (!parser.positionalArguments().isEmpty())
    return Usage(cli::UnexpectedText(parser.positionalArguments().first()));
  if (!parser.isSet("dongle"))
    return Usage(TCli::tr("--dongle is needed"));
  cli::TRadioOptions options;
  QString error;
  if (!options.Read(parser, error))
    return Usage(error);

  cli::TRadioDongle dongle(parser.value("dongle"), options);
  try {
    dongle.Controller.Connect(false);
    const QString address =
        "0x" +
        QString::number(dongle.Controller.MyMACAddress(), 16).rightJustified(16, '0').toUpper();
    if (parser.isSet(jsonOption)) {
      // Keys in this order, as scripts read them.
      cli::Out() << QStringLiteral("{\"MACAddress\": \"%1\", \"PANID\": %2, \"Channel\": %3}")
                        .arg(address)
                        .arg(dongle.Controller.PANID())
                        .arg(dongle.Controller.Channel())
                 << Qt::endl;
    } else {
      // The one line scripts read, in the same words in every language.
      cli::Out() << "MAC address: " << address << Qt::endl;
    }
    dongle.Controller.Disconnect();
  } catch (const Exception& E) {
    return cli::ReportRadioFailure(E);
  }
  return cli::esSuccess;
}

} // namespace
