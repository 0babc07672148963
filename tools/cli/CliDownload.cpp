// dampolog-cli download: the wizard's exchange without windows. Lists the meter's tests, downloads
// the chosen rows and writes the data file; nothing is written unless every test arrived.
#include "CliArchive.h"
#include "CliCommand.h"
#include "Damprtest.h"
#include "MeterPorts.h"
#include "MeterProtocol.h"
#include "SerialCommStream.h"
#include "ShowException.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <utility>

namespace {

int RunDownload(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(
    DownloadCommand, "download",
    "download --port DEVICE (--all | --tests LIST) --out FILE "
    "[--method serial|usb|bluetooth] [--timeout SECONDS] [--archive URL | --no-archive]",
    RunDownload)

TMeterRequests* ActiveRequests = nullptr;
volatile std::sig_atomic_t Interrupted = 0;
// Written by the signal handler so the event loop, asleep while the meter is quiet, wakes up.
int InterruptPipe[2] = {-1, -1};

// Ctrl+C: the running exchange stops at its next turn and tells the meter to stop; a second
// Ctrl+C ends the program at once. The interrupt sticks: every later pump raises the requests
// again, since an exchange clears the abort request when its reply starts.
void OnInterrupt(int)
{
  Interrupted = 1;
  if (ActiveRequests) {
    ActiveRequests->AbortRequested = true;
    ActiveRequests->CancelConnectRequested = true;
  }
  if (InterruptPipe[1] >= 0) {
    const char byte = 1;
    (void)!write(InterruptPipe[1], &byte, 1);
  }
  std::signal(SIGINT, SIG_DFL);
}

void RaiseInterruptRequests(TMeterRequests& Requests)
{
  if (Interrupted) {
    Requests.AbortRequested = true;
    Requests.CancelConnectRequested = true;
  }
}

// "1,3,5-7" as 1-based row numbers; false on anything else.
bool ParseRows(const QString& Text, QSet<int>& Rows)
{
  for (const QString& part : Text.split(u',')) {
    const QStringList range = part.trimmed().split(u'-');
    bool ok1 = false, ok2 = false;
    const int first = range.value(0).toInt(&ok1);
    const int last = range.size() == 2 ? range[1].toInt(&ok2) : first;
    if (!ok1 || (range.size() == 2 && !ok2) || range.size() > 2 || first < 1 || last < first ||
        last - first > 100000)
      return false;
    for (int row = first; row <= last; ++row)
      Rows.insert(row);
  }
  return !Rows.isEmpty();
}

// Progress on stderr: a redrawn bar on a terminal, otherwise one line per test.
class TCliView : public TMeterView {
public:
  TCliView(TMeterRequests& Requests, bool All, const QSet<int>& Rows, int TimeoutSeconds)
      : FRequests(Requests), FAll(All), FSelected(Rows), FTimeoutMs(qint64(TimeoutSeconds) * 1000),
        FTerminal(isatty(STDERR_FILENO))
  {
    FActivity.start();
    FLastDraw.start();
    // Wakes the protocol's wait when the meter has been quiet too long.
    FTimeoutTimer.setSingleShot(true);
    QObject::connect(&FTimeoutTimer, &QTimer::timeout, [this] { CheckTimeout(); });
    if (FTimeoutMs > 0)
      FTimeoutTimer.start(int(FTimeoutMs));
  }

  void Alive() { FActivity.restart(); }
  bool TimedOut() const { return FTimedOut; }
  QString InvalidData() const { return FInvalidData; }
  const QList<QStringList>& Rows() const { return FRows; }
  void EndLine()
  {
    if (FTerminal && FBarShown) {
      Draw(true); // the bar's last state, not the last one drawn
      cli::Err() << "\n" << Qt::flush;
    }
    FBarShown = false;
  }

  void SetLabel(TMeterLabel Label, const QString& Text) override
  {
    if (Label == TMeterLabel::Downloading && Text.startsWith("Downloading (")) {
      FTestText = Text;
      if (FDownloading && !FTerminal)
        cli::Err() << Text << Qt::endl;
    } else if (Label == TMeterLabel::Percent) {
      FPercent = Text;
    }
    Draw(false);
  }
  void SetProgressRange(int Maximum) override { FMaximum = Maximum; }
  void SetProgressPosition(int Position) override
  {
    FPosition = Position;
    Draw(false);
  }
  void ShowPage(TMeterPage Page) override { FDownloading = Page == TMeterPage::Downloading; }
  void ShowPortPage(int) override {}
  void UpdateButtons() override {}
  void CloseWizard() override {}
  void ClearTestList() override { FRows.clear(); }
  void AddTestRow(const QStringList& Columns) override { FRows << Columns; }
  int TestRowCount() const override { return int(FRows.size()); }
  bool IsTestRowTicked(int Row) const override { return FAll || FSelected.contains(Row + 1); }
  void ShowTestIdentity(const QString&, const QString&) override {}
  void ShowInvalidData(const QString& Message) override { FInvalidData = Message; }
  void ProcessMessages() override
  {
    QCoreApplication::processEvents();
    RaiseInterruptRequests(FRequests);
    if (FTimedOut) {
      FRequests.AbortRequested = true;
      FRequests.CancelConnectRequested = true;
    }
  }

private:
  void CheckTimeout()
  {
    const qint64 left = FTimeoutMs - FActivity.elapsed();
    if (left > 0) {
      FTimeoutTimer.start(int(left));
      return;
    }
    FTimedOut = true;
    FRequests.AbortRequested = true;
    FRequests.CancelConnectRequested = true;
  }

  void Draw(bool Force)
  {
    if (!FTerminal || !FDownloading || (!Force && FLastDraw.elapsed() < 100))
      return;
    FLastDraw.restart();
    constexpr int Width = 40;
    const int filled = FMaximum > 0 ? int(qint64(FPosition) * Width / FMaximum) : 0;
    cli::Err() << "\r[" << QString(filled, u'#') << QString(Width - filled, u'.') << "] "
               << FPercent.rightJustified(4) << "  " << FTestText << "   " << Qt::flush;
    FBarShown = true;
  }

  TMeterRequests& FRequests;
  bool FAll;
  QSet<int> FSelected;
  qint64 FTimeoutMs;
  bool FTerminal;
  bool FDownloading = false;
  bool FBarShown = false;
  bool FTimedOut = false;
  QElapsedTimer FActivity;
  QTimer FTimeoutTimer;
  QElapsedTimer FLastDraw;
  QList<QStringList> FRows;
  QString FInvalidData;
  QString FTestText;
  QString FPercent = QStringLiteral("0%");
  int FMaximum = 0;
  int FPosition = 0;
};

int RunDownload(const QStringList& Arguments)
{
  QCommandLineParser parser;
  const QCommandLineOption portOption("port", "", "DEVICE");
  const QCommandLineOption allOption("all");
  const QCommandLineOption testsOption("tests", "", "LIST");
  const QCommandLineOption outOption("out", "", "FILE");
  const QCommandLineOption methodOption("method", "", "METHOD", "serial");
  const QCommandLineOption timeoutOption("timeout", "", "SECONDS", "60");
  const QCommandLineOption archiveOption("archive", "", "URL");
  const QCommandLineOption noArchiveOption("no-archive");
  parser.addOptions({portOption, allOption, testsOption, outOption, methodOption, timeoutOption,
                     archiveOption, noArchiveOption});
  if (!parser.parse(QStringList{"download"} + Arguments))
    return cli::UsageError(DownloadCommand, parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return cli::UsageError(DownloadCommand, "unexpected " + parser.positionalArguments().first());
  if (!parser.isSet(portOption) || !parser.isSet(outOption))
    return cli::UsageError(DownloadCommand, "--port and --out are needed");
  if (parser.isSet(allOption) == parser.isSet(testsOption))
    return cli::UsageError(DownloadCommand, "give either --all or --tests");
  if (parser.isSet(archiveOption) &&
      (parser.isSet(noArchiveOption) || !cli::CheckArchiveOption(parser.value(archiveOption))))
    return cli::UsageError(DownloadCommand, "--archive takes an archive URL, without --no-archive");
  QSet<int> rows;
  if (parser.isSet(testsOption) && !ParseRows(parser.value(testsOption), rows))
    return cli::UsageError(DownloadCommand, "--tests takes row numbers like 1,3,5-7");
  const QStringList methods{"serial", "usb", "bluetooth"};
  const int method = int(methods.indexOf(parser.value(methodOption)));
  if (method < 0)
    return cli::UsageError(DownloadCommand, "--method is serial, usb or bluetooth");
  bool ok = false;
  const int timeout = parser.value(timeoutOption).toInt(&ok);
  if (!ok || timeout < 0)
    return cli::UsageError(DownloadCommand, "--timeout takes whole seconds (0: wait for ever)");

  const QString portText = parser.value(portOption);
  TPortChoice port = ParsePortText(portText);
  if (!port.Valid)
    port.DevicePath = QFileInfo(portText).absoluteFilePath();

  TDAMPRTEST data;
  TMeterRequests requests;
  TCliView view(requests, parser.isSet(allOption), rows, timeout);
  TMeterProtocol protocol(data, requests, view);
  TSerialCommStream stream;
  stream.SetPortName(port.DevicePath);
  if (port.DevicePath.isEmpty())
    stream.SetComPortNo(port.ComPortNo);
  stream.SetBaudRate(9600);
  stream.SetFlowControl(method == 1 ? fctHardware : fctNone);
  stream.SetParity(ptNone);
  stream.SetStopBits(sbtOne);
  stream.SetOnIncData([&view](TCommStream*, int Count) {
    if (Count > 0)
      view.Alive();
  });
  protocol.SetStream(&stream);

  // The stream's workers report a lost line through the exception display: once, as the
  // program's own message.
  SetApplicationShowException([](const Exception& E) { cli::Err() << E.Message() << Qt::endl; });
  ActiveRequests = &requests;
  Interrupted = 0;
  std::unique_ptr<QSocketNotifier> interruptNotifier;
  if (pipe2(InterruptPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    interruptNotifier = std::make_unique<QSocketNotifier>(InterruptPipe[0], QSocketNotifier::Read);
    QObject::connect(interruptNotifier.get(), &QSocketNotifier::activated, [&requests] {
      char byte;
      while (read(InterruptPipe[0], &byte, 1) > 0) {
      }
      RaiseInterruptRequests(requests);
    });
  }
  std::signal(SIGINT, OnInterrupt);
  struct TRestore {
    ~TRestore()
    {
      std::signal(SIGINT, SIG_DFL);
      ActiveRequests = nullptr;
      for (int& fd : InterruptPipe)
        if (fd >= 0)
          close(std::exchange(fd, -1));
      SetApplicationShowException(nullptr);
    }
  } restore;

  // Opened afresh for each exchange, as the wizard does.
  auto open = [&]() {
    QString advice;
    const QString failure = ConnectPort(stream, &advice);
    if (!failure.isEmpty()) {
      cli::Err() << OpenFailedMessage(portText) << "\n(" << failure << ")" << Qt::endl;
      if (!advice.isEmpty())
        cli::Err() << advice << Qt::endl;
      return false;
    }
    if (method != 0)
      QThread::msleep(1000);
    view.Alive();
    return true;
  };
  // Whatever the meter is still sending, it is told to stop before the port closes.
  auto failed = [&]() {
    protocol.SendAbort();
    stream.Disconnect();
    view.EndLine();
    if (!view.InvalidData().isEmpty()) {
      cli::Err() << view.InvalidData() << Qt::endl;
      return int(cli::esInvalidData);
    }
    QString why = QStringLiteral("download aborted");
    if (protocol.LineLost() && !Interrupted)
      why = QStringLiteral("download cut off");
    else if (view.TimedOut() && !Interrupted)
      why = QString("the meter stopped answering (no data for %1 s)").arg(timeout);
    cli::Err() << "dampolog-cli: " << why << "; nothing was written" << Qt::endl;
    return int(cli::esAborted);
  };

  if (!open())
    return cli::esPortOpen;
  if (!protocol.DownloadTestList(method) || Interrupted)
    return failed();
  stream.Disconnect();
  cli::Err() << data.ProductName << " S/N " << data.SerialNumber << ": " << view.Rows().size()
             << " tests" << Qt::endl;
  for (int row : std::as_const(rows))
    if (row > view.Rows().size()) {
      cli::Err() << "dampolog-cli: the meter lists no test " << row << Qt::endl;
      return cli::esUsage;
    }

  if (!open())
    return cli::esPortOpen;
  if (!protocol.DownloadSelectedTests(method) || Interrupted)
    return failed();
  stream.Disconnect();
  view.EndLine();
  if (protocol.LegacyFirmware() && parser.isSet(testsOption))
    cli::Err() << "The meter's firmware offers no test selection: all its tests were downloaded."
               << Qt::endl;

  // Archived before the file is written: a download that cannot be saved is still kept.
  if (!parser.isSet(noArchiveOption))
    cli::ArchiveDownload(data, parser.value(archiveOption), "download from " + portText);
  const QString out = parser.value(outOption);
  if (!data.SaveToFile(out)) {
    cli::Err() << WriteFailureMessage(out) << Qt::endl;
    return cli::esWriteFailed;
  }
  cli::Err() << "Downloaded " << data.RecordCount << " tests into " << out << Qt::endl;
  return cli::esSuccess;
}

} // namespace
