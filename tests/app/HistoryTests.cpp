// The archive in the desktop program: what is opened goes in without getting in the way, the
// History window finds it as the examiner types, opens it and compares two tests.
#include "ArchiveSpool.h"
#include "CompareForm.h"
#include "HistoryForm.h"
#include "LanguageScope.h"
#include "MainFormFixture.h"
#include "PostgresServer.h"
#include "RatingTrend.h"
#include "TestArchive.h"
#include "TrendForm.h"
#include "VehicleHistory.h"

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class HistoryTest : public MainFormTest {
protected:
  void SetUp() override
  {
    qputenv("DAMPOLOG_ARCHIVE", ("sqlite:" + Temp.Path("archive.sqlite")).toLocal8Bit());
    MainFormTest::SetUp();
  }
  void TearDown() override
  {
    MainFormTest::TearDown();
    qunsetenv("DAMPOLOG_ARCHIVE");
    SetArchivingEnabled(true);
  }
  // Opens Path and lets the archive's writer finish with it.
  void Open(const QString& Path)
  {
    EXPECT_TRUE(Main->OpenDataFile(Path));
    Main->WaitForArchive();
    QCoreApplication::processEvents(); // the writer's warning, if any
  }
  int Archived()
  {
    TTestArchive archive("sqlite:" + Temp.Path("archive.sqlite"));
    return archive.TestCount();
  }
  // A data set of one test for Registration at Date, rated Code on every wheel.
  QString WriteTest(const QString& Name, quint32 Number, const QString& Registration,
                    const QString& Date, const QString& Code)
  {
    TDAMPRTEST d = MakeDataSet();
    d.Tests.resize(1);
    d.RecordCount = 1;
    TTest& t = d.Tests[0];
    t.TestNumber = Number;
    t.VehicleRegistration = Registration;
    t.TestDate = Date;
    // A failed shock absorber swings further and longer.
    const double swing = Code == "0" ? 1.6 : 1.0;
    for (TWheel& w : t.Wheels) {
      w.ResultCode = Code;
      for (double& v : w.MAG)
        v *= swing;
    }
    return WriteFile(Name, d);
  }
};

