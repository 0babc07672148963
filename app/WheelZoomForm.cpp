#include "WheelZoomForm.h"

#include "Accessibility.h"
#include "AccessibleRoles.h"
#include "AxisTicks.h"
#include "Evaluation.h"
#include "FileDialogFilter.h"
#include "FileHistory.h"
#include "UserDialogs.h"

#include <QAccessible>
#include <QChart>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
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

// The legend's texts of the peaks and troughs, as the translations know them.
[[maybe_unused]] const char* const MarkLegends[] = {
    QT_TRANSLATE_NOOP("TWheelZoom", "Peaks (minima in the data file)"),
    QT_TRANSLATE_NOOP("TWheelZoom", "Troughs (maxima in the data file)")};

// As many round ticks as the window's axes have room for.
constexpr int TimeTicks = 11;
constexpr int MovementTicks = 9;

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

// The index of the point of Points (sorted by x) nearest to X; -1 when there is none.
int NearestIndex(const QList<QPointF>& Points, double X)
{
  if (Points.isEmpty())
    return -1;
  const auto it = std::lower_bound(Points.cbegin(), Points.cend(), X,
                                   [](const QPointF& p, double x) { return p.x() < x; });
  int index = int(it - Points.cbegin());
  if (index >= Points.size())
    return int(Points.size()) - 1;
  if (index > 0 && X - Points[index - 1].x() < Points[index].x() - X)
    --index;
  return index;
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
  KeepWithinData();
}

void TZoomChartView::Scroll(qreal Dx, qreal Dy)
{
  chart()->scroll(Dx, Dy);
  KeepWithinData();
}

void TZoomChartView::KeepWithinData()
{
  if (FData.isNull())
    return;
  for (QAbstractAxis* a : chart()->axes()) {
    auto* axis = qobject_cast<QValueAxis*>(a);
    if (!axis)
      continue;
    const bool across = axis->orientation() == Qt::Horizontal;
    const double low = across ? FData.left() : FData.top();
    const double high = across ? FData.right() : FData.bottom();
    double min = axis->min(), max = axis->max();
    const double span = max - min;
    if (span >= high - low) {
      min = low;
      max = high;
    } else if (min < low) {
      min = low;
      max = low + span;
    } else if (max > high) {
      max = high;
      min = high - span;
    }
    if (min != axis->min() || max != axis->max())
      axis->setRange(min, max);
  }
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
    Scroll(-delta.x(), delta.y());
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
      Scroll(-area.width() / 10, 0);
    break;
  case Qt::Key_Right:
    if (shift)
      emit StepCursor(1);
    else
      Scroll(area.width() / 10, 0);
    break;
  case Qt::Key_Up:
    Scroll(0, area.height() / 10);
    break;
  case Qt::Key_Down:
    Scroll(0, -area.height() / 10);
    break;
  default:
    QChartView::keyPressEvent(Event);
    return;
  }
  Event->accept();
}

// ---- the window --------------------------------------------------------------------------------

TWheelZoom::TWheelZoom(const TDAMPRTEST& DataSet, const TTest& Test, int Index, QWidget* Parent)
    : QDialog(Parent), FIndex(Index), FOtherWheel(AxlePartnerWheel(Index))
{
  setObjectName(QStringLiteral("WheelZoom"));
  //: %1 is a wheel position such as Front Left, %2 the test's number, %3 %4 its date and time.
  setWindowTitle(tr("%1 Wheel - Test #%2, %3 %4")
                     .arg(WheelPositionName(Index), QString::number(Test.TestNumber), Test.TestDate,
                          Test.TestTime));
  FView = new TZoomChartView(new QChart, this);
  FView->setObjectName(QStringLiteral("chartZoom"));
  FView->setRenderHint(QPainter::Antialiasing);
  FView->setFocusPolicy(Qt::StrongFocus);
  // One graphic to a screen reader, as the main window's graphs are, not a scroll area's parts.
  SetAccessibleRole(FView, QAccessible::Graphic);
  FDocumentName =
      SafeFileBaseName({Test.VehicleRegistration.trimmed(),
                        QStringLiteral("Test %1").arg(Test.TestNumber), WheelPositionName(Index)});
  BuildChart(DataSet, Test);
  CreateControls(DataSet, Test);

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
  stCursor->setText(FTrace.Points.isEmpty() ? tr("This wheel was not tested.")
                                            : tr("Point at the curve to read it."));
  FView->setFocus();
}

