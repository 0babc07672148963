// dampolog-cli radio send and radio receive: bytes to and from a unit over the stream-data link.
#include "CliInterrupt.h"
#include "CliRadioLink.h"
#include "Damprtest.h"
#include "QueuedNotifier.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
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
                              "[--timeout SECONDS] [radio options]",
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

// After a refused flush: an out-of-sequence answer leaves the bytes queued, and they go again
// while the unit answers (a silent unit ends the flush by itself), unless the send is over.
bool SendAgain(cli::TRadioLink& Link)
{
  return Link.Stream.OutOfSequence() && Link.Stream.IsConnected() && !cli::Interrupted() &&
         !Link.Stream.PeerReconnected() && !Link.Stream.LineLost();
}

// Queues Count bytes and sends every full packet; false when the unit did not take them.
bool WriteAll(cli::TRadioLink& Link, const char* Data, int Count)
{
  for (int done = 0; done < Count;) {
    done += Link.Stream.WriteData(Data + done, Count - done);
    if (done < Count && !SendAgain(Link))
      return false;
  }
  return true;
}

bool FlushAll(cli::TRadioLink& Link)
{
  while (!Link.Stream.Flush())
    if (!SendAgain(Link))
      return false;
  return true;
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
    return Usage(SendCommand, TCli::tr("--dongle and --unit are needed"));
  if (parser.positionalArguments().size() > 1)
    return Usage(SendCommand, TCli::tr("one input at most"));
  quint32 serial = 0;
  if (!cli::ParseUnitSerial(parser.value(unitOption), serial))
    return Usage(SendCommand, cli::UnitSerialText());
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
    //: %1 is the input file, %2 the system's reason
    cli::Err() << "dampolog-cli: "
               << TCli::tr("cannot read %1: %2").arg(inputName, input.errorString()) << Qt::endl;
    return cli::esUsage;
  }

  // Ctrl+C ends the connect or the transfer at once, whatever it waits for.
  const cli::TInterruptSubscription interrupt([&link] { link.Stream.Abort(); });
  try {
    link.Stream.Connect();
  } catch (const Exception& E) {
    const int status = cli::ReportRadioFailure(E);
    return cli::Interrupted() && status == cli::esRadioFailed && !link.Stream.LineLost()
               ? int(cli::esAborted)
               : status;
  }

  bool acknowledged = true;
  qint64 sent = 0;
  char chunk[4096];
  while (acknowledged && !cli::Interrupted() && !link.Stream.PeerReconnected()) {
    const qint64 n = input.read(chunk, sizeof chunk);
    if (n <= 0)
      break;
    acknowledged = WriteAll(link, chunk, int(n));
    sent += n;
  }
  // The last bytes wait in the transmit queue until flushed.
  if (acknowledged && sent > 0 && !cli::Interrupted())
    acknowledged = FlushAll(link);
  link.Stream.Disconnect();
  if (ReportLostLine(link))
    return cli::esRadioFailed;
  const int acknowledgedBytes = int(link.Stream.AcknowledgedBytes());
  if (cli::Interrupted()) {
    cli::Err() << "dampolog-cli: "
               << TCli::tr("sending interrupted; the unit acknowledged %n bytes", nullptr,
                           acknowledgedBytes)
               << Qt::endl;
    return cli::esAborted;
  }
  // A unit that starts afresh has dropped what it had not acknowledged: the rest would arrive
  // without its beginning.
  if (link.Stream.PeerReconnected()) {
    cli::Err() << "dampolog-cli: "
               << TCli::tr("the unit connected again during the send, which was ended; the unit "
                           "acknowledged %n bytes",
                           nullptr, acknowledgedBytes)
               << Qt::endl;
    return cli::esRadioFailed;
  }
  if (!acknowledged) {
    cli::Err() << QCoreApplication::translate("TRadioLink", cli::NotAcknowledgedText) << Qt::endl;
    return cli::esRadioFailed;
  }
  return cli::esSuccess;
}

// What radio receive is asked for.
struct TReceiveArgs {
  QString Dongle;
  QString OutName;
  int Sessions = 1;
  int SilenceSeconds = 60;
  cli::TRadioOptions Options;
};

// Parses Arguments into Args; returns esSuccess or the usage error's status.
int ParseReceive(const QStringList& Arguments, TReceiveArgs& Args)
{
  QCommandLineParser parser;
  const QCommandLineOption outOption("out", "", "FILE", "-");
  const QCommandLineOption sessionsOption("sessions", "", "N", "1");
  // The sending unit's silence limit, as a download's; --timeout is not the dongle's here.
  const QCommandLineOption timeoutOption("timeout", "", "SECONDS", "60");
  parser.addOptions({outOption, sessionsOption, timeoutOption});
  cli::TRadioOptions::AddTo(parser, false);
  if (!parser.parse(QStringList{"receive"} + Arguments))
    return Usage(ReceiveCommand, cli::ParseErrorText(parser));
  if (!parser.isSet("dongle"))
    return Usage(ReceiveCommand, TCli::tr("--dongle is needed"));
  if (!parser.positionalArguments().isEmpty())
    return Usage(ReceiveCommand, cli::UnexpectedText(parser.positionalArguments().first()));
  bool ok = false;
  Args.Sessions = parser.value(sessionsOption).toInt(&ok);
  if (!ok || Args.Sessions < 1)
    return Usage(ReceiveCommand, TCli::tr("--sessions must be 1 or more"));
  Args.SilenceSeconds = parser.value(timeoutOption).toInt(&ok);
  if (!ok || Args.SilenceSeconds < 0)
    return Usage(ReceiveCommand, TCli::tr("--timeout takes whole seconds (0: wait for ever)"));
  QString error;
  if (!Args.Options.Read(parser, error, false))
    return Usage(ReceiveCommand, error);
  Args.Dongle = parser.value("dongle");
  Args.OutName = parser.value(outOption);
  return cli::esSuccess;
}

