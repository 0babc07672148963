// What the main window offers beyond the data itself: the start panel, the status line, the
// keyboard, its remembered place, and a wheel's graph opened large.
#include "FileDialogFilter.h"
#include "MainFormFixture.h"
#include "StartPanel.h"
#include "WheelZoomForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

namespace {

// Adds nothing to the main window fixture; its tests and the wheel window fixture below build on
// it.
class DesktopViewsTest : public MainFormTest {};

// Width of the first horizontal value axis, or 0 when the chart has none, so the zoom checks can
// compare spans.
double XSpan(QChartView& View)
{
  const auto* x = qobject_cast<QValueAxis*>(View.chart()->axes(Qt::Horizontal).value(0));
  return x ? x->max() - x->min() : 0;
}

TEST_F(DesktopViewsTest, EmptyStartSaysWhatToDoAndListsRecentFilesGreyedWhenGone)
{
  const QString kept = WriteFile("kept.dpr");
  const QString gone = WriteFile("gone.dpr");
  // Both files are opened so both enter the recent list; one is deleted afterwards, so it is
  // remembered but missing.
  OpenThroughButton(gone);
  OpenThroughButton(kept);
  ASSERT_TRUE(QFile::remove(gone));
  // A new main window reads the recent list again, after the deletion.
  Main = std::make_unique<TMain>();
  Main->show();
  Screenshot(*Main, "start");
  auto* panel = Find<TStartPanel>("pnStart");
  EXPECT_TRUE(panel->isVisible());
  QStringList enabled, greyed;
  // Only buttons whose tooltip is a data file path or carries the "(not found)" mark are sorted
  // into enabled or greyed.
  for (QPushButton* b : panel->findChildren<QPushButton*>())
    if (b->toolTip().endsWith(".dpr") || b->toolTip().endsWith("(not found)"))
      (b->isEnabled() ? enabled : greyed) << b->toolTip();
  EXPECT_EQ(enabled, QStringList{kept});
  EXPECT_EQ(greyed, QStringList{gone + " (not found)"});

  // The fake file dialog hands this path to the next open request.
  Dialogs.OpenPaths << kept;
  panel->findChild<QPushButton*>("bbStartOpen")->click();
  EXPECT_FALSE(panel->isVisible()) << "the data takes its place";
}

TEST_F(DesktopViewsTest, ExportSaysWhereTheFileWentAndOffersItsFolder)
{
  OpenThroughButton(WriteFile("day.dpr"));
  EXPECT_EQ(Main->StatusText(), "");
  const QString target = Temp.Path("day.xlsx");
  Dialogs.SavePaths << target;
  Button("bbExport")->click();
  ASSERT_TRUE(QFile::exists(target));
  EXPECT_EQ(Main->StatusText(), "Exported to " + target);
  EXPECT_TRUE(Find<QPushButton>("bbOpenFolder")->isVisible());
  // The graph with the focus is marked.
  auto* graph = Find<QChartView>("chartWheel2");
  const QString plain = graph->styleSheet();
  // The focus-in event goes straight to the view, so no real focus change is needed to trigger the
  // marking.
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(graph, &focusIn);
  EXPECT_NE(graph->styleSheet(), plain);
  Screenshot(*Main, "status");
}

// After Save As, opening other data clears both the status text and the open-folder button.
TEST_F(DesktopViewsTest, TheStatusLineForgetsTheSavedFileWhenOtherDataIsOpened)
{
  OpenThroughButton(WriteFile("day.dpr"));
  Dialogs.SavePaths << Temp.Path("copy.dpr");
  Button("bbSaveAs")->click();
  ASSERT_EQ(Main->StatusText(), "Saved as " + Temp.Path("copy.dpr"));
  OpenThroughButton(WriteFile("other.dpr"));
  EXPECT_EQ(Main->StatusText(), "");
  EXPECT_FALSE(Find<QPushButton>("bbOpenFolder")->isVisible());
}

TEST_F(DesktopViewsTest, OpenFolderWithoutAFileManagerSaysSo)
{
  // The desktop's opener runs, but finds nothing to show a folder with.
  const QString bin = Temp.Path("bin");
  ASSERT_TRUE(QDir().mkpath(bin));
  QFile opener(bin + "/xdg-open");
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\necho 'no method available' >&2\nexit 3\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", bin.toLocal8Bit() + ":" + path);
  OpenThroughButton(WriteFile("day.dpr"));
  Dialogs.SavePaths << Temp.Path("copy.dpr");
  Button("bbSaveAs")->click();
  Find<QPushButton>("bbOpenFolder")->click();
  // The opener runs outside the window's call, so the test waits up to 30 s for the message before
  // restoring PATH.
  QTRY_VERIFY_WITH_TIMEOUT(!Dialogs.Texts().isEmpty(), 30000);
  qputenv("PATH", path);
  EXPECT_TRUE(Dialogs.Texts()[0].startsWith("No program was found on this computer to show the "
                                            "folder."))
      << Dialogs.Texts()[0].toStdString();
}

TEST_F(DesktopViewsTest, TheStartPanelsActionsAreButtons)
{
  auto* panel = Find<TStartPanel>("pnStart");
  for (const char* name : {"bbStartDownload", "bbStartOpen"}) {
    auto* action = panel->findChild<QPushButton*>(name);
    EXPECT_FALSE(action->isFlat()) << name;
    EXPECT_FALSE(action->icon().isNull()) << name;
  }
}

TEST_F(DesktopViewsTest, CtrlQQuitsAndTheWindowComesBackWhereItWas)
{
  Main->resize(1000, 700);
  Main->activateWindow();
  // The window must be active before the key event is sent; the Ctrl+Q check depends on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  const QSize size = Main->size();
  QTest::keyClick(Main.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Main->isVisible());
  // A new main window opens at the size the closed one had.
  Main = std::make_unique<TMain>();
  EXPECT_EQ(Main->size(), size);
}

TEST_F(DesktopViewsTest, EnterOnAGraphOpensItLarge)
{
  OpenThroughButton(WriteFile("day.dpr"));
  QString opened;
  // keyClick blocks while the modal dialog runs, so this zero timer fires inside the dialog's own
  // event loop. It reads the title and rejects the dialog so the key press can return.
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = modal->windowTitle();
      static_cast<QDialog*>(modal)->reject();
    }
  });
  auto* chart = Find<QChartView>("chartWheel2");
  chart->setFocus();
  QTest::keyClick(chart, Qt::Key_Return);
  EXPECT_TRUE(opened.startsWith("Front Right Wheel - Test #17")) << opened.toStdString();
}

