#pragma once
// One wheel's graph opened large, for explaining a result from the curve: zoom and pan with the
// mouse and the keys, a cursor that reads out the nearest sample, the peaks the data file holds,
// and the axle's other wheel as an optional overlay. Printable and exportable as a PNG image.
#include "Damprtest.h"
#include "WheelChart.h"

#include <QChartView>
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineSeries;
class QScatterSeries;

// The chart view of the window: the mouse wheel and +/- zoom about the pointer or the centre,
// a drag and the arrow keys pan, Home shows the whole trace again; Shift with Left or Right moves
// the cursor one sample.
class TZoomChartView : public QChartView {
  Q_OBJECT
public:
  using QChartView::QChartView;
  // Zooming out and panning stop at Data (x: time, y: movement): nothing beyond it is shown.
  void SetDataBounds(const QRectF& Data) { FData = Data; }

signals:
  void PointerAt(const QPointF& Position); // in view coordinates
  void StepCursor(int Samples);

protected:
  void wheelEvent(QWheelEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

private:
  void ZoomAbout(const QPointF& Position, double Factor);
  void Scroll(qreal Dx, qreal Dy);
  void KeepWithinData();
  QRectF FData;
  bool FDragging = false;
  QPointF FLast;
};

class TWheelZoom : public QDialog {
  Q_OBJECT
public:
  TWheelZoom(const TDAMPRTEST& DataSet, const TTest& Test, int Index, QWidget* Parent = nullptr);

  TZoomChartView* View() const { return FView; }
  // Puts the cursor on the sample nearest to X (seconds, or the sample index) and reads it out.
  void SetCursorNear(double X);
  QString CursorText() const;
  // Writes the chart as it is shown; false when the file could not be written.
  bool ExportPng(const QString& Path);
  int OtherWheel() const { return FOtherWheel; }
  // The registration, the test and the wheel: what printing and exporting name their file.
  QString DocumentName() const { return FDocumentName; }
  QString StatusText() const;
  // The legend's English source texts; the legend shows them translated.
  inline static const QString PeaksLegend = QStringLiteral("Peaks (minima in the data file)");
  inline static const QString TroughsLegend = QStringLiteral("Troughs (maxima in the data file)");
  QCheckBox* OverlayBox() const { return chkOverlay; }

private:
  void BuildChart(const TDAMPRTEST& DataSet, const TTest& Test);
  void CreateControls(const TDAMPRTEST& DataSet, const TTest& Test);
  void ShowCursor(int Sample);
  void ExportClick();
  void PrintClick();

  int FIndex;
  int FOtherWheel;
  TWheelTrace FTrace;
  QList<QPointF> FOtherPoints;
  QString FDocumentName;
  int FCursor = -1;
  TZoomChartView* FView;
  QLineSeries* FOverlay = nullptr;
  QScatterSeries* FCursorMark = nullptr;
  QCheckBox* chkOverlay;
  QLabel* stCursor;
  QLabel* stZoomStatus;
};