// One listening period: every byte received goes straight to the output, in order, until the
// unit's sessions have closed, the unit fell silent, a write failed, the dongle was lost, or
// Ctrl+C.
class TReceiver {
public:
  TReceiver(cli::TRadioLink& Link, QFile& Output, const TReceiveArgs& Args)
      : FLink(Link), FOutput(Output), FArgs(Args)
  {
    FHeard.start();
    FLink.Stream.SetOnIncData([this](TCommStream*, int) { Drain(); });
    FLink.Stream.SetOnRemoteConnection([this](QObject*) { FHeard.restart(); });
    FLink.Stream.SetOnRemoteDisconnection([this](QObject*) {
      Drain();
      FHeard.restart();
      if (++FClosed >= FArgs.Sessions)
        FLoop.quit();
    });
    FSilence.callOnTimeout([this] { LookForSilence(); });
  }
  // The link outlives this: its handlers may not reach here any more.
  ~TReceiver()
  {
    FLink.Stream.SetOnIncData(nullptr);
    FLink.Stream.SetOnRemoteConnection(nullptr);
    FLink.Stream.SetOnRemoteDisconnection(nullptr);
  }
  TReceiver(const TReceiver&) = delete;
  TReceiver& operator=(const TReceiver&) = delete;

  // Listens until the end; says why it ended and returns the exit status.
  int Run()
  {
    // Subscribed while the loop and the link exist.
    const cli::TInterruptSubscription interrupt([this] {
      FLink.Stream.Abort();
      FInterrupted.Post([this] { FLoop.quit(); });
    });
    try {
      FLink.Stream.ListenForConnection();
    } catch (const Exception& E) {
      return cli::ReportRadioFailure(E);
    }
    if (FArgs.SilenceSeconds > 0)
      FSilence.start(std::min(FArgs.SilenceSeconds * 1000, 250));
    if (!cli::Interrupted() && !FLink.Stream.LineLost())
      FLoop.exec();
    FSilence.stop();
    Drain();
    FLink.Stream.Disconnect();
    // What the unit sent while the close was being agreed is acknowledged, so it is kept too.
    Drain();
    return Report();
  }

private:
  // Everything received so far, in order, to the output; after a failed write the bytes are only
  // taken, and the listening ends.
  void Drain()
  {
    char chunk[4096];
    int n;
    while ((n = FLink.Stream.ReadData(chunk, sizeof chunk)) > 0) {
      FHeard.restart();
      if (FWriteError.isEmpty() && FOutput.write(chunk, n) != n)
        FWriteError = FOutput.errorString();
      else if (FWriteError.isEmpty())
        FKept += n;
    }
    if (!FWriteError.isEmpty() || FLink.Stream.LineLost())
      FLoop.quit();
  }

  // A connected unit silent for the limit is given up; the close then waits for nothing. Waiting
  // for a unit to connect has no limit.
  void LookForSilence()
  {
    if (!FLink.Stream.IsConnected())
      FHeard.restart();
    if (FHeard.elapsed() < qint64(FArgs.SilenceSeconds) * 1000)
      return;
    FSilent = true;
    FLink.Stream.Abort();
    FLoop.quit();
  }

  int Report()
  {
    if (!FWriteError.isEmpty()) {
      //: %1 is the output file, %2 the system's reason
      cli::Err() << "dampolog-cli: "
                 << TCli::tr("writing %1 failed: %2").arg(FArgs.OutName, FWriteError) << Qt::endl;
      return cli::esWriteFailed;
    }
    if (ReportLostLine(FLink))
      return cli::esRadioFailed;
    if (!cli::Interrupted() && !FSilent)
      return cli::esSuccess;
    //: %1 is the silence limit in seconds; %n counts the bytes written
    const QString why =
        FSilent ? TCli::tr("the unit stopped sending (no data for %1 s); %n bytes "
                           "were kept",
                           nullptr, int(FKept))
                      .arg(FArgs.SilenceSeconds)
                : TCli::tr("receiving interrupted; %n bytes were kept", nullptr, int(FKept));
    cli::Err() << "dampolog-cli: " << why << Qt::endl;
    return cli::esAborted;
  }

  cli::TRadioLink& FLink;
  QFile& FOutput;
  const TReceiveArgs& FArgs;
  QEventLoop FLoop;
  QTimer FSilence;
  // Ctrl+C's way to the loop; gone before it.
  TQueuedNotifier FInterrupted;
  QElapsedTimer FHeard;
  QString FWriteError;
  qint64 FKept = 0;
  int FClosed = 0;
  bool FSilent = false;
};

int RunReceive(const QStringList& Arguments)
{
  TReceiveArgs args;
  if (const int status = ParseReceive(Arguments, args); status != cli::esSuccess)
    return status;
  cli::TRadioLink link(args.Dongle, args.Options, 0);
  // Unbuffered, so a failing write (a full disk) is seen at the write that failed.
  QFile output;
  const auto mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
  const bool opened = args.OutName == QLatin1String("-")
                          ? output.open(STDOUT_FILENO, mode)
                          : (output.setFileName(args.OutName), output.open(mode));
  if (!opened) {
    cli::Err() << WriteFailureMessage(args.OutName) << Qt::endl;
    return cli::esWriteFailed;
  }
  return TReceiver(link, output, args).Run();
}

} // namespace