TEST_F(DesktopViewsTest, LargeGraphZoomsPansReadsTheCursorAndMarksThePeaks)
{
  TDAMPRTEST data = MakeDataSet();
  TWheel& wheel = data.Tests[0].Wheels[0];
  // NoMx of "2" means only the first two maxima count, so the third entry is ignored and the
  // troughs series holds 2 points.
  wheel.NoMx = "2";
  wheel.Maxima[0] = {wheel.MAG[0], 0};
  wheel.Maxima[1] = {wheel.MAG[20], 20};
  wheel.Maxima[2] = {1, 9999}; // beyond NoMx: no meaning
  wheel.NoMn = "1";
  wheel.Minima[0] = {wheel.MAG[9], 9};
  TWheelZoom zoom(data, data.Tests[0], 0, Main.get());
  zoom.show();
  Screenshot(zoom, "zoom");
  QChart* chart = zoom.View()->chart();
  const auto series = [&](const char* Name) {
    for (QAbstractSeries* s : chart->series())
      if (s->name() == Name)
        return static_cast<QXYSeries*>(s);
    return static_cast<QXYSeries*>(nullptr);
  };
  // The data file's maxima are the troughs of the drawn trace, its minima the peaks.
  ASSERT_NE(series("Troughs (maxima in the data file)"), nullptr);
  EXPECT_EQ(series("Troughs (maxima in the data file)")->count(), 2);
  // The trace is drawn as MagMax minus MAG, so minimum 9 lies at 9/200 = 0.045 s with height
  // MagMax - MAG[9].
  EXPECT_EQ(series("Peaks (minima in the data file)")->at(0),
            QPointF(9 / 200.0, data.Tests[0].Wheels[0].MagMax.toDouble() - wheel.MAG[9]));

  // The cursor reads the nearest sample: 0.101 s lies nearest to sample 20 at 200 per second.
  zoom.SetCursorNear(0.101);
  EXPECT_TRUE(zoom.CursorText().startsWith("Time 0.100 s")) << zoom.CursorText().toStdString();
  QTest::keyClick(zoom.View(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(zoom.CursorText().startsWith("Time 0.105 s")) << zoom.CursorText().toStdString();

  const double whole = XSpan(*zoom.View());
  QTest::keyClick(zoom.View(), Qt::Key_Plus);
  // One Plus press must narrow the span below 90 %, and Home must give back the whole span within
  // a relative 1e-6.
  EXPECT_LT(XSpan(*zoom.View()), whole * 0.9);
  QTest::keyClick(zoom.View(), Qt::Key_Home);
  EXPECT_NEAR(XSpan(*zoom.View()), whole, whole * 1e-6);

  // The axle's other wheel comes in on request; the picture is written as PNG.
  EXPECT_EQ(zoom.OtherWheel(), 1);
  EXPECT_FALSE(series("Front Right (same axle)")->isVisible());
  zoom.OverlayBox()->setChecked(true);
  EXPECT_TRUE(series("Front Right (same axle)")->isVisible());
  ASSERT_TRUE(zoom.ExportPng(Temp.Path("wheel.png")));
  EXPECT_FALSE(QImage(Temp.Path("wheel.png")).isNull());
}

// The wheel window on a made-up wave whose crests and troughs the data file names.
class WheelWindowTest : public DesktopViewsTest {
protected:
  void SetUp() override
  {
    DesktopViewsTest::SetUp();
    Data = MakeDataSet();
    TTest& test = Data.Tests[0];
    test.VehicleRegistration = "AB/12";
    for (TWheel& w : test.Wheels) {
      // MAG = 10 * sin: its maxima at 50, 250, its minima at 150, 350 (200 samples per second).
      w.SampleCount = 400;
      w.MagMax = "10";
      w.MAG.resize(400);
      for (int i = 0; i < 400; ++i)
        w.MAG[i] = std::round(1000 * 10 * std::sin(i * M_PI / 100)) / 1000;
      w.NoMx = "2";
      w.Maxima[0] = {w.MAG[50], 50};
      w.Maxima[1] = {w.MAG[250], 250};
      w.NoMn = "2";
      w.Minima[0] = {w.MAG[150], 150};
      w.Minima[1] = {w.MAG[350], 350};
    }
    // The cursor at 0.2 s sits on sample 40. On the inverted trace the overlay there reads MagMax
    // - 99 = 10 - 99 = -89, the "-89.00" the cursor test expects.
    test.Wheels[1].MAG[40] = 99; // the overlay differs from the wheel where the cursor goes
    Zoom = std::make_unique<TWheelZoom>(Data, test, 0, Main.get());
    Zoom->show();
  }
  // The window is the main window's child: gone before it.
  void TearDown() override
  {
    // The zoom window is destroyed before the base tear-down, so it goes before the main window
    // that is its parent.
    Zoom.reset();
    DesktopViewsTest::TearDown();
  }
  // Finds a series by its legend name, or nullptr if there is none. The cast takes every named
  // series to be an XY series.
  QXYSeries* Series(const QString& Name) const
  {
    for (QAbstractSeries* s : Zoom->View()->chart()->series())
      if (s->name() == Name)
        return static_cast<QXYSeries*>(s);
    return nullptr;
  }
  QValueAxis* Axis(Qt::Orientation Orientation) const
  {
    return qobject_cast<QValueAxis*>(Zoom->View()->chart()->axes(Orientation).value(0));
  }
  TDAMPRTEST Data;
  std::unique_ptr<TWheelZoom> Zoom;
};

TEST_F(WheelWindowTest, MarkersSitWhereTheLegendSaysOnTheDrawnTrace)
{
  const QXYSeries* trace = Series("Front Left");
  ASSERT_NE(trace, nullptr);
  const struct {
    QString Legend;
    int Sign; // +1: no neighbour lies higher; -1: none lies lower
  } marks[] = {{TWheelZoom::PeaksLegend, 1}, {TWheelZoom::TroughsLegend, -1}};
  for (const auto& m : marks) {
    const QXYSeries* series = Series(m.Legend);
    ASSERT_NE(series, nullptr) << m.Legend.toStdString();
    ASSERT_EQ(series->count(), 2);
    for (const QPointF& p : series->points()) {
      // At 200 samples per second, x times 200 gives the sample index. Each marker is compared
      // with the trace 3 samples to either side. For example, the peak at sample 150 has height
      // 20, and its neighbours are about 19.96.
      const int i = int(std::lround(p.x() * 200));
      for (int n : {i - 3, i + 3})
        EXPECT_GE(m.Sign * (p.y() - trace->at(n).y()), 0) << m.Legend.toStdString() << " at " << i;
    }
  }
}

TEST_F(WheelWindowTest, AxesTickOnRoundNumbersAndZoomingOutOrPanningStopsAtTheData)
{
  for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    QValueAxis* axis = Axis(o);
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->tickType(), QValueAxis::TicksDynamic);
    const double step = axis->tickInterval();
    // For a step of 0.05, log10 gives -1.30, the floor is -2, and the mantissa is 5. The 1e-9
    // keeps a step that is an exact power of ten, such as 1, from rounding down a decade.
    const double mantissa = step / std::pow(10, std::floor(std::log10(step) + 1e-9));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 ||
                std::abs(mantissa - 5) < 1e-6)
        << step;
    // The tick anchor must be a whole multiple of the step, so the ticks fall on round values.
    const double multiple = axis->tickAnchor() / step;
    EXPECT_NEAR(multiple, std::round(multiple), 1e-6);
  }
  QValueAxis* x = Axis(Qt::Horizontal);
  QValueAxis* y = Axis(Qt::Vertical);
  const std::pair<double, double> wholeX{x->min(), x->max()}, wholeY{y->min(), y->max()};
  const auto whole = [&] {
    EXPECT_EQ(std::make_pair(x->min(), x->max()), wholeX);
    EXPECT_EQ(std::make_pair(y->min(), y->max()), wholeY);
  };
  // Eight Minus presses from the whole view must leave both axes exactly where they were: zooming
  // out stops at the data.
  for (int i = 0; i < 8; ++i)
    QTest::keyClick(Zoom->View(), Qt::Key_Minus);
  whole();
  // Zoomed in, panning runs up to each edge of the data and no further.
  QTest::keyClick(Zoom->View(), Qt::Key_Plus);
  QTest::keyClick(Zoom->View(), Qt::Key_Plus);
  const double span = x->max() - x->min();
  // Forty presses each way are more than enough to reach the edge. The edge must then equal the
  // data's edge exactly, and the span must stay the same.
  for (const auto& [key, atLow] : {std::pair{Qt::Key_Left, true}, {Qt::Key_Right, false}}) {
    for (int i = 0; i < 40; ++i)
      QTest::keyClick(Zoom->View(), key);
    EXPECT_DOUBLE_EQ(atLow ? x->min() : x->max(), atLow ? wholeX.first : wholeX.second);
    EXPECT_NEAR(x->max() - x->min(), span, 1e-9) << "panning keeps the zoom";
  }
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
    for (int i = 0; i < 40; ++i)
      QTest::keyClick(Zoom->View(), key);
    // Vertical panning may not leave the whole range by more than 1e-9 at either end.
    EXPECT_GE(y->min(), wholeY.first - 1e-9);
    EXPECT_LE(y->max(), wholeY.second + 1e-9);
  }
  // The ticks follow the zoom and stay round.
  EXPECT_NEAR(std::fmod(x->tickAnchor() / x->tickInterval(), 1.0), 0, 1e-6);
  QTest::keyClick(Zoom->View(), Qt::Key_Home);
  whole();
}

