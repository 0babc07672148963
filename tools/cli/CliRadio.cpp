// dampolog-cli radio: dispatches to its subcommands and holds what they share.
#include "CliRadio.h"

#include <map>
#include <string>

namespace cli {
namespace {

// Declared ahead because the command macro below takes these functions before their bodies.
int RunRadio(const QStringList& Arguments);
void PrintRadioHelp(QTextStream& To);

DAMPOLOG_CLI_COMMAND_WITH_HELP(RadioCommand, "radio",
                               "radio SUBCOMMAND --dongle DEVICE [radio options] "
                               "(dampolog-cli radio --help lists them)",
                               RunRadio, PrintRadioHelp)

std::map<std::string, TRadioSubcommand>& Subcommands()
{
  // A function-local static is built on first use, so registrars in other files that run during
  // static initialization find the map ready. Being a std::map, help lists subcommands sorted by
  // name.
  static std::map<std::string, TRadioSubcommand> subcommands;
  return subcommands;
}

void PrintRadioHelp(QTextStream& To)
{
  To << TCli::tr("usage:") << '\n';
  for (const auto& [name, subcommand] : Subcommands())
    To << "  dampolog-cli " << subcommand.Synopsis << "\n";
  //: The options and their values (N, MS) stay as they are; keep the lines under 80 characters
  To << '\n'
     << TCli::tr(
            "radio options: --pan-id N (decimal or 0x hex), --channel N,\n"
            "  --dongle-timeout MS (the dongle's reply time-out; also --timeout MS),\n"
            "  --connect-timeout MS (default 30000, 0: no limit),\n"
            "  --request-timeout MS (the first and longest wait for the unit's answer; "
            "resends\n"
            "  follow the measured round trip), --retries N (the unit counts as gone after N\n"
            "  request time-outs of silence), --disconnect-retries N\n"
            "A dongle whose line is lost ends the command with the line-lost message, exit 33.")
     << Qt::endl;
}

int RunRadio(const QStringList& Arguments)
{
  if (Arguments.isEmpty() || Arguments.first() == "--help" || Arguments.first() == "-h") {
    // Bare "radio" prints help to Err and fails with esUsage; an explicit --help or -h prints to
    // Out and succeeds.
    PrintRadioHelp(Arguments.isEmpty() ? Err() : Out());
    return Arguments.isEmpty() ? esUsage : esSuccess;
  }
  // Only the first argument selects the subcommand; the rest reach it without that name.
  const auto it = Subcommands().find(Arguments.first().toStdString());
  if (it == Subcommands().end()) {
    Err() << "dampolog-cli: " << TCli::tr("unknown radio subcommand \"%1\"").arg(Arguments.first())
          << '\n';
    PrintRadioHelp(Err());
    return esUsage;
  }
  return it->second.Run(Arguments.mid(1));
}

} // namespace

// Fails the build if the options' default connect time-out and the named constant ever differ.
static_assert(TRadioOptions().ConnectTimeOut == DefaultRadioConnectTimeOutMs);

TRadioRegistrar::TRadioRegistrar(const TRadioSubcommand& Subcommand)
{
  // emplace keeps the first subcommand registered under a name and ignores a later duplicate.
  Subcommands().emplace(Subcommand.Name, Subcommand);
}

TRadioLinkSettings LinkSettings(const TRadioOptions& Options)
{
  TRadioLinkSettings settings;
  settings.PANID = Options.PANID;
  settings.Channel = Options.Channel;
  // The generic time-out option is the dongle's reply time-out.
  settings.DongleTimeOut = Options.TimeOut;
  settings.ConnectTimeOut = Options.ConnectTimeOut;
  settings.RequestTimeOut = Options.RequestTimeOut;
  settings.RequestRetries = Options.RequestRetries;
  settings.DisconnectRetries = Options.DisconnectRetries;
  return settings;
}

TRadioDongle::TRadioDongle(const QString& Device, const TRadioOptions& Options)
    : TMACDongleStack(Device)
{
  Apply(LinkSettings(Options));
}

int ReportRadioFailure(const Exception& E)
{
  Err() << E.Message() << Qt::endl;
  // Only an OS error, from opening the port, maps to esPortOpen; every other failure is
  // esRadioFailed.
  return dynamic_cast<const EOSError*>(&E) ? esPortOpen : esRadioFailed;
}

} // namespace cli
