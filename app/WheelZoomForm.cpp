#include "WheelZoomForm.h"

#include "Evaluation.h"
#include "FileHistory.h"
#include "UserDialogs.h"

#include <QChart>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr double ZoomStep = 1.25;
const QColor TraceColor(0, 64, 128);
const QColor OverlayColor(150, 150, 150);

// The other wheel of the same axle: front left with front right, rear right with rear left.
int AxlePartner(int Index)
{
  return Index ^ 1;
}

QScatterSeries* Marks(QChart& Chart, const QString& Name, QScatterSeries::MarkerShape Shape,
                      const QColor& Color, const QList<QPointF>& Points)
{
  auto* series = new QScatterSeries(&Chart);
  series->setName(Name);
  series->setMarkerShape(Shape);
  series->setMarkerSize(9);
  series->setColor(Color);
  series->setBorderColor(Color.darker(140));
  series->replace(Points);
  Chart.addSeries(series);
  return series;
}

} // namespace

// ---- the view ----------------------------------------------------------------------------------

void TZoomChartView::ZoomAbout(const QPointF& Position, double Factor)
{
  const QRectF area = chart()->plotArea();
  const QPointF centre = area.contains(Position) ? Position : area.center();
  // The point under the pointer stays where it is.
  const QRectF zoomed(centre.x() - (centre.x() - area.left()) / Factor,
                      centre.y() - (centre.y() - area.top()) / Factor, area.width() / Factor,
                      area.height() / Factor);
  chart()->zoomIn(zoomed);
}

void TZoomChartView::wheelEvent(QWheelEvent* Event)
{
  const int steps = Event->angleDelta().y();
  if (steps == 0)
    return;
  ZoomAbout(Event->position(), steps > 0 ? ZoomStep : 1 / ZoomStep);
  Event->accept();
}

void TZoomChartView::mousePressEvent(QMouseEvent* Event)
{
  if (Event->button() == Qt::LeftButton) {
    FDragging = true;
    FLast = Event->position();
    setCursor(Qt::ClosedHandCursor);
  }
  QChartView::mousePressEvent(Event);
}

void TZoomChartView::mouseMoveEvent(QMouseEvent* Event)
{
  if (FDragging) {
    const QPointF delta = Event->position() - FLast;
    FLast = Event->position();
    chart()->scroll(-delta.x(), delta.y());
  }
  emit PointerAt(Event->position());
  QChartView::mouseMoveEvent(Event);
}

void TZoomChartView::mouseReleaseEvent(QMouseEvent* Event)
{
  if (Event->button() == Qt::LeftButton) {
    FDragging = false;
    unsetCursor();
  }
  QChartView::mouseReleaseEvent(Event);
}

void TZoomChartView::keyPressEvent(QKeyEvent* Event)
{
  const QRectF area = chart()->plotArea();
  const bool shift = Event->modifiers() & Qt::ShiftModifier;
  switch (Event->key()) {
  case Qt::Key_Plus:
  case Qt::Key_Equal:
    ZoomAbout(area.center(), ZoomStep);
    break;
  case Qt::Key_Minus:
    ZoomAbout(area.center(), 1 / ZoomStep);
    break;
  case Qt::Key_Home:
    chart()->zoomReset();
    break;
  case Qt::Key_Left:
    if (shift)
      emit StepCursor(-1);
    else
      chart()->scroll(-area.width() / 10, 0);
    break;
  case Qt::Key_Right:
    if (shift)
      emit StepCursor(1);
    else
      chart()->scroll(area.width() / 10, 0);
    break;
  case Qt::Key_Up:
    chart()->scroll(0, area.height() / 10);
    break;
  case Qt::Key_Down:
    chart()->scroll(0, -area.height() / 10);
    break;
  default:
    QChartView::keyPressEvent(Event);
    return;
  }
  Event->accept();
}

// ---- the window --------------------------------------------------------------------------------