// The readout, the help and status lines, the overlay switch and the buttons, laid out below the
// graph, with what a screen reader says of each.
void TWheelZoom::CreateControls(const TDAMPRTEST& DataSet, const TTest& Test)
{
  stCursor = new QLabel(this);
  stCursor->setObjectName(QStringLiteral("stCursor"));
  stCursor->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* help =
      new QLabel(tr("Zoom: mouse wheel or +/-   Pan: drag or arrow keys   Whole graph: Home   "
                    "Cursor: point at the curve or Shift+Left/Right"),
                 this);
  help->setEnabled(false);
  stZoomStatus = new QLabel(this);
  stZoomStatus->setObjectName(QStringLiteral("stZoomStatus"));
  stZoomStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

  //: %1 is a wheel position such as front right, in lower case.
  chkOverlay = new QCheckBox(
      tr("&Show the %1 wheel of the same axle").arg(WheelPositionName(FOtherWheel).toLower()),
      this);
  chkOverlay->setObjectName(QStringLiteral("chkOverlay"));
  chkOverlay->setEnabled(FOverlay && FOverlay->count() > 0);
  connect(chkOverlay, &QCheckBox::toggled, this, [this](bool On) {
    if (FOverlay)
      FOverlay->setVisible(On);
    if (FCursor >= 0)
      ShowCursor(FCursor); // the reading gains or loses the other wheel
  });
  auto* reset = new QPushButton(tr("&Whole graph"), this);
  connect(reset, &QPushButton::clicked, this, [this] { FView->chart()->zoomReset(); });
  auto* print = new QPushButton(tr("&Print..."), this);
  print->setObjectName(QStringLiteral("bbZoomPrint"));
  connect(print, &QPushButton::clicked, this, &TWheelZoom::PrintClick);
  auto* exportPng = new QPushButton(tr("&Export PNG..."), this);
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
  layout->addWidget(stZoomStatus);
  layout->addLayout(row);
  SetAccessibleTexts({
      {FView,
       //: %1 is a wheel position such as Front Left, %2 what the graph shows.
       tr("%1 Wheel graph, large: %2")
           .arg(WheelPositionName(FIndex),
                WheelGraphDescription(DataSet, Test, FIndex).section(QStringLiteral(", "), 1)),
       tr("Mouse wheel or plus and minus zoom, drag or arrow keys pan, Home shows the whole "
          "graph, Shift with Left or Right moves the cursor")},
      {chkOverlay, chkOverlay->text().remove(u'&'),
       tr("Draw the other wheel's trace dashed on the same axes")},
      {reset, tr("Whole graph"), tr("Show the whole trace again")},
      {print, tr("Print"), tr("Print the graph as it is shown")},
      {exportPng, tr("Export PNG"), tr("Write the graph as shown into a PNG image")},
      {buttons->button(QDialogButtonBox::Close), tr("Close"), tr("Close this window")},
  });
  stCursor->setAccessibleName(tr("Cursor reading"));
  stCursor->setAccessibleDescription(
      tr("The time and the wheel's movement where the cursor stands"));
  stZoomStatus->setAccessibleName(tr("Status"));
  stZoomStatus->setAccessibleDescription(tr("Where the graph was last written"));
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
  //: A legend entry; %1 is a wheel position such as Front Right.
  FOverlay->setName(tr("%1 (same axle)").arg(WheelPositionName(FOtherWheel)));
  QPen overlayPen(OverlayColor);
  overlayPen.setWidthF(1.3);
  overlayPen.setStyle(Qt::DashLine);
  FOverlay->setPen(overlayPen);
  FOverlay->replace(other.Points);
  FOtherPoints = other.Points;
  chart->addSeries(FOverlay);
  QList<QAbstractSeries*> all{trace, FOverlay};
  // The trace is drawn upside down (MagMax - MAG): the data file's minima are the peaks of the
  // picture and its maxima the troughs.
  all << Marks(*chart, tr(PeaksLegend.toUtf8().constData()), QScatterSeries::MarkerShapeTriangle,
               QColor(200, 0, 0), FTrace.Minima);
  all << Marks(*chart, tr(TroughsLegend.toUtf8().constData()), QScatterSeries::MarkerShapeRectangle,
               QColor(0, 140, 0), FTrace.Maxima);
  FCursorMark =
      Marks(*chart, tr("Cursor"), QScatterSeries::MarkerShapeCircle, QColor(255, 160, 0), {});
  all << FCursorMark;

  const TTraceRange range = SharedTraceRange({&FTrace.Points, &other.Points});
  auto* x = new QValueAxis(chart);
  x->setTitleText(FTrace.XTitle());
  x->setRange(0, range.Right);
  ApplyRoundTicks(*x, TimeTicks);
  auto* y = new QValueAxis(chart);
  y->setTitleText(MovementAxisTitle());
  y->setRange(range.Low, range.High);
  ApplyRoundTicks(*y, MovementTicks);
  FView->SetDataBounds(QRectF(QPointF(0, range.Low), QPointF(range.Right, range.High)));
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
  if (const int index = NearestIndex(FTrace.Points, X); index >= 0)
    ShowCursor(index);
}