TEST_F(HistoryTest, OpenedFilesGoInOnceAndAFailingArchiveWarnsOnce)
{
  struct TCase {
    const char* Name;
    bool Enabled;
    bool Broken;
    int Archived;
    int Warnings;
  };
  const TCase cases[] = {
      {"archiving on", true, false, 2, 0},
      {"archiving off", false, false, 0, 0},
      {"archive cannot be written", true, true, 0, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(Temp.Path("archive.sqlite"));
    Main = std::make_unique<TMain>();
    Dialogs.Shown.clear();
    SetArchivingEnabled(c.Enabled);
    if (c.Broken) // a folder where the archive file should be
      QDir(Temp.Path()).mkdir("archive.sqlite");
    const QString path = WriteFile("opened.dpr");
    for (int i = 0; i < 2; ++i) // the second open neither adds nor warns again
      Open(path);
    EXPECT_EQ(Main->windowTitle(), "opened - Ardelo Dampolog");
    EXPECT_EQ(Dialogs.Messages().size(), c.Warnings);
    if (c.Warnings) {
      EXPECT_EQ(Dialogs.Messages()[0].Icon, TMsgIcon::Warning);
      EXPECT_TRUE(Dialogs.Messages()[0].Text.contains(Temp.Path("archive.sqlite")));
      QDir(Temp.Path()).rmdir("archive.sqlite");
    } else {
      EXPECT_EQ(Archived(), c.Archived);
    }
  }
}

TEST_F(HistoryTest, SearchAsYouTypeThenOpenTheChosenTestsUnsaved)
{
  Open(WriteTest("a.dpr", 1, "KA-100", "01/03/2026", "2"));
  Open(WriteTest("b.dpr", 2, "ka-100", "01/09/2026", "0"));
  Open(WriteTest("c.dpr", 3, "ZZ-9", "01/10/2026", "2"));

  TDAMPRTEST opened;
  THistory history([&](const TDAMPRTEST& d) { return opened = d, true; }, Main.get());
  history.show();
  auto* results = history.findChild<QTreeWidget*>("lvResults");
  QTRY_COMPARE(results->topLevelItemCount(), 3); // the archive answers on a thread of its own
  QTest::keyClicks(history.findChild<QLineEdit*>("leVehicle"), "Ka-1");
  QTRY_COMPARE(results->topLevelItemCount(), 2);
  EXPECT_EQ(results->topLevelItem(0)->text(0), "01/09/2026"); // newest first
  results->selectAll();
  Screenshot(history, "history");
  EXPECT_TRUE(history.findChild<QPushButton*>("bbCompare")->isEnabled());
  history.findChild<QCheckBox*>("chkArchiving")->click(); // the setting the archiving follows
  EXPECT_FALSE(ArchivingEnabled());
  QTRY_VERIFY(!history.Busy());
  QTest::keyClick(results, Qt::Key_Return);
  QTRY_COMPARE(opened.Tests.size(), 2);
  EXPECT_EQ(opened.Tests[0].TestNumber, 1u); // oldest first, as a meter lists them
  EXPECT_FALSE(history.isVisible());

  // In the main window: a new data set, not saved anywhere yet.
  EXPECT_TRUE(Main->ShowArchivedTests(opened));
  EXPECT_EQ(Main->windowTitle(), "Untitled - Ardelo Dampolog");
  EXPECT_EQ(Tests()->topLevelItemCount(), 2);
  Dialogs.Answers << TMsgResult::Cancel;
  EXPECT_FALSE(Main->close());
  EXPECT_EQ(Dialogs.Questions(), QStringList{"Do you want to save the data?"});
}

TEST_F(HistoryTest, TheWindowAsksTheArchiveWithoutWaitingAndCanStopWaiting)
{
  Open(WriteTest("a.dpr", 1, "KA-100", "01/03/2026", "2"));
  // Tests that could not be written wait in the spool; the window counts them.
  TDAMPRTEST waiting = MakeDataSet();
  waiting.SerialNumber = "SPOOLED";
  archivespool::Spool(ChosenArchiveUrl(), waiting, "download");
  THistory history([](const TDAMPRTEST&) { return true; }, Main.get());
  history.show();
  auto* results = history.findChild<QTreeWidget*>("lvResults");
  auto* status = history.findChild<QLabel*>("stStatus");
  auto* cancel = history.findChild<QPushButton*>("bbCancel");
  QTRY_VERIFY(!history.Busy());
  EXPECT_EQ(results->topLevelItemCount(), 1);
  EXPECT_TRUE(status->text().contains(
      QStringLiteral("%1 more wait in the local spool").arg(waiting.Tests.size())))
      << status->text().toStdString();

  // The answer comes through the event loop, so the window is busy until then; Cancel drops it.
  QTest::keyClicks(history.findChild<QLineEdit*>("leVehicle"), "nothing");
  history.Search();
  EXPECT_TRUE(history.Busy());
  EXPECT_TRUE(cancel->isVisible());
  if (const QString dir = qEnvironmentVariable("DAMPOLOG_SCREENSHOT_DIR"); !dir.isEmpty())
    history.grab().save(dir + "/history-busy.png"); // without the event loop, still busy
  cancel->click();
  EXPECT_FALSE(history.Busy());
  EXPECT_FALSE(cancel->isVisible());
  EXPECT_EQ(status->text(), "Stopped waiting for the archive.");
  QCoreApplication::processEvents();
  // The rows of the earlier filter went with the search, and the dropped answer brings none.
  EXPECT_EQ(results->topLevelItemCount(), 0);
  EXPECT_TRUE(history.findChild<QPushButton*>("bbRetry")->isVisible());
  QTest::keyClick(history.findChild<QLineEdit*>("leVehicle"), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(history.findChild<QLineEdit*>("leVehicle"), Qt::Key_Delete);
  history.Search();
  QTRY_COMPARE(results->topLevelItemCount(), 1);
}

// A server whose processes all stop while the window has its connection open: the search ends
// by itself with a message and Retry, which finds the tests once the server answers again.
TEST_F(HistoryTest, AServerThatStopsAnsweringEndsTheSearchWithRetry)
{
  TPostgresServer server;
  QString error;
  ASSERT_TRUE(server.Start(error)) << error.toStdString();
  ASSERT_TRUE(server.Execute(QStringLiteral("CREATE DATABASE history"), error));
  const QString url = server.Url(QStringLiteral("history"));
  TTestArchive(url).Import(MakeDataSet(), "before");
  qputenv("DAMPOLOG_ARCHIVE", url.toLocal8Bit());
  THistory history([](const TDAMPRTEST&) { return true; }, Main.get());
  history.show();
  auto* results = history.findChild<QTreeWidget*>("lvResults");
  auto* status = history.findChild<QLabel*>("stStatus");
  auto* retry = history.findChild<QPushButton*>("bbRetry");
  QTRY_VERIFY(!history.Busy());
  const int archived = results->topLevelItemCount();
  ASSERT_GT(archived, 0);

  ASSERT_TRUE(server.FreezeAll(true));
  history.Search();
  EXPECT_FALSE(results->isEnabled()) << "the rows of the last answer are shown as stale";
  QTRY_VERIFY_WITH_TIMEOUT(!history.Busy(), TStatementWatch::BoundMs + 10000);
  EXPECT_TRUE(status->text().contains("did not answer within 30 s"))
      << status->text().toStdString();
  EXPECT_EQ(results->topLevelItemCount(), 0);
  EXPECT_TRUE(retry->isVisible());
  Screenshot(history, "history-retry");

  ASSERT_TRUE(server.FreezeAll(false));
  retry->click();
  QTRY_VERIFY(!history.Busy());
  EXPECT_EQ(results->topLevelItemCount(), archived);
  EXPECT_TRUE(results->isEnabled());
  EXPECT_FALSE(retry->isVisible());
}

TEST_F(HistoryTest, CompareOverlaysBothTracesAndShowsTheChange)
{
  Open(WriteTest("a.dpr", 1, "KA-100", "01/03/2026", "2"));
  Open(WriteTest("b.dpr", 2, "KA-100", "01/09/2026", "0"));
  TTestArchive archive("sqlite:" + Temp.Path("archive.sqlite"));
  const QList<TArchivedTestRow> rows = archive.Search({});
  TDAMPRTEST before, after;
  ASSERT_TRUE(archive.Load({rows[1].ID}, before));
  ASSERT_TRUE(archive.Load({rows[0].ID}, after));

  TCompare compare(before, after, Main.get());
  compare.show();
  Screenshot(compare, "compare");
  const auto* chart = compare.findChild<QChartView*>("chartCompare1")->chart();
  ASSERT_EQ(chart->series().size(), 2);
  EXPECT_EQ(chart->series()[0]->name(), "Before 01/03/2026");
  EXPECT_EQ(chart->series()[1]->name(), "After 01/09/2026");
  EXPECT_GT(static_cast<QLineSeries*>(chart->series()[1])->count(), 0);
  EXPECT_TRUE(chart->legend()->isVisible());
  const auto* table = compare.findChild<QTableWidget*>("twWheels");
  EXPECT_EQ(table->item(0, 0)->text(), "Front Left");
  EXPECT_EQ(table->item(0, 1)->text(), "GOOD");
  EXPECT_EQ(table->item(0, 2)->text(), "POOR");
  EXPECT_EQ(table->item(0, 5)->text(), "0.0 points");
  EXPECT_EQ(table->item(0, 9)->text(), "worse");
  EXPECT_EQ(table->item(0, 9)->toolTip(), "worse: rating");

  // Laid out as the main window: rear left under front left, rear right under front right.
  auto card = [&](int n) { return compare.findChild<QWidget*>(QString("gbCompare%1").arg(n)); };
  EXPECT_EQ(card(4)->x(), card(1)->x());
  EXPECT_EQ(card(3)->x(), card(2)->x());
  EXPECT_GT(card(3)->y(), card(2)->y());
  // Before and After part by line style as well as colour; the axes say what they measure.
  const auto pen = [&](int s) { return static_cast<QLineSeries*>(chart->series()[s])->pen(); };
  EXPECT_NE(pen(0).style(), pen(1).style());
  EXPECT_NE(pen(0).color(), pen(1).color());
  EXPECT_EQ(chart->axes(Qt::Horizontal).value(0)->titleText(), "Time (s)");
  EXPECT_TRUE(chart->axes(Qt::Vertical).value(0)->isVisible());
  EXPECT_TRUE(compare.findChild<QLabel*>("stRatings1")->text().contains("worse"));
  EXPECT_TRUE(compare.findChild<QLabel*>("stVehicles")->isHidden());
  // It fits the screen it is shown on, title bar and panel included.
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_LE(compare.height() + 48, qMax(screen.height(), compare.minimumSizeHint().height() + 48));

  // Another vehicle is named as such.
  after.Tests[0].VehicleRegistration = "ZZ-999";
  TCompare other(before, after, Main.get());
  EXPECT_TRUE(other.findChild<QLabel*>("stVehicles")->text().contains("two different vehicles"));

  // In another language the verdict still reads the ratings and figures, not the words shown.
  const TLanguageScope german(QStringLiteral("de"));
  TCompare inGerman(before, after, Main.get());
  const auto* germanTable = inGerman.findChild<QTableWidget*>("twWheels");
  EXPECT_EQ(germanTable->item(0, 1)->text(), "GUT");
  EXPECT_EQ(germanTable->item(0, 9)->text(), "schlechter");
}

TEST_F(HistoryTest, TrendOfAVehicleIsReadOffTheWindowsThreadItsOwnTestsOnlyOldestFirst)
{
  Open(WriteTest("a.dpr", 1, "KA-100", "01/09/2026", "0"));
  Open(WriteTest("b.dpr", 2, "KA-100", "01/03/2026", "2"));
  Open(WriteTest("c.dpr", 3, "KA-1000", "01/05/2026", "1")); // shares the prefix only
  Open(WriteTest("d.dpr", 4, "KA 100", "01/06/2026", "1"));  // the same key, another vehicle
  {
    TTestArchive archive(ChosenArchiveUrl());
    const TVehicleTrend trend = ReadVehicleTrend(archive, " ka-100");
    ASSERT_EQ(trend[0].size(), 2);
    EXPECT_EQ(trend[0][0].When.date(), QDate(2026, 3, 1));
    EXPECT_EQ(trend[0][0].Rating.Text, "GOOD");
    EXPECT_EQ(trend[0][1].Rating.Text, "POOR");
  }

  THistory history([](const TDAMPRTEST&) { return true; }, Main.get());
  history.show();
  auto* results = history.findChild<QTreeWidget*>("lvResults");
  QTRY_COMPARE(results->topLevelItemCount(), 4);
  for (int i = 0; i < results->topLevelItemCount(); ++i)
    if (results->topLevelItem(i)->text(2) == "KA-100")
      results->setCurrentItem(results->topLevelItem(i));
  // The trend window shows once the archive has answered; the watch looks at it and closes it.
  QString caption;
  bool charted = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* window = qobject_cast<TTrend*>(QApplication::activeModalWidget())) {
      caption = window->findChild<QLabel*>("stTrendCaption")->text();
      charted = window->findChild<QChartView*>("chartTrend3") != nullptr;
      Screenshot(*window, "trend");
      window->reject();
    }
  });
  watch.start(20);
  history.findChild<QPushButton*>("bbTrend")->click();
  EXPECT_TRUE(history.Busy()) << "the window never waits for the archive";
  EXPECT_EQ(history.findChild<QLabel*>("stStatus")->text(), "Reading the archive...");
  EXPECT_TRUE(history.findChild<QPushButton*>("bbCancel")->isVisible());
  QTRY_VERIFY(caption.contains("2 archived test(s)"));
  EXPECT_TRUE(charted);
  EXPECT_FALSE(history.Busy());
}

