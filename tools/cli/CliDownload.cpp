// dampolog-cli download: the wizard's exchange without windows. Lists the meter's tests, downloads
// the chosen rows and writes the data file; nothing is written unless every test arrived.
#include "CliArchive.h"
#include "CliCommand.h"
#include "CliRadioLink.h"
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
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

int RunDownload(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(
    DownloadCommand, "download",
    "download --port DEVICE (--all | --tests LIST) --out FILE "
    "[--method serial|usb|bluetooth] [--timeout SECONDS] [--archive URL | --no-archive]\n"
    "  dampolog-cli download --radio DEVICE --unit SERIAL (--all | --tests LIST) --out FILE "
    "[radio options] [--archive URL | --no-archive]",
    RunDownload)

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
  TCliView(TMeterRequests& Requests, const cli::TInterruptWatcher& Interrupt, bool All,
           const QSet<int>& Rows, int TimeoutSeconds)
      : FRequests(Requests), FInterrupt(Interrupt), FAll(All), FSelected(Rows),
        FTimeoutMs(qint64(TimeoutSeconds) * 1000), FTerminal(isatty(STDERR_FILENO))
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
  // Over the radio a vanished unit shows as a flush nobody acknowledges, or, once the meter
  // sends, as silence for as long as the stream itself would try a packet.
  void WatchRadio(const TQuentaRFSDCommStream* Stream, qint64 SilenceMs)
  {
    FRadio = Stream;
    FRadioSilenceMs = SilenceMs;
  }
  bool RadioLost() const { return FRadio && FRadio->PeerStoppedAnswering(); }
  bool TimedOut() const { return FTimedOut; }
  // The quiet time that ended the exchange.
  double QuietSeconds() const { return FQuietSeconds; }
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
  void ShowPage(TMeterPage Page) override
  {
    FDownloading = Page == TMeterPage::Downloading;
    FTransferring = true;
    if (FRadio)
      FTimeoutTimer.start(int(std::max<qint64>(FRadioSilenceMs, 1)));
  }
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
    if (const qint64 limit = QuietLimit(); !FTimedOut && QuietTooLong(limit))
      EndQuiet(limit);
    // Ctrl+C and the time-out stick: an exchange clears the abort request when its reply starts.
    if (FTimedOut || FInterrupt.Interrupted()) {
      FRequests.AbortRequested = true;
      FRequests.CancelConnectRequested = true;
    }
  }

