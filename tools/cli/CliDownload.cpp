// dampolog-cli download: the wizard's exchange without windows. Lists the meter's tests, downloads
// the chosen rows and writes the data file; nothing is written unless every test arrived.
#include "CliCommand.h"
#include "CliRadioLink.h"
#include "Damprtest.h"
#include "MeterPorts.h"
#include "MeterProtocol.h"
#include "SerialCommStream.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

int RunDownload(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(DownloadCommand, "download",
                     "download --port DEVICE (--all | --tests LIST) --out FILE "
                     "[--method serial|usb|bluetooth] [--timeout SECONDS]\n"
                     "  dampolog-cli download --radio DEVICE --unit SERIAL (--all | --tests LIST) "
                     "--out FILE [radio options]",
                     RunDownload)

TMeterRequests* ActiveRequests = nullptr;

// Ctrl+C: the running exchange stops at its next turn and tells the meter to stop; a second
// Ctrl+C ends the program at once.
void OnInterrupt(int)
{
  if (ActiveRequests) {
    ActiveRequests->AbortRequested = true;
    ActiveRequests->CancelConnectRequested = true;
  }
  std::signal(SIGINT, SIG_DFL);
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
  }

  void Alive() { FActivity.restart(); }
  bool TimedOut() const { return FTimedOut; }
  // Over the radio a vanished unit shows as a flush nobody acknowledges, or, once the meter
  // sends, as silence for as long as the stream itself would try a packet.
  void WatchRadio(const TQuentaRFSDCommStream* Stream, qint64 SilenceMs)
  {
    FRadio = Stream;
    FRadioSilenceMs = SilenceMs;
  }
  bool RadioLost() const { return FRadio && FRadio->PeerStoppedAnswering(); }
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
    const bool silent = FRadio && FTransferring && FActivity.elapsed() > FRadioSilenceMs;
    if ((RadioLost() || silent || (FTimeoutMs > 0 && FActivity.elapsed() > FTimeoutMs)) &&
        !FTimedOut) {
      FTimedOut = true;
      FRequests.AbortRequested = true;
      FRequests.CancelConnectRequested = true;
    }
  }

private:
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
  bool FTransferring = false;
  const TQuentaRFSDCommStream* FRadio = nullptr;
  qint64 FRadioSilenceMs = 0;
  QElapsedTimer FActivity;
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
  const QCommandLineOption portOption("port", "", "DEVICE");
  const QCommandLineOption radioOption("radio", "", "DEVICE");
  const QCommandLineOption unitOption("unit", "", "SERIAL");
  const QCommandLineOption allOption("all");
  const QCommandLineOption testsOption("tests", "", "LIST");
  const QCommandLineOption outOption("out", "", "FILE");
  const QCommandLineOption methodOption("method", "", "METHOD", "serial");
  const QCommandLineOption timeoutOption("timeout", "", "SECONDS", "60");
  parser.addOptions({allOption, testsOption, outOption});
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
  TCliView view(requests, parser.isSet(allOption), rows, timeout);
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
  const double silenceSeconds = radio ? double(link->Stream.GetRequestTimeOut()) *
                                            std::max<quint32>(link->Stream.GetRequestRetries(), 1) /
                                            1000
                                      : timeout;
  if (radio)
    view.WatchRadio(&link->Stream, qint64(silenceSeconds * 1000));
  protocol.SetStream(&stream);

  std::unique_ptr<cli::TInterruptWatcher> radioInterrupt;
  if (radio) {
    // The radio connect sleeps on its events, so Ctrl+C also has to cancel it from outside.
    radioInterrupt = std::make_unique<cli::TInterruptWatcher>([&] {
      requests.AbortRequested = true;
      requests.CancelConnectRequested = true;
      link->Stream.CancelConnect();
    });
  } else {
    ActiveRequests = &requests;
    std::signal(SIGINT, OnInterrupt);
  }
  struct TRestore {
    ~TRestore()
    {
      std::signal(SIGINT, SIG_DFL);
      ActiveRequests = nullptr;
    }
  } restore;

  // Opened afresh for each exchange, as the wizard does.
  int openFailure = cli::esSuccess;
  auto open = [&]() {
    try {
      stream.Connect();
    } catch (const Exception& E) {
      if (radio) {
        openFailure = cli::ReportRadioFailure(E);
        if (openFailure == cli::esRadioFailed && radioInterrupt->Interrupted())
          openFailure = cli::esAborted;
        return false;
      }
      cli::Err() << "Failed to open serial port \"" << portText
                 << "\". The specified serial port is either invalid, or it is already in use by "
                    "another application.\n("
                 << E.Message() << ")" << Qt::endl;
      openFailure = cli::esPortOpen;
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
      protocol.SendAbort();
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
    cli::Err() << (view.TimedOut() ? QString("dampolog-cli: the meter stopped answering (no data "
                                             "for %1 s); nothing was written")
                                         .arg(silenceSeconds)
                                   : QString("dampolog-cli: download aborted; nothing was written"))
               << Qt::endl;
    return int(cli::esAborted);
  };

  if (!open())
    return openFailure;
  if (!protocol.DownloadTestList(method))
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
  if (!protocol.DownloadSelectedTests(method))
    return failed();
  stream.Disconnect();
  view.EndLine();
  if (protocol.LegacyFirmware() && parser.isSet(testsOption))
    cli::Err() << "The meter's firmware offers no test selection: all its tests were downloaded."
               << Qt::endl;

  const QString out = parser.value(outOption);
  if (!data.SaveToFile(out)) {
    cli::Err() << WriteFailureMessage(out) << Qt::endl;
    return cli::esWriteFailed;
  }
  cli::Err() << "Downloaded " << data.RecordCount << " tests into " << out << Qt::endl;
  return cli::esSuccess;
}

} // namespace