TWheelZoom::TWheelZoom(const TDAMPRTEST& DataSet, const TTest& Test, int Index, QWidget* Parent)
    : QDialog(Parent), FIndex(Index), FOtherWheel(AxlePartner(Index))
{
  setObjectName(QStringLiteral("WheelZoom"));
  setWindowTitle(WheelPositionName(Index) + QStringLiteral(" Wheel - Test #%1, %2 %3")
                                                .arg(Test.TestNumber)
                                                .arg(Test.TestDate, Test.TestTime));
  FView = new TZoomChartView(new QChart, this);
  FView->setObjectName(QStringLiteral("chartZoom"));
  FView->setRenderHint(QPainter::Antialiasing);
  FView->setFocusPolicy(Qt::StrongFocus);
  FView->setAccessibleName(WheelPositionName(Index) + QStringLiteral(" Wheel graph, large"));
  FView->setAccessibleDescription(
      QStringLiteral("Mouse wheel or plus and minus zoom, drag or arrow keys pan, Home shows the "
                     "whole graph, Shift with Left or Right moves the cursor"));
  BuildChart(DataSet, Test);

  stCursor = new QLabel(this);
  stCursor->setObjectName(QStringLiteral("stCursor"));
  stCursor->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* help = new QLabel(
      QStringLiteral("Zoom: mouse wheel or +/-   Pan: drag or arrow keys   Whole graph: Home   "
                     "Cursor: point at the curve or Shift+Left/Right"),
      this);
  help->setEnabled(false);

  chkOverlay = new QCheckBox(QStringLiteral("&Show the %1 wheel of the same axle")
                                 .arg(WheelPositionName(FOtherWheel).toLower()),
                             this);
  chkOverlay->setObjectName(QStringLiteral("chkOverlay"));
  chkOverlay->setEnabled(FOverlay && FOverlay->count() > 0);
  connect(chkOverlay, &QCheckBox::toggled, this, [this](bool On) {
    if (FOverlay)
      FOverlay->setVisible(On);
  });
  auto* reset = new QPushButton(QStringLiteral("&Whole graph"), this);
  connect(reset, &QPushButton::clicked, this, [this] { FView->chart()->zoomReset(); });
  auto* print = new QPushButton(QStringLiteral("&Print..."), this);
  print->setObjectName(QStringLiteral("bbZoomPrint"));
  connect(print, &QPushButton::clicked, this, &TWheelZoom::PrintClick);
  auto* exportPng = new QPushButton(QStringLiteral("&Export PNG..."), this);
  exportPng->setObjectName(QStringLiteral("bbZoomExport"));
  connect(exportPng, &QPushButton::clicked, this, &TWheelZoom::ExportClick);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  for (QPushButton* b : {reset, print, exportPng, buttons->button(QDialogButtonBox::Close)})
    b->setAutoDefault(false);

  auto* row = new QHBoxLayout;
  row->addWidget(chkOverlay);
  row->addStretch(1);
  row->addWidget(reset);
  row->addWidget(print);
  row->addWidget(exportPng);
  row->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FView, 1);
  layout->addWidget(stCursor);
  layout->addWidget(help);
  layout->addLayout(row);

  connect(FView, &TZoomChartView::PointerAt, this, [this](const QPointF& Position) {
    if (FView->chart()->plotArea().contains(Position) && !FTrace.Points.isEmpty())
      SetCursorNear(FView->chart()->mapToValue(Position).x());
  });
  connect(FView, &TZoomChartView::StepCursor, this, [this](int Samples) {
    if (!FTrace.Points.isEmpty())
      ShowCursor(qBound(0, (FCursor < 0 ? 0 : FCursor + Samples), int(FTrace.Points.size()) - 1));
  });

  QSize size(1000, 620);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  resize(size);
  stCursor->setText(FTrace.Points.isEmpty() ? QStringLiteral("This wheel was not tested.")
                                            : QStringLiteral("Point at the curve to read it."));
  FView->setFocus();
}

