// dampolog-cli download: the download session without windows. Lists the meter's tests, downloads
// the chosen rows and writes the data file; nothing is written unless every test arrived, or
// --keep-partial asks for the tests that arrived whole before a break.
#include "AutoArchive.h"
#include "CliArchive.h"
#include "CliArguments.h"
#include "CliCommand.h"
#include "CliInterrupt.h"
#include "CliRadio.h"
#include "Damprtest.h"
#include "DownloadSession.h"
#include "ShowException.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

int RunDownload(const QStringList& Arguments);

DAMPOLOG_CLI_COMMAND(
    DownloadCommand, "download",
    "download --port DEVICE (--all | --tests LIST) --out FILE "
    "[--method serial|usb|bluetooth] [--timeout SECONDS] [--keep-partial] "
    "[--archive URL | --no-archive]\n"
    "  dampolog-cli download --radio DEVICE --unit SERIAL (--all | --tests LIST) --out FILE "
    "[--timeout SECONDS] [--dongle-timeout MS] [radio options] [--keep-partial] "
    "[--archive URL | --no-archive]",
    RunDownload)

static_assert(cli::MaxRow == TMeterProtocol::MaxTestCount);

// Progress on stderr: a redrawn bar on a terminal, otherwise one line per test.
class TCliView : public TMeterView {
public:
  TCliView(bool All, const QSet<int>& Rows)
      : FAll(All), FSelected(Rows), FTerminal(isatty(STDERR_FILENO))
  {
    FLastDraw.start();
  }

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
    if (Label == TMeterLabel::TestOfCount) {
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
  void ShowPortPage(TCommMethod) override {}
  void UpdateButtons() override {}
  void CloseWizard() override {}
  void ClearTestList() override { FRows.clear(); }
  void AddTestRow(const QStringList& Columns) override { FRows << Columns; }
  int TestRowCount() const override { return int(FRows.size()); }
  bool IsTestRowTicked(int Row) const override { return FAll || FSelected.contains(Row + 1); }
  void ShowTestIdentity(const QString&, const QString&) override {}
  void ShowInvalidData(const QString& Message) override { FInvalidData = Message; }
  void ProcessMessages() override { QCoreApplication::processEvents(); }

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

  bool FAll;
  QSet<int> FSelected;
  bool FTerminal;
  bool FDownloading = false;
  bool FBarShown = false;
  QElapsedTimer FLastDraw;
  QList<QStringList> FRows;
  QString FInvalidData;
  QString FTestText;
  QString FPercent = QStringLiteral("0%");
  int FMaximum = 0;
  int FPosition = 0;
};

// What the command line asks for.
struct TDownloadArgs {
  TSessionLine Line;
  qint64 SilenceMs = 0;
  bool All = false;
  bool TestsGiven = false;
  QSet<int> Rows;
  QString Out;
  QString Archive;
  bool NoArchive = false;
  bool KeepPartial = false;
};

// Parses Arguments into Args; returns esSuccess or the usage error's status.
int ParseDownload(const QStringList& Arguments, TDownloadArgs& Args)
{
  const bool radio = std::any_of(Arguments.begin(), Arguments.end(), [](const QString& A) {
    return A == QLatin1String("--radio") || A.startsWith(QLatin1String("--radio="));
  });
  QCommandLineParser parser;
  const QCommandLineOption testsOption("tests", "", "LIST");
  const QCommandLineOption methodOption("method", "", "METHOD", "serial");
  parser.addOptions({QCommandLineOption("all"),
                     testsOption,
                     {"out", "", "FILE"},
                     {"archive", "", "URL"},
                     QCommandLineOption("no-archive"),
                     QCommandLineOption("keep-partial")});
  if (radio) {
    parser.addOptions({{"radio", "", "DEVICE"}, {"unit", "", "SERIAL"}});
    // Its --timeout is the meter's silence limit here, as over a cable.
    cli::TRadioOptions::AddTo(parser, false);
  } else {
    parser.addOptions({{"port", "", "DEVICE"}, methodOption});
  }
  parser.addOption({"timeout", "", "SECONDS"});
  if (!parser.parse(QStringList{"download"} + Arguments))
    return cli::UsageError(DownloadCommand, cli::ParseErrorText(parser));
  if (!parser.positionalArguments().isEmpty())
    return cli::UsageError(DownloadCommand,
                           cli::UnexpectedText(parser.positionalArguments().first()));
  if (!parser.isSet(radio ? "unit" : "port") || !parser.isSet("out"))
    return cli::UsageError(DownloadCommand, radio ? TCli::tr("--radio, --unit and --out are needed")
                                                  : TCli::tr("--port and --out are needed"));
  Args.All = parser.isSet("all");
  Args.TestsGiven = parser.isSet(testsOption);
  if (Args.All == Args.TestsGiven)
    return cli::UsageError(DownloadCommand, TCli::tr("give either --all or --tests"));
  Args.Archive = parser.value("archive");
  Args.NoArchive = parser.isSet("no-archive");
  Args.KeepPartial = parser.isSet("keep-partial");
  Args.Out = parser.value("out");
  if (parser.isSet("archive") && Args.NoArchive)
    return cli::UsageError(DownloadCommand,
                           TCli::tr("--archive takes an archive URL, without --no-archive"));
  if (parser.isSet("archive") && !cli::CheckArchiveOption(Args.Archive))
    return cli::esUsage; // the check said why
  if (Args.TestsGiven && !cli::ParseRows(parser.value(testsOption), Args.Rows))
    //: %1 is the highest row number
    return cli::UsageError(
        DownloadCommand,
        TCli::tr("--tests takes row numbers from 1 to %1, like 1,3,5-7").arg(cli::MaxRow));
  bool ok = true;
  const int timeout = parser.isSet("timeout") ? parser.value("timeout").toInt(&ok)
                                              : int(DefaultMeterSilenceMs / 1000);
  if (!ok || timeout < 0)
    return cli::UsageError(DownloadCommand,
                           TCli::tr("--timeout takes whole seconds (0: wait for ever)"));
  Args.SilenceMs = qint64(timeout) * 1000;
  TSessionLine& line = Args.Line;
  line.PortText = parser.value(radio ? QStringLiteral("radio") : QStringLiteral("port"));
  line.Port = ParsePortText(line.PortText);
  if (!line.Port.Valid)
    line.Port.DevicePath = QFileInfo(line.PortText).absoluteFilePath();
  if (!radio) {
    const int method =
        int(QStringList{"serial", "usb", "bluetooth"}.indexOf(parser.value(methodOption)));
    if (method < 0)
      //: The method names stay as they are: they are the option's values
      return cli::UsageError(DownloadCommand, TCli::tr("--method is serial, usb or bluetooth"));
    line.Method = CommMethodFromNumber(method);
    return cli::esSuccess;
  }
  line.Method = TCommMethod::Radio;
  if (!cli::ParseUnitSerial(parser.value("unit"), line.UnitSerialNo))
    return cli::UsageError(DownloadCommand, cli::UnitSerialText());
  cli::TRadioOptions options;
  QString error;
  if (!options.Read(parser, error, false))
    return cli::UsageError(DownloadCommand, error);
  line.Radio = cli::LinkSettings(options);
  return cli::esSuccess;
}

// The tests that arrived whole before a break: archived, written with --keep-partial, and the
// user told how many and where they went.
void KeepPartial(const TDownloadSession& Session, TSessionEnd End, const TDownloadArgs& Args,
                 TAutoArchive* Keeper)
{
  const TDAMPRTEST& received = Session.Received();
  QString text = PartialDownloadText(int(received.Tests.size()), Session.Wanted(), End);
  bool kept = false;
  if (Keeper) {
    // As a whole download: into the archive, else into the local spool until it can be written.
    const TKeepResult archived =
        cli::ArchiveDownload(*Keeper, received, Args.Archive, QStringLiteral("download (partial)"));
    if (archived.InArchive) {
      QStringList ids;
      for (qint64 id : archived.Ids)
        ids << QString::number(id);
      //: Added to the line that says how many tests arrived before the break; %1 lists IDs
      text += TCli::tr("; they are in the archive (IDs %1)").arg(ids.join(QStringLiteral(", ")));
    } else if (archived.Spooled) {
      //: Added to the line that says how many tests arrived before the break
      text += TCli::tr("; they wait in the local spool");
    }
    kept = archived.Kept();
  }
  if (Args.KeepPartial) {
    TDAMPRTEST file = received; // the writer marks what it saved
    if (file.SaveToFile(Args.Out)) {
      //: Added to the line about the tests that arrived, after "; they are in the archive";
      //: %1 is the data file's path
      text += (kept ? TCli::tr("; written to %1")
                    //: Added to the line about the tests that arrived; %1 is the data file's path
                    : TCli::tr("; they were written to %1"))
                  .arg(Args.Out);
      kept = true;
    } else {
      cli::Err() << WriteFailureMessage(Args.Out) << Qt::endl;
    }
  }
  if (!kept)
    //: Added to the line that says how many tests arrived before the break
    text += TCli::tr("; they were discarded");
  cli::Err() << "dampolog-cli: " << text << "." << Qt::endl;
}

// Says why an exchange failed; returns the exit status.
int ReportFailure(const TSessionOutcome& Outcome, const TDownloadSession& Session,
                  const TDownloadArgs& Args, TAutoArchive* Keeper, bool Interrupted)
{
  const bool radio = Args.Line.Method == TCommMethod::Radio;
  const bool partial = !Session.Received().Tests.isEmpty();
  if (partial)
    KeepPartial(Session, Outcome.End, Args, Keeper);
  //: Added to "download aborted" and the like: no data file was written
  const QString nothing =
      Args.KeepPartial && partial ? QString() : TCli::tr("; nothing was written");
  switch (Outcome.End) {
  case TSessionEnd::OpenFailed:
    if (radio) {
      cli::Err() << Outcome.Message << Qt::endl;
      return Outcome.PortRefused ? cli::esPortOpen
             : Interrupted       ? cli::esAborted
                                 : cli::esRadioFailed;
    }
    cli::Err() << Outcome.Message << "\n(" << Outcome.Detail << ")" << Qt::endl;
    if (!Outcome.Advice.isEmpty())
      cli::Err() << Outcome.Advice << Qt::endl;
    return cli::esPortOpen;
  case TSessionEnd::InvalidData:
    cli::Err() << Outcome.Message << Qt::endl;
    return cli::esInvalidData;
  case TSessionEnd::UnitLost:
    cli::Err() << Outcome.Message << Qt::endl;
    return cli::esRadioFailed;
  case TSessionEnd::LineLost:
    // The stream has said so itself; over the radio the dongle is gone.
    if (radio && !Interrupted)
      return cli::esRadioFailed;
    cli::Err() << "dampolog-cli: "
               << (Interrupted ? TCli::tr("download aborted") : TCli::tr("download cut off"))
               << nothing << Qt::endl;
    return cli::esAborted;
  case TSessionEnd::MeterSilent:
    if (!Interrupted) {
      cli::Err() << "dampolog-cli: " << MeterSilentText(Session.QuietSeconds()) << nothing
                 << Qt::endl;
      return cli::esAborted;
    }
    break;
  default:
    if (!Outcome.Message.isEmpty()) // a radio connect given up
      cli::Err() << Outcome.Message << Qt::endl;
    break;
  }
  if (Outcome.Message.isEmpty())
    cli::Err() << "dampolog-cli: " << TCli::tr("download aborted") << nothing << Qt::endl;
  return cli::esAborted;
}

int RunDownload(const QStringList& Arguments)
{
  TDownloadArgs args;
  if (const int status = ParseDownload(Arguments, args); status != cli::esSuccess)
    return status;
  // The process's one keeper of downloads. Tests waiting in the local spool move to the archive
  // in the background while the meter talks, and every 30 s after.
  std::unique_ptr<TAutoArchive> keeper;
  if (!args.NoArchive)
    keeper = std::make_unique<TAutoArchive>(nullptr, args.Archive);
  TDAMPRTEST data;
  TCliView view(args.All, args.Rows);
  TDownloadSession session(data, view);
  // Ctrl+C, cable or radio: the exchange stops at its next turn and tells the meter to stop,
  // and every later exchange ends at once. Made after the session and gone before it.
  const cli::TInterruptSubscription interrupt(
      [&session] { session.RequestStop(TStopRequest::Interrupt); });
  session.SetLine(args.Line);
  session.SetSilenceRule({args.SilenceMs, true});
  // The stream's workers report a lost line through the exception display: once, as the
  // program's own message.
  SetApplicationShowException([](const Exception& E) { cli::Err() << E.Message() << Qt::endl; });
  struct TRestore {
    ~TRestore() { SetApplicationShowException(nullptr); }
  } restore;
  auto failed = [&](TSessionOutcome Outcome) {
    view.EndLine();
    if (Outcome.Ok())
      Outcome.End = TSessionEnd::Aborted; // Ctrl+C after the last line
    return ReportFailure(Outcome, session, args, keeper.get(), cli::Interrupted());
  };

  TSessionOutcome outcome = session.ListTests();
  if (!outcome.Ok() || cli::Interrupted())
    return failed(outcome);
  //: %1 is the meter's product name, %2 its serial number; %n counts the tests it lists
  cli::Err() << TCli::tr("%1 S/N %2: %n tests", nullptr, int(view.Rows().size()))
                    .arg(data.ProductName, data.SerialNumber)
             << Qt::endl;
  for (int row : std::as_const(args.Rows))
    if (row > view.Rows().size()) {
      //: %1 is a row number of the meter's test list
      cli::Err() << "dampolog-cli: " << TCli::tr("the meter lists no test %1").arg(row) << Qt::endl;
      return cli::esUsage;
    }
  outcome = session.DownloadTests();
  if (!outcome.Ok() || cli::Interrupted())
    return failed(outcome);
  view.EndLine();
  if (session.Protocol().LegacyFirmware() && args.TestsGiven)
    cli::Err()
        << TCli::tr("The meter's firmware offers no test selection: all its tests were downloaded.")
        << Qt::endl;

  // Archived before the file is written: a download that cannot be saved is still kept.
  if (keeper)
    cli::ArchiveDownload(*keeper, data, args.Archive, "download from " + args.Line.PortText);
  if (!data.SaveToFile(args.Out)) {
    cli::Err() << WriteFailureMessage(args.Out) << Qt::endl;
    return cli::esWriteFailed;
  }
  //: %1 is the data file's path
  cli::Err() << TCli::tr("Downloaded %n tests into %1", nullptr, data.RecordCount).arg(args.Out)
             << Qt::endl;
  return cli::esSuccess;
}

} // namespace