TEST_F(WheelWindowTest, CursorReadsTheOverlayAndThePngHasNoCursorAndASafeName)
{
  Zoom->OverlayBox()->setChecked(true);
  Zoom->SetCursorNear(0.2);
  EXPECT_TRUE(Zoom->CursorText().endsWith("Front Right -89.00"))
      << Zoom->CursorText().toStdString();
  Screenshot(*Zoom, "wheel-window");

  // The date's slashes would make a path of the default names.
  EXPECT_EQ(Zoom->DocumentName(), "AB-12 Test 17 Front Left");
  Dialogs.SavePaths << Temp.Path("graph.png");
  Zoom->findChild<QPushButton*>("bbZoomExport")->click();
  ASSERT_EQ(Dialogs.SaveDialogs.size(), 1);
  EXPECT_EQ(Dialogs.SaveDialogs[0].FileName, "AB-12 Test 17 Front Left.png");
  EXPECT_EQ(Zoom->StatusText(), "Exported to " + Temp.Path("graph.png"));
  // Counts the pixels of exactly this orange: they show on the screen grab but not in the exported
  // PNG.
  const auto cursorPixels = [](const QImage& Image) {
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
      for (int x = 0; x < Image.width(); ++x)
        count += Image.pixelColor(x, y) == QColor(255, 160, 0) ? 1 : 0;
    return count;
  };
  EXPECT_GT(cursorPixels(Zoom->View()->grab().toImage()), 0) << "on screen the cursor stays";
  EXPECT_EQ(cursorPixels(QImage(Temp.Path("graph.png"))), 0);
}

TEST(SafeFileBaseName, KeepsWhatEveryFileSystemTakes)
{
  const struct {
    QStringList Parts;
    QString Name;
  } cases[] = {
      {{"AB/12", "Test 1", "Front Left"}, "AB-12 Test 1 Front Left"},
      {{"", "Test 3", "Rear Left"}, "Test 3 Rear Left"},
      {{"..\\x:y*?", "01/11/2026 08:00:00"}, "x-y-- 01-11-2026 08-00-00"},
      {{QString("a\tb\nc")}, "a-b-c"},
      {{"", "/"}, "graph"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SafeFileBaseName(c.Parts), c.Name) << c.Parts.join('|').toStdString();
}

} // namespace
