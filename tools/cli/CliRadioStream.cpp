// dampolog-cli radio send and radio receive: bytes to and from a unit over the stream-data link.
#include "CliRadioLink.h"
#include "Damprtest.h"

#include <QEventLoop>
#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {

int RunSend(const QStringList& Arguments);
int RunReceive(const QStringList& Arguments);

DAMPOLOG_CLI_RADIO_SUBCOMMAND(SendCommand, "send",
                              "radio send --dongle DEVICE --unit SERIAL [radio options] [FILE | -]",
                              RunSend)
DAMPOLOG_CLI_RADIO_SUBCOMMAND(ReceiveCommand, "receive",
                              "radio receive --dongle DEVICE [--out FILE | -] [--sessions N] "
                              "[radio options]",
                              RunReceive)

int Usage(const cli::TRadioSubcommand& Command, const QString& Message)
{
  return cli::UsageError(Command.Synopsis, Message);
}

// A dongle whose line was lost is reported as such, whatever the unit did or did not answer.
bool ReportLostLine(cli::TRadioLink& Link)
{
  const auto failure = Link.Stream.LineFailure();
  if (failure)
    cli::Err() << failure->Message() << Qt::endl;
  return failure != nullptr;
}

bool OpenInput(const QString& Name, QFile& File)
{
  if (Name == QLatin1String("-"))
    return File.open(stdin, QIODevice::ReadOnly);
  File.setFileName(Name);
  return File.open(QIODevice::ReadOnly);
}

int RunSend(const QStringList& Arguments)
{
  QCommandLineParser parser;
  const QCommandLineOption unitOption("unit", "", "SERIAL");
  parser.addOption(unitOption);
  cli::TRadioOptions::AddTo(parser);
  if (!parser.parse(QStringList{"send"} + Arguments))
    return Usage(SendCommand, cli::ParseErrorText(parser));
  if (!parser.isSet("dongle") || !parser.isSet(unitOption))
    return Usage(SendCommand, "--dongle and --unit are needed");
  if (parser.positionalArguments().size() > 1)
    return Usage(SendCommand, "one input at most");
  quint32 serial = 0;
  if (!cli::ParseUnitSerial(parser.value(unitOption), serial))
    return Usage(SendCommand, "--unit takes the unit's serial number");
  cli::TRadioOptions options;
  QString error;
  if (!options.Read(parser, error))
    return Usage(SendCommand, error);
  cli::TRadioLink link(parser.value("dongle"), options, serial);
  // Nothing to keep live here: waits sleep on their events, Ctrl+C comes through the watcher.
  link.Stream.SetProcessMessagesWhileWaiting(false);

  const QString inputName = parser.positionalArguments().value(0, QStringLiteral("-"));
  QFile input;
  if (!OpenInput(inputName, input)) {
    cli::Err() << "dampolog-cli: cannot read " << inputName << ": " << input.errorString()
               << Qt::endl;
    return cli::esUsage;
  }

  cli::TInterruptWatcher interrupt([&link] { link.Stream.CancelConnect(); });
  try {
    link.Stream.Connect();
  } catch (const Exception& E) {
    const int status = cli::ReportRadioFailure(E);
    return interrupt.Interrupted() && status == cli::esRadioFailed && !link.Stream.LineLost()
               ? int(cli::esAborted)
               : status;
  }

  bool acknowledged = true;
  qint64 sent = 0;
  char chunk[4096];
  while (acknowledged && !interrupt.Interrupted()) {
    const qint64 n = input.read(chunk, sizeof chunk);
    if (n <= 0)
      break;
    acknowledged = link.Stream.WriteData(chunk, int(n)) == n;
    sent += n;
  }
  // The last bytes wait in the transmit queue until flushed.
  if (acknowledged && sent > 0 && !interrupt.Interrupted())
    acknowledged = link.Stream.Flush();
  link.Stream.Disconnect();
  if (ReportLostLine(link))
    return cli::esRadioFailed;
  if (!acknowledged) {
    cli::Err() << cli::NotAcknowledgedText << Qt::endl;
    return cli::esRadioFailed;
  }
  return interrupt.Interrupted() ? cli::esAborted : cli::esSuccess;
}

int RunReceive(const QStringList& Arguments)
{
  QCommandLineParser parser;
  const QCommandLineOption outOption("out", "", "FILE", "-");
  const QCommandLineOption sessionsOption("sessions", "", "N", "1");
  parser.addOptions({outOption, sessionsOption});
  cli::TRadioOptions::AddTo(parser);
  if (!parser.parse(QStringList{"receive"} + Arguments))
    return Usage(ReceiveCommand, cli::ParseErrorText(parser));
  if (!parser.isSet("dongle"))
    return Usage(ReceiveCommand, "--dongle is needed");
  if (!parser.positionalArguments().isEmpty())
    return Usage(ReceiveCommand, "unexpected " + parser.positionalArguments().first());
  bool ok = false;
  const int sessions = parser.value(sessionsOption).toInt(&ok);
  if (!ok || sessions < 1)
    return Usage(ReceiveCommand, "--sessions must be 1 or more");
  cli::TRadioOptions options;
  QString error;
  if (!options.Read(parser, error))
    return Usage(ReceiveCommand, error);
  cli::TRadioLink link(parser.value("dongle"), options, 0);

  // Unbuffered, so a failing write (a full disk) is seen at the write that failed.
  QFile output;
  const QString outName = parser.value(outOption);
  const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
  const bool opened = outName == QLatin1String("-")
                          ? output.open(STDOUT_FILENO, mode)
                          : (output.setFileName(outName), output.open(mode));
  if (!opened) {
    cli::Err() << WriteFailureMessage(outName) << Qt::endl;
    return cli::esWriteFailed;
  }

  QEventLoop loop;
  int closed = 0;
  QString writeError;
  // Everything received so far, in order, straight to the output; after a failed write the
  // bytes are only taken, and the listening ends.
  auto drain = [&] {
    char chunk[4096];
    int n;
    while ((n = link.Stream.ReadData(chunk, sizeof chunk)) > 0)
      if (writeError.isEmpty() && output.write(chunk, n) != n)
        writeError = output.errorString();
    if (!writeError.isEmpty() || link.Stream.LineLost())
      loop.quit();
  };
  link.Stream.SetOnIncData([&](TCommStream*, int) { drain(); });
  link.Stream.SetOnRemoteDisconnection([&](QObject*) {
    drain();
    if (++closed >= sessions)
      loop.quit();
  });
  cli::TInterruptWatcher interrupt(
      [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
  try {
    link.Stream.ListenForConnection();
  } catch (const Exception& E) {
    return cli::ReportRadioFailure(E);
  }
  if (!interrupt.Interrupted() && !link.Stream.LineLost())
    loop.exec();
  drain();
  link.Stream.Disconnect();
  // What the unit sent while the close was being agreed is acknowledged, so it is kept too.
  drain();
  if (!writeError.isEmpty()) {
    cli::Err() << "dampolog-cli: writing " << outName << " failed: " << writeError << Qt::endl;
    return cli::esWriteFailed;
  }
  if (ReportLostLine(link))
    return cli::esRadioFailed;
  return interrupt.Interrupted() ? cli::esAborted : cli::esSuccess;
}

} // namespace