TEST_F(HistoryTest, CompareJudgesByTheNumbersAndListsWheelsAsTheCardsShowThem)
{
  // Front left stays POOR while its damping and rating value climb by 28 points; rear right's
  // rating value moves by less than the threshold.
  TDAMPRTEST before = MakeDataSet(), after = MakeDataSet();
  before.Tests.resize(1);
  after.Tests.resize(1);
  TTest& b = before.Tests[0];
  TTest& a = after.Tests[0];
  b.Wheels[0].DampingEfficiency = "15.5";
  b.Wheels[0].RefRating = "60";
  a.Wheels[0].DampingEfficiency = "43.5";
  a.Wheels[0].RefRating = "88";
  a.Wheels[2].RefRating = "83";
  a.Wheels[1].RefRating = "50";
  TCompare compare(before, after, Main.get());
  compare.resize(900, 660);
  compare.show();
  Screenshot(compare, "compare-900x660");
  const auto* table = compare.findChild<QTableWidget*>("twWheels");
  const struct {
    const char* Position;
    const char* Verdict;
  } rows[] = {{"Front Left", "better: rating value +28.0 points"},
              {"Front Right", "worse: rating value -20.0 points"},
              {"Rear Left", "no change: rating value 0.0 points"},
              {"Rear Right", "no change: rating value +3.0 points"}};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(table->item(r, 0)->text(), rows[r].Position);
    EXPECT_EQ(table->item(r, 9)->toolTip(), rows[r].Verdict);
    EXPECT_TRUE(QString(rows[r].Verdict).startsWith(table->item(r, 9)->text() + ":"));
  }
  // Every column and row reads whole, without scrolling.
  EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
  EXPECT_LE(table->verticalHeader()->length(), table->viewport()->height());
  EXPECT_EQ(table->item(0, 5)->text(), "+28.0 points");
  EXPECT_TRUE(compare.findChild<QLabel*>("stRatings1")->text().contains("better"));
  EXPECT_TRUE(compare.findChild<QLabel*>("stVerdictRule")->text().contains("5 points"));
}

