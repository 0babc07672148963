// What the main window offers beyond the data itself: the start panel, the status line, the
// keyboard, its remembered place, and a wheel's graph opened large.
#include "MainFormFixture.h"
#include "StartPanel.h"
#include "WheelZoomForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimer>
#include <QValueAxis>

namespace {

class DesktopViewsTest : public MainFormTest {};

double XSpan(QChartView& View)
{
  const auto* x = qobject_cast<QValueAxis*>(View.chart()->axes(Qt::Horizontal).value(0));
  return x ? x->max() - x->min() : 0;
}

TEST_F(DesktopViewsTest, EmptyStartSaysWhatToDoAndListsRecentFilesGreyedWhenGone)
{
  const QString kept = WriteFile("kept.dpr");
  const QString gone = WriteFile("gone.dpr");
  OpenThroughButton(gone);
  OpenThroughButton(kept);
  ASSERT_TRUE(QFile::remove(gone));
  Main = std::make_unique<TMain>();
  Main->show();
  Screenshot(*Main, "start");
  auto* panel = Find<TStartPanel>("pnStart");
  EXPECT_TRUE(panel->isVisible());
  QStringList enabled, greyed;
  for (QPushButton* b : panel->findChildren<QPushButton*>())
    if (b->toolTip().endsWith(".dpr") || b->toolTip().endsWith("(not found)"))
      (b->isEnabled() ? enabled : greyed) << b->toolTip();
  EXPECT_EQ(enabled, QStringList{kept});
  EXPECT_EQ(greyed, QStringList{gone + " (not found)"});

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
  QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(graph, &focusIn);
  EXPECT_NE(graph->styleSheet(), plain);
  Screenshot(*Main, "status");
}

TEST_F(DesktopViewsTest, CtrlQQuitsAndTheWindowComesBackWhereItWas)
{
  Main->resize(1000, 700);
  Main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  const QSize size = Main->size();
  QTest::keyClick(Main.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Main->isVisible());
  Main = std::make_unique<TMain>();
  EXPECT_EQ(Main->size(), size);
}

TEST_F(DesktopViewsTest, EnterOnAGraphOpensItLarge)
{
  OpenThroughButton(WriteFile("day.dpr"));
  QString opened;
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
  ASSERT_NE(series("Maxima in the data file"), nullptr);
  EXPECT_EQ(series("Maxima in the data file")->count(), 2);
  EXPECT_EQ(series("Minima in the data file")->at(0),
            QPointF(9 / 200.0, data.Tests[0].Wheels[0].MagMax.toDouble() - wheel.MAG[9]));

  // The cursor reads the nearest sample: 0.101 s lies nearest to sample 20 at 200 per second.
  zoom.SetCursorNear(0.101);
  EXPECT_TRUE(zoom.CursorText().startsWith("Time 0.100 s")) << zoom.CursorText().toStdString();
  QTest::keyClick(zoom.View(), Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(zoom.CursorText().startsWith("Time 0.105 s")) << zoom.CursorText().toStdString();

  const double whole = XSpan(*zoom.View());
  QTest::keyClick(zoom.View(), Qt::Key_Plus);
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

} // namespace