void TWheelZoom::BuildChart(const TDAMPRTEST& DataSet, const TTest& Test)
{
  QChart* chart = FView->chart();
  chart->setTitle(WheelChartTitleLines(DataSet, Test, FIndex).join(QStringLiteral("   |   ")));
  FTrace = WheelTrace(DataSet, Test, FIndex);
  TWheelTrace other = WheelTrace(DataSet, Test, FOtherWheel);
  if (other.InSeconds != FTrace.InSeconds)
    other.Points.clear(); // no common time axis

  auto* trace = new QLineSeries(chart);
  trace->setName(WheelPositionName(FIndex));
  QPen pen(TraceColor);
  pen.setWidthF(1.8);
  trace->setPen(pen);
  trace->replace(FTrace.Points);
  chart->addSeries(trace);
  FOverlay = new QLineSeries(chart);
  FOverlay->setName(WheelPositionName(FOtherWheel) + QStringLiteral(" (same axle)"));
  QPen overlayPen(OverlayColor);
  overlayPen.setWidthF(1.3);
  overlayPen.setStyle(Qt::DashLine);
  FOverlay->setPen(overlayPen);
  FOverlay->replace(other.Points);
  chart->addSeries(FOverlay);
  QList<QAbstractSeries*> all{trace, FOverlay};
  all << Marks(*chart, QStringLiteral("Maxima in the data file"),
               QScatterSeries::MarkerShapeTriangle, QColor(200, 0, 0), FTrace.Maxima);
  all << Marks(*chart, QStringLiteral("Minima in the data file"),
               QScatterSeries::MarkerShapeRectangle, QColor(0, 140, 0), FTrace.Minima);
  FCursorMark = Marks(*chart, QStringLiteral("Cursor"), QScatterSeries::MarkerShapeCircle,
                      QColor(255, 160, 0), {});
  all << FCursorMark;

  const TTraceRange range = SharedTraceRange({&FTrace.Points, &other.Points});
  auto* x = new QValueAxis(chart);
  x->setTitleText(FTrace.XTitle());
  x->setRange(0, range.Right);
  auto* y = new QValueAxis(chart);
  y->setTitleText(MovementAxisTitle);
  y->setRange(range.Low, range.High);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* s : all) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  FOverlay->setVisible(false);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The cursor is no series to look up in the legend.
  for (QLegendMarker* marker : chart->legend()->markers(FCursorMark))
    marker->setVisible(false);
}

void TWheelZoom::SetCursorNear(double X)
{
  if (FTrace.Points.isEmpty())
    return;
  const auto it = std::lower_bound(FTrace.Points.cbegin(), FTrace.Points.cend(), X,
                                   [](const QPointF& p, double x) { return p.x() < x; });
  int index = int(it - FTrace.Points.cbegin());
  if (index >= FTrace.Points.size())
    index = int(FTrace.Points.size()) - 1;
  else if (index > 0 && X - FTrace.Points[index - 1].x() < FTrace.Points[index].x() - X)
    --index;
  ShowCursor(index);
}

void TWheelZoom::ShowCursor(int Sample)
{
  FCursor = Sample;
  const QPointF p = FTrace.Points[Sample];
  FCursorMark->replace({p});
  const QString where = FTrace.InSeconds ? QStringLiteral("Time %1 s").arg(p.x(), 0, 'f', 3)
                                         : QStringLiteral("Sample %1").arg(Sample);
  stCursor->setText(QStringLiteral("%1   Movement %2 (meter units)   sample %3 of %4")
                        .arg(where)
                        .arg(p.y(), 0, 'f', 2)
                        .arg(Sample + 1)
                        .arg(FTrace.Points.size()));
}

QString TWheelZoom::CursorText() const
{
  return stCursor->text();
}

bool TWheelZoom::ExportPng(const QString& Path)
{
  return FView->grab().save(Path, "PNG");
}

void TWheelZoom::ExportClick()
{
  TFileDialogOptions options;
  options.Title = QStringLiteral("Export Graph");
  options.Filter = QStringLiteral("PNG image (*.png)");
  options.DefaultSuffix = QStringLiteral("png");
  options.Folder = StartFolder(QString());
  options.FileName = WheelPositionName(FIndex).remove(u' ') + QStringLiteral(".png");
  QString path;
  if (!UserDialogs().SaveFile(this, options, path))
    return;
  RememberFolder(path);
  if (!ExportPng(path))
    UserDialogs().MessageBox(this, WriteFailureMessage(path), windowTitle(), TMsgIcon::Error,
                             TMsgButtons::OK);
}

void TWheelZoom::PrintClick()
{
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(windowTitle());
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    UserDialogs().MessageBox(this, QStringLiteral("The printer could not be started."),
                             windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
    return;
  }
  // The view as shown (zoom, cursor and overlay included), scaled to the page.
  const QRect page = painter.viewport();
  QSizeF size = FView->size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  FView->render(&painter, QRectF(page.topLeft(), size), FView->rect());
  painter.end();
}
