// What the main window shows: before any data, after opening a file, per selected test, for odd
// data, and how it lays itself out when resized.
#include "MainFormDesign.h"
#include "MainFormFixture.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGroupBox>
#include <QLineSeries>
#include <QTest>

namespace {

// Reads the Text role of the widget's palette, so a rating colour counts here only when it is set
// on that role.
QColor TextColor(const QWidget* W)
{
  return W->palette().color(QPalette::Text);
}

// Counts the points of the chart's first series, which must be a QLineSeries because of the static
// cast. A chart without series gives 0, and that is how an untested wheel or a data set with no
// tests shows up.
int SeriesPoints(const QChart* Chart)
{
  const auto series = Chart->series();
  return series.isEmpty() ? 0 : int(static_cast<QLineSeries*>(series.constFirst())->count());
}

} // namespace

// Before any file, only the three buttons that need no data are enabled. All seven buttons still
// carry an icon. Nothing is unsaved, so close() succeeds without a question.
TEST_F(MainFormTest, StartsBlankWithOnlyDownloadOpenAndAboutEnabled)
{
  EXPECT_EQ(Main->windowTitle(), "Blank - Ardelo Dampolog");
  for (const char* name : {"bbDownload", "bbOpen", "bbAbout"})
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  for (const char* name :
       {"bbDownload", "bbOpen", "bbSaveAs", "bbExport", "bbHtmlReport", "bbPrint", "bbAbout"})
    EXPECT_FALSE(Button(name)->icon().pixmap(24, 24).isNull()) << name;
  EXPECT_FALSE(Main->windowIcon().isNull());
  for (const char* name : {"bbSaveAs", "bbExport", "bbHtmlReport", "bbPrint"})
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
  for (const char* name : {"groupDeviceInfo", "groupSummary", "groupTests", "chartWheel1",
                           "chartWheel2", "chartWheel3", "chartWheel4", "stNote"})
    EXPECT_FALSE(Find(name)->isVisible()) << name;
  // -1 means no test is selected.
  EXPECT_EQ(Main->SelectedTest(), -1);
  EXPECT_TRUE(Main->close()) << "nothing to save, nothing asked";
  EXPECT_TRUE(Dialogs.Messages().isEmpty());
}

// The default data set opened through the button: device fields, a two-row test list with the
// first row selected, and that test's fields, ratings and curves.
TEST_F(MainFormTest, OpenedFileShowsDeviceTestListAndFirstTest)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  EXPECT_TRUE(Dialogs.Messages().isEmpty());
  EXPECT_EQ(Main->windowTitle(), "garage - Ardelo Dampolog");

  EXPECT_EQ(Text("leFirmware"), "2.1.b");
  EXPECT_EQ(Text("leSerialNo"), "SN-4711");
  EXPECT_EQ(Text("leCalDate"), "01/02/2026");
  EXPECT_EQ(Text("leDownloadDate"), "13/05/2026 09:00:00");

  QTreeWidget* list = Tests();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // Columns of row 1, in order: the value "18", registration, examiner, customer and test date.
  // This row is Ann Lee's test, while the fields below show the selected row 0.
  const QStringList row{"18", "ABC 123", "EX-7", "Ann Lee", "12/05/2026 10:15:00"};
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(list->topLevelItem(1)->text(c), row[c]) << c;
  EXPECT_EQ(list->headerItem()->text(4), "Test Date/Time");
  EXPECT_TRUE(list->topLevelItem(0)->isSelected());
  EXPECT_EQ(Main->SelectedTest(), 0);

  EXPECT_EQ(Text("leCustomerName"), "Jo Smith");
  EXPECT_EQ(Text("leVehicleRegistration"), "ABC 123");
  EXPECT_EQ(Text("leExaminerID"), "EX-7");
  EXPECT_EQ(Text("leTestDateTime"), "12/05/2026 10:15:00");

  // The four wheels of the first test rate POOR, SOFT, GOOD and HARD in wheel order. Each word
  // must appear in the same colour in its line edit and in the label over its chart.
  const QStringList words{"POOR", "SOFT", "GOOD", "HARD"};
  const QColor colours[] = {QColor(255, 0, 0), QColor(128, 0, 0), QColor(0, 128, 0),
                            QColor(0, 0, 255)};
  for (int n = 1; n <= 4; ++n) {
    const QByteArray box = QStringLiteral("leRatingWheel%1").arg(n).toLatin1();
    const QByteArray result = QStringLiteral("leResultWheel%1").arg(n).toLatin1();
    EXPECT_EQ(Text(box), words[n - 1]);
    EXPECT_EQ(TextColor(Find(box)), colours[n - 1]);
    EXPECT_EQ(Label(result), words[n - 1]);
    EXPECT_EQ(Find(result)->palette().color(QPalette::WindowText), colours[n - 1]);
    // The result label is a child of its chart view, so it moves with the chart when the grid is
    // re-laid.
    EXPECT_EQ(Find(result)->parentWidget(), Find(QStringLiteral("chartWheel%1").arg(n).toLatin1()));
    EXPECT_EQ(SeriesPoints(Chart(n)), 60);
  }
  // Chart titles break lines with <br>. Wheel 1 is front left and wheel 3 is rear right.
  EXPECT_TRUE(Chart(1)->title().startsWith("Front Left Wheel<br>Test time: 12/05/2026 10:10:00"));
  EXPECT_TRUE(Chart(3)->title().startsWith("Rear Right Wheel<br>"));
  EXPECT_TRUE(Chart(4)->title().contains("Damping Ratio: 43.7%"));
  EXPECT_TRUE(Chart(2)->title().contains("Rating Value: 70.0%"));

  EXPECT_TRUE(Find("stNote")->isVisible());
  EXPECT_EQ(Label("stNote"),
            "There are 1 shock absorber(s) failed and 1 shock absorber(s) doubtful.");
  for (const char* name : {"bbSaveAs", "bbExport", "bbHtmlReport", "bbPrint"})
    EXPECT_TRUE(Button(name)->isEnabled()) << name;
  for (const char* name : {"groupDeviceInfo", "groupSummary", "groupTests", "chartWheel4"})
    EXPECT_TRUE(Find(name)->isVisible()) << name;
}