void TWheelZoom::ShowCursor(int Sample)
{
  FCursor = Sample;
  const QPointF p = FTrace.Points[Sample];
  FCursorMark->replace({p});
  const QLocale locale;
  //: The cursor's place on the time axis; %1 is in seconds.
  const QString where = FTrace.InSeconds ? tr("Time %1 s").arg(locale.toString(p.x(), 'f', 3))
                                         //: The cursor's place on the sample axis.
                                         : tr("Sample %1").arg(Sample);
  //: %1 is the time or sample, %2 the movement, %3 the sample's number, %4 how many there are.
  QString text = tr("%1   Movement %2 (meter units)   sample %3 of %4")
                     .arg(where, locale.toString(p.y(), 'f', 2), QString::number(Sample + 1),
                          QString::number(FTrace.Points.size()));
  if (FOverlay->isVisible())
    if (const int other = NearestIndex(FOtherPoints, p.x()); other >= 0)
      //: The other wheel's movement: %1 is its position, %2 the movement.
      text += tr("   %1 %2")
                  .arg(WheelPositionName(FOtherWheel),
                       locale.toString(FOtherPoints[other].y(), 'f', 2));
  stCursor->setText(text);
  // A screen reader on the graph hears the reading as the cursor moves: Qt announces a changed
  // description itself.
  FView->setAccessibleDescription(text);
}

QString TWheelZoom::CursorText() const
{
  return stCursor->text();
}

QString TWheelZoom::StatusText() const
{
  return stZoomStatus->text();
}

bool TWheelZoom::ExportPng(const QString& Path)
{
  // The cursor is a reading aid on screen, not part of the picture.
  const bool cursor = FCursorMark->isVisible();
  FCursorMark->setVisible(false);
  const bool written = FView->grab().save(Path, "PNG");
  FCursorMark->setVisible(cursor);
  if (written)
    //: %1 is the file's path.
    stZoomStatus->setText(tr("Exported to %1").arg(QDir::toNativeSeparators(Path)));
  return written;
}

void TWheelZoom::ExportClick()
{
  TFileDialogOptions options;
  options.Title = tr("Export Graph");
  //: File dialog filter: keep the pattern in brackets.
  options.Filter = tr("PNG image (*.png)");
  options.DefaultSuffix = QStringLiteral("png");
  options.Folder = StartFolder(QString());
  options.FileName = FDocumentName + QStringLiteral(".png");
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
  // The print dialog offers the document name as the file name of a PDF.
  printer.setDocName(FDocumentName);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted)
    return;
  QPainter painter;
  if (!painter.begin(&printer)) {
    UserDialogs().MessageBox(this, tr("The printer could not be started."), windowTitle(),
                             TMsgIcon::Error, TMsgButtons::OK);
    return;
  }
  // The view as shown (zoom, cursor and overlay included), scaled to the page.
  const QRect page = painter.viewport();
  QSizeF size = FView->size();
  size.scale(page.size(), Qt::KeepAspectRatio);
  FView->render(&painter, QRectF(page.topLeft(), size), FView->rect());
  painter.end();
}