private:
  // How long the meter may stay quiet before the exchange ends; -1 for ever. Over the radio the
  // silence limit counts once the meter sends.
  qint64 QuietLimit() const
  {
    qint64 limit = FTimeoutMs > 0 ? FTimeoutMs : -1;
    if (FRadio && FTransferring && (limit < 0 || FRadioSilenceMs < limit))
      limit = FRadioSilenceMs;
    return limit;
  }

  bool QuietTooLong(qint64 Limit) const
  {
    return RadioLost() || (Limit >= 0 && FActivity.elapsed() >= Limit);
  }

  void EndQuiet(qint64 Limit)
  {
    FTimedOut = true;
    FQuietSeconds = double(Limit) / 1000;
    FRequests.AbortRequested = true;
    FRequests.CancelConnectRequested = true;
  }

  void CheckTimeout()
  {
    if (FTimedOut)
      return;
    const qint64 limit = QuietLimit();
    if (QuietTooLong(limit))
      EndQuiet(limit);
    else if (limit >= 0)
      FTimeoutTimer.start(int(limit - FActivity.elapsed()));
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
  const cli::TInterruptWatcher& FInterrupt;
  bool FAll;
  QSet<int> FSelected;
  qint64 FTimeoutMs;
  bool FTerminal;
  bool FDownloading = false;
  bool FBarShown = false;
  bool FTimedOut = false;
  bool FTransferring = false;
  double FQuietSeconds = 0;
  const TQuentaRFSDCommStream* FRadio = nullptr;
  qint64 FRadioSilenceMs = 0;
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
  // Over the radio, --timeout is the dongle's reply time-out of the radio options.
  const bool radio = std::any_of(Arguments.begin(), Arguments.end(), [](const QString& A) {
    return A == QLatin1String("--radio") || A.startsWith(QLatin1String("--radio="));
  });
  QCommandLineParser parser;
  const QCommandLineOption radioOption("radio", "", "DEVICE");
  const QCommandLineOption unitOption("unit", "", "SERIAL");
  const QCommandLineOption portOption("port", "", "DEVICE");
  const QCommandLineOption allOption("all");
  const QCommandLineOption testsOption("tests", "", "LIST");
  const QCommandLineOption outOption("out", "", "FILE");
  const QCommandLineOption methodOption("method", "", "METHOD", "serial");
  const QCommandLineOption timeoutOption("timeout", "", "SECONDS", "60");
  const QCommandLineOption archiveOption("archive", "", "URL");
  const QCommandLineOption noArchiveOption("no-archive");
  parser.addOptions({allOption, testsOption, outOption, archiveOption, noArchiveOption});
  if (radio) {
    parser.addOptions({radioOption, unitOption});
    cli::TRadioOptions::AddTo(parser);
  } else {
    parser.addOptions({portOption, methodOption, timeoutOption});
  }
  if (!parser.parse(QStringList{"download"} + Arguments))
    return cli::UsageError(DownloadCommand, parser.errorText());
  if (!parser.positionalArguments().isEmpty())
    return cli::UsageError(DownloadCommand, "unexpected " + parser.positionalArguments().first());
  if (radio ? !parser.isSet(unitOption) || !parser.isSet(outOption)
            : !parser.isSet(portOption) || !parser.isSet(outOption))
    return cli::UsageError(DownloadCommand, radio ? "--radio, --unit and --out are needed"
                                                  : "--port and --out are needed");
  if (parser.isSet(allOption) == parser.isSet(testsOption))
    return cli::UsageError(DownloadCommand, "give either --all or --tests");
  if (parser.isSet(archiveOption) && parser.isSet(noArchiveOption))
    return cli::UsageError(DownloadCommand, "--archive takes an archive URL, without --no-archive");
  if (parser.isSet(archiveOption) && !cli::CheckArchiveOption(parser.value(archiveOption)))
    return cli::esUsage; // the check said why
  QSet<int> rows;
  if (parser.isSet(testsOption) && !ParseRows(parser.value(testsOption), rows))
    return cli::UsageError(DownloadCommand, "--tests takes row numbers like 1,3,5-7");
  const QStringList methods{"serial", "usb", "bluetooth"};
  const int method = radio ? 0 : int(methods.indexOf(parser.value(methodOption)));
  if (method < 0)
    return cli::UsageError(DownloadCommand, "--method is serial, usb or bluetooth");
  bool ok = radio;
  const int timeout = radio ? 60 : parser.value(timeoutOption).toInt(&ok);
  if (!ok || timeout < 0)
    return cli::UsageError(DownloadCommand, "--timeout takes whole seconds (0: wait for ever)");

  cli::TRadioOptions radioOptions;
  quint32 serial = 0;
  if (radio) {
    if (!cli::ParseUnitSerial(parser.value(unitOption), serial))
      return cli::UsageError(DownloadCommand, "--unit takes the unit's serial number");
    QString error;
    if (!radioOptions.Read(parser, error))
      return cli::UsageError(DownloadCommand, error);
  }
  std::optional<cli::TRadioLink> link;
  if (radio)
    link.emplace(parser.value(radioOption), radioOptions, serial);

  const QString portText = parser.value(radio ? radioOption : portOption);
  TPortChoice port = ParsePortText(portText);
  if (!port.Valid)
    port.DevicePath = QFileInfo(portText).absoluteFilePath();

  TDAMPRTEST data;
  TMeterRequests requests;
  // Ctrl+C, cable or radio: the exchange stops at its next turn and tells the meter to stop, the
  // protocol's wait in the event loop wakes, and a radio connect asleep on its events is cancelled.
  const cli::TInterruptWatcher interrupt([&] {
    requests.AbortRequested = true;
    requests.CancelConnectRequested = true;
    if (link)
      link->Stream.CancelConnect();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
  });
  TCliView view(requests, interrupt, parser.isSet(allOption), rows, timeout);
  TMeterProtocol protocol(data, requests, view);
  TSerialCommStream serialStream;
  TCommStream& stream = radio ? static_cast<TCommStream&>(link->Stream) : serialStream;
  serialStream.SetPortName(port.DevicePath);
  if (port.DevicePath.isEmpty())
    serialStream.SetComPortNo(port.ComPortNo);
  serialStream.SetBaudRate(9600);
  serialStream.SetFlowControl(method == 1 ? fctHardware : fctNone);
  serialStream.SetParity(ptNone);
  serialStream.SetStopBits(sbtOne);
  stream.SetOnIncData([&view](TCommStream*, int Count) {
    if (Count > 0)
      view.Alive();
  });
  // How long the meter may stay silent: over the radio, as long as the stream tries a packet.
  if (radio)
    view.WatchRadio(&link->Stream, link->Stream.PacketGiveUpMs());
  protocol.SetStream(&stream);

  // The stream's workers report a lost line through the exception display: once, as the
  // program's own message.
  SetApplicationShowException([](const Exception& E) { cli::Err() << E.Message() << Qt::endl; });
  struct TRestore {
    ~TRestore() { SetApplicationShowException(nullptr); }
  } restore;

  // Opened afresh for each exchange, as the wizard does.
  int openFailure = cli::esSuccess;
  auto open = [&]() {
    if (radio) {
      try {
        stream.Connect();
      } catch (const Exception& E) {
        openFailure = cli::ReportRadioFailure(E);
        if (openFailure == cli::esRadioFailed && interrupt.Interrupted())
          openFailure = cli::esAborted;
        return false;
      } catch (const std::exception& E) {
        cli::Err() << E.what() << Qt::endl;
        openFailure = interrupt.Interrupted() ? cli::esAborted : cli::esRadioFailed;
        return false;
      }
      view.Alive();
      return true;
    }
    QString advice;
    const QString failure = ConnectPort(stream, &advice);
    if (!failure.isEmpty()) {
      openFailure = cli::esPortOpen;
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
  // Whatever the meter is still sending, it is told to stop before the port closes; a unit that
  // has stopped answering is not asked again.
  auto failed = [&]() {
    if (!view.RadioLost())
      protocol.SendAbort(); // over the radio also the probe: an unacknowledged abort shows the loss
    const bool lost = view.RadioLost();
    stream.Disconnect();
    view.EndLine();
    if (!view.InvalidData().isEmpty()) {
      cli::Err() << view.InvalidData() << Qt::endl;
      return int(cli::esInvalidData);
    }
    if (lost) {
      cli::Err() << cli::NotAcknowledgedText << Qt::endl;
      return int(cli::esRadioFailed);
    }
    QString why = QStringLiteral("download aborted");
    if (protocol.LineLost() && !interrupt.Interrupted())
      why = QStringLiteral("download cut off");
    else if (view.TimedOut() && !interrupt.Interrupted())
      why = QString("the meter stopped answering (no data for %1 s)").arg(view.QuietSeconds());
    cli::Err() << "dampolog-cli: " << why << "; nothing was written" << Qt::endl;
    return int(cli::esAborted);
  };

  if (!open())
    return openFailure;
  if (!protocol.DownloadTestList(method) || interrupt.Interrupted())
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
    return openFailure;
  if (!protocol.DownloadSelectedTests(method) || interrupt.Interrupted())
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