// Row 1's test has no data for wheel 3. Its box, label and chart title read N/A, the box text is
// black rather than a rating colour, and the chart has no points.
TEST_F(MainFormTest, UntestedWheelShowsNotAvailableEverywhere)
{
  OpenThroughButton(WriteFile("two.dpr"));
  Tests()->setCurrentItem(Tests()->topLevelItem(1));
  EXPECT_EQ(Main->SelectedTest(), 1);
  EXPECT_EQ(Text("leCustomerName"), "Ann Lee");
  EXPECT_EQ(Text("leRatingWheel3"), "N/A");
  EXPECT_EQ(TextColor(Find("leRatingWheel3")), QColor(Qt::black));
  EXPECT_EQ(Label("leResultWheel3"), "N/A");
  EXPECT_EQ(Chart(3)->title(), "Rear Right Wheel<br>N/A");
  EXPECT_EQ(SeriesPoints(Chart(3)), 0);
  EXPECT_EQ(Text("leRatingWheel4"), "HARD");

  // Back to the first test: the wheel is drawn again.
  QTest::keyClick(Tests(), Qt::Key_Up);
  EXPECT_EQ(Main->SelectedTest(), 0);
  EXPECT_EQ(Text("leRatingWheel3"), "GOOD");
  EXPECT_EQ(SeriesPoints(Chart(3)), 60);
}

// With ChassisType "0" on every test, no rating value is evaluated. The titles lose their Rating
// Value line, and the note is hidden and emptied.
TEST_F(MainFormTest, NoRatingEvaluationMeansNoRatingValueLineAndNoNote)
{
  TDAMPRTEST data = MakeDataSet();
  for (TTest& t : data.Tests)
    t.ChassisType = "0";
  OpenThroughButton(WriteFile("chassis0.dpr", data));
  EXPECT_FALSE(Find("stNote")->isVisible());
  EXPECT_EQ(Label("stNote"), "");
  for (int n = 1; n <= 4; ++n) {
    EXPECT_FALSE(Chart(n)->title().contains("Rating Value")) << n;
    EXPECT_TRUE(Chart(n)->title().contains("Damping Ratio: ")) << n;
  }
  // The charts take the room of the hidden note.
  EXPECT_LT(Find("chartWheel4")->geometry().bottom(), Find("groupTests")->y());
  EXPECT_GT(Find("chartWheel4")->geometry().bottom(), Find("groupTests")->y() - 12);
}