TEST(RatingTrend, WheelVerdictTakesTheWordsFirstThenThePointsBeyondTheThreshold)
{
  const std::optional<double> none;
  const struct {
    const char *Before, *After;
    std::optional<double> Value, Damping;
    const char* Text;
  } cases[] = {
      {"POOR", "POOR", 28.0, 28.0, "better: rating value +28.0 points"},
      {"POOR", "POOR", 5.0, 9.0, "no change: rating value +5.0 points"},
      {"GOOD", "GOOD", -5.1, none, "worse: rating value -5.1 points"},
      {"GOOD", "GOOD", none, 7.5, "better: damping ratio +7.5 points"},
      {"SOFT", "HARD", 1.0, none, "changed: rating value +1.0 points"},
      {"GOOD", "POOR", 30.0, none, "worse: rating"},
      {"GOOD", "GOOD", none, none, "no change: rating"},
      {"N/A", "GOOD", 30.0, none, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WheelVerdictText(WheelVerdict(c.Before, c.After, c.Value, c.Damping)), c.Text)
        << c.Before << " -> " << c.After;
}

TEST(RatingTrend, BetterOrWorseByTheRatingWords)
{
  const struct {
    const char* Before;
    const char* After;
    TRatingTrend Trend;
  } cases[] = {
      {"POOR", "GOOD", TRatingTrend::Better},   {"SOFT", "GOOD", TRatingTrend::Better},
      {"GOOD", "HARD", TRatingTrend::Worse},    {"HARD", "POOR", TRatingTrend::Worse},
      {"SOFT", "HARD", TRatingTrend::Changed},  {"GOOD", "GOOD", TRatingTrend::Same},
      {"N/A", "GOOD", TRatingTrend::NotJudged}, {"GOOD", "UNKNOWN", TRatingTrend::NotJudged},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RatingTrend(c.Before, c.After), c.Trend) << c.Before << " -> " << c.After;
}

} // namespace
