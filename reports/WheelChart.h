#pragma once
// The one drawing of a wheel's suspension-movement graph. The main window's charts, the report
// page's chart images and the printed report all come from here, so they show the same graph.
#include "Damprtest.h"

#include <QImage>
#include <QPointF>
#include <QStringList>
#include <initializer_list>
#include <memory>

class QChart;
class QGraphicsScene;
class QPainter;
class QRectF;

// What a screen reader says about the graph of wheel Index: "Front Left Wheel, rating POOR,
// damping ratio 45.7%, rating value 52.4%", the numbers only for a wheel that was tested.
QString WheelGraphDescription(const TDAMPRTEST& DataSet, const TTest& Test, int Index);

// The chart's title lines for wheel Index (0 to 3) of Test.
QStringList WheelChartTitleLines(const TDAMPRTEST& DataSet, const TTest& Test, int Index);

// Fills Chart with wheel Index of Test: title lines, the "Suspension Movement" series
// (x = sample index, y = MagMax - MAG[i]), hidden axes and legend, and the rating image placed
// unstretched 5 pixels inside the top right corner (it follows the chart when it is resized).
// A test always carries four wheels; a missing one draws as not tested.
void FillWheelChart(QChart& Chart, const TDAMPRTEST& DataSet, const TTest& Test, int Index);

// The trace the chart of wheel Index draws: x the sample index, y = MagMax - MAG[x]; empty for
// a wheel that was not tested.
QList<QPointF> WheelTracePoints(const TDAMPRTEST& DataSet, const TTest& Test, int Index);

// A wheel's trace in units a reader can name: x in seconds when the wheel's sampling rate is a
// positive number (else the sample index), y the movement as the charts plot it (MagMax - MAG,
// in the meter's own units), and the peaks the data holds placed on the same axes.
struct TWheelTrace {
  QList<QPointF> Points;
  bool InSeconds = false;
  QList<QPointF> Maxima; // the valid entries of Maxima (NoMx of them) at their samples
  QList<QPointF> Minima;
  QString XTitle() const;
};
QString MovementAxisTitle();
TWheelTrace WheelTrace(const TDAMPRTEST& DataSet, const TTest& Test, int Index);

// The range several traces share on one chart: the lowest and highest value with headroom on
// both sides, so that no peak runs along the frame, and the last x (1 where there is none).
struct TTraceRange {
  double Low = 0;
  double High = 1;
  double Right = 1;
};
TTraceRange SharedTraceRange(std::initializer_list<const QList<QPointF>*> Traces);

// The chart library's defaults (wide margins, a rounded card inset in its view, a drop shadow)
// leave a small chart little room for its curve. Every wheel chart, on screen and on paper, is
// drawn without them: one white area per chart, the curve filling the plot area below the title.
void TrimWheelChart(QChart& Chart);

// An untested wheel without a WheelNumber gets its index, as the main window does while it
// draws the chart. True when the test was changed.
bool FillMissingWheelNumber(TTest& Test, int Index);

// Draws wheel graphs into any painter rectangle (a page, an image) with the look they have on
// screen: the chart is laid out at screen resolution for the rectangle's physical size and then
// scaled onto the device, so text and lines keep their proportions at any resolution.
// Used on the user-interface thread only.
class TWheelChartPainter {
public:
  TWheelChartPainter();
  ~TWheelChartPainter();
  TWheelChartPainter(const TWheelChartPainter&) = delete;
  TWheelChartPainter& operator=(const TWheelChartPainter&) = delete;

  void Draw(QPainter& Painter, const QRectF& Target, const TDAMPRTEST& DataSet, const TTest& Test,
            int Index);

private:
  std::unique_ptr<QGraphicsScene> FScene;
  QChart* FChart; // owned by FScene
};

// The graph of wheel Index as an image of Size pixels (the report page's chart files).
QImage WheelChartToImage(const TDAMPRTEST& DataSet, const TTest& Test, int Index,
                         const QSize& Size);
// Two side by side fit the report form's viewer without scrolling.
QSize DefaultWheelChartImageSize();