// Each field gets a value that is too long, empty, HTML-like or not a number. Opening must show no
// message, and the text must appear literally rather than as markup.
TEST_F(MainFormTest, OddTextsAndUnconvertibleNumbersDisplayWithoutHarm)
{
  TDAMPRTEST data = MakeDataSet();
  TTest& t = data.Tests[0];
  t.CustomerName = QString(150, QChar(u'W'));
  t.VehicleRegistration = "";
  t.ExaminerID = "<b>&amp;";
  t.Wheels[0].ResultCode = "abc";
  t.Wheels[1].DampingEfficiency = "9x";
  t.Wheels[2].RefRating = "";
  t.Wheels[3].DampingEfficiency = "-5";
  data.SerialNumber = QString(180, QChar(u'9'));
  OpenThroughButton(WriteFile("odd.dpr", data));
  // gtest evaluates the streamed part only on failure, so constFirst() is reached only when the
  // list holds a message.
  ASSERT_TRUE(Dialogs.Messages().isEmpty()) << Dialogs.Messages().constFirst().Text.toStdString();

  EXPECT_EQ(Text("leCustomerName"), QString(150, QChar(u'W')));
  EXPECT_EQ(Text("leSerialNo"), QString(180, QChar(u'9')));
  EXPECT_EQ(Text("leExaminerID"), "<b>&amp;");
  // Wheel 1's unreadable result code "abc" still yields a non-empty word, drawn in the blue that
  // HARD uses above.
  EXPECT_EQ(TextColor(Find("leRatingWheel1")), QColor(0, 0, 255));
  EXPECT_FALSE(Text("leRatingWheel1").isEmpty());
  // A negative damping efficiency such as "-5" is shown as N/A.
  EXPECT_TRUE(Chart(4)->title().contains("Damping Ratio: N/A"));
  EXPECT_EQ(SeriesPoints(Chart(1)), 60);
}

// Opening a data set with no tests after a full one must clear every test field, label and chart
// title. The selection must drop to -1 so nothing reads a row that no longer exists.
TEST_F(MainFormTest, DataSetWithoutTestsShowsNothingOfThePreviousOne)
{
  OpenThroughButton(WriteFile("full.dpr"));
  ASSERT_EQ(Main->SelectedTest(), 0);
  TDAMPRTEST empty = MakeDataSet();
  empty.Tests.clear();
  empty.RecordCount = 0;
  empty.SerialNumber = "SN-2";
  OpenThroughButton(WriteFile("empty.dpr", empty));

  EXPECT_EQ(Main->windowTitle(), "empty - Ardelo Dampolog");
  EXPECT_EQ(Text("leSerialNo"), "SN-2");
  EXPECT_EQ(Tests()->topLevelItemCount(), 0);
  EXPECT_EQ(Main->SelectedTest(), -1) << "the reports must not read a test that is gone";
  for (const char* name : {"leCustomerName", "leTestDateTime", "leRatingWheel1", "leRatingWheel4"})
    EXPECT_EQ(Text(name), "") << name;
  EXPECT_EQ(Label("leResultWheel2"), "");
  EXPECT_EQ(Chart(3)->title(), "");
  EXPECT_FALSE(Find("stNote")->isVisible());
}

// Copy Graph grabs the chart at device resolution, so the image is the widget size times the
// device pixel ratio.
TEST_F(MainFormTest, CopyGraphPutsTheChartAsShownOnTheClipboard)
{
  OpenThroughButton(WriteFile("copy.dpr"));
  QGuiApplication::clipboard()->clear();
  auto* copy = Find<QAction>("acCopyGraph3");
  EXPECT_EQ(copy->text(), "&Copy Graph");
  copy->trigger();
  const QImage image = QGuiApplication::clipboard()->image();
  const QWidget* chart = Find("chartWheel3");
  EXPECT_EQ(image.size(), chart->size() * chart->devicePixelRatio());
  // The rating word GOOD is drawn in green on top of the chart: it is part of the copy.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  // Counts pixels that are clearly green (green above 100, red and blue below 60); the GOOD colour
  // (0,128,0) passes. More than 20 such pixels show that wheel 3's rating label is part of the
  // copy.
  int green = 0;
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QColor c = rgb.pixelColor(x, y);
      green += c.green() > 100 && c.red() < 60 && c.blue() < 60;
    }
  EXPECT_GT(green, 20);
}

TEST_F(MainFormTest, LongNoteWrapsAndStaysBetweenChartsAndTests)
{
  TDAMPRTEST data = MakeDataSet();
  data.Tests[0].Wheels[1].RefRating = "99"; // front difference 39
  data.Tests[0].Wheels[3].RefRating = "10"; // rear difference 70
  OpenThroughButton(WriteFile("axles.dpr", data));
  ASSERT_TRUE(Label("stNote").endsWith("The rating difference of the rear axle exceeds 15%."));
  // The smallest client size gives the note the least width and so the most wrapped lines.
  // processEvents() lets the pending layout run before geometry is read.
  Main->resize(MainFormDesign::MinimumClientSize);
  QApplication::processEvents();
  const QLabel* note = Find<QLabel>("stNote");
  // heightForWidth gives the height that all wrapped lines need at the note's current width.
  EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line of it shows";
  EXPECT_LT(Find("chartWheel3")->geometry().bottom(), note->y());
  EXPECT_LT(note->geometry().bottom(), Find("groupTests")->y());
}

// Charts 1 and 2 form the top row, and 4 and 3 the bottom row, with 4 under 1 and 3 under 2. This
// must hold at the designed size, the minimum size, and odd sizes like 1001x777.
TEST_F(MainFormTest, ResizingKeepsTheTwoByTwoGridAboveTheNote)
{
  OpenThroughButton(WriteFile("grid.dpr"));
  ASSERT_TRUE(Find("stNote")->isVisible());
  for (const QSize size : {MainFormDesign::ClientSize, QSize(1280, 1000),
                           MainFormDesign::MinimumClientSize, QSize(1001, 777)}) {
    // SCOPED_TRACE adds the size being tested to every failure inside the loop.
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Main->resize(size);
    QApplication::processEvents();
    const QRect c1 = Find("chartWheel1")->geometry();
    const QRect c2 = Find("chartWheel2")->geometry();
    const QRect c3 = Find("chartWheel3")->geometry();
    const QRect c4 = Find("chartWheel4")->geometry();
    const QRect note = Find("stNote")->geometry();
    const QRect tests = Find("groupTests")->geometry();
    EXPECT_EQ(c1.top(), c2.top());
    EXPECT_EQ(c4.top(), c3.top());
    EXPECT_EQ(c1.left(), c4.left());
    EXPECT_EQ(c2.left(), c3.left());
    EXPECT_LT(c1.right(), c2.left());
    EXPECT_LT(c1.bottom(), c4.top());
    EXPECT_GT(c1.top(), Find("groupSummary")->geometry().bottom());
    EXPECT_LT(c3.bottom(), note.top());
    EXPECT_LT(note.bottom(), tests.top());
    EXPECT_LE(tests.bottom(), size.height());
    EXPECT_LE(c2.right(), size.width());
    EXPECT_LE(tests.right(), size.width());
    EXPECT_GT(c3.bottom(), note.top() - 12) << "the grid fills the space";
    // The rating word sits below the curve in the corner, or beside the title on low graphs.
    const QRect label = Find("leResultWheel3")->geometry();
    // QRect::right() and bottom() are one less than left+width and top+height, hence the +1. On a
    // tall chart the label's outer corner is 8 pixels in from the chart's bottom-right. On a chart
    // lower than SmallChartHeight it sits at (8, 2), beside the title.
    if (c3.height() >= MainFormDesign::SmallChartHeight) {
      EXPECT_EQ(label.right() + 1, c3.width() - 8);
      EXPECT_EQ(label.bottom() + 1, c3.height() - 8);
    } else {
      EXPECT_EQ(label.topLeft(), QPoint(8, 2));
    }
  }
}

// Even at 600x500 the button row, the logo and each rating box stay inside the window.
TEST_F(MainFormTest, SmallestWindowShowsEveryControlAndCurvesFillTheirCharts)
{
  OpenThroughButton(WriteFile("small.dpr"));
  for (const QSize size : {MainFormDesign::ClientSize, QSize(1366, 700), QSize(600, 500)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    Main->resize(size);
    QApplication::processEvents();
    const QRect window = Main->rect();
    // The bounding rectangle of bbDownload and bbAbout stands for the button row.
    const QRect row = Find("bbDownload")->geometry() | Find("bbAbout")->geometry();
    const QRect logo = Find("iVelkorLogo")->geometry();
    EXPECT_TRUE(window.contains(row));
    EXPECT_TRUE(window.contains(logo));
    EXPECT_FALSE(row.intersects(logo));
    for (int n = 1; n <= 4; ++n) {
      const QWidget* box = Find(QString("leRatingWheel%1").arg(n).toLatin1().constData());
      // A rating box's geometry is relative to its parent, so its origin is mapped into the main
      // window's coordinates first.
      EXPECT_TRUE(window.contains(QRect(box->mapTo(Main.get(), QPoint(0, 0)), box->size())));
      const auto* view = Find<QChartView>(QString("chartWheel%1").arg(n).toLatin1().constData());
      // The curve's area spans the chart, and below the title lines it has most of the rest.
      const QRectF plot = view->chart()->plotArea();
      // plotArea() is the rectangle the curve is drawn in. It must keep at least 90% of the
      // chart's width and 30% of its height.
      EXPECT_GE(plot.width(), 0.9 * view->width());
      EXPECT_GE(plot.height(), 0.3 * view->height());
      // The big rating word stays off the curve at every size.
      const QRect word = Find(QString("leResultWheel%1").arg(n).toLatin1().constData())->geometry();
      EXPECT_FALSE(plot.intersects(word)) << n;
    }
  }
}
