#include "WheelChart.h"

#include "Evaluation.h"
#include "ReportImages.h"
#include "ReportTexts.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QValueAxis>
#include <cmath>

namespace {

constexpr int ImageItemKey = 0x5743; // marks the rating image among the chart's child items
constexpr qreal ImageInset = 5;
constexpr qreal HighDensityRatio = 4;
constexpr double VerticalHeadroom = 0.06; // of the trace's height, on each side
const QColor SeriesColor(0, 64, 128);

// The position of the wheel's own WheelNumber, or its index when that is missing or out of range
// (an index outside the four names must not pick a name at random).
QString PositionTitle(const TWheel& Wheel, int Index)
{
  bool ok = false;
  const int number = Wheel.WheelNumber.trimmed().toInt(&ok);
  //: %1 is a wheel position such as Front Left.
  return QCoreApplication::translate("TWheelChart", "%1 Wheel")
      .arg(WheelPositionName(ok && number >= 0 && number < WheelCountFixed ? number : Index));
}

QGraphicsPixmapItem* RatingImageItem(QChart& Chart)
{
  for (QGraphicsItem* child : Chart.childItems())
    if (child->data(ImageItemKey).toBool())
      return static_cast<QGraphicsPixmapItem*>(child);
  auto* item = new QGraphicsPixmapItem(&Chart);
  item->setData(ImageItemKey, true);
  // Behind the series and the title, in front of the chart's background.
  item->setZValue(-0.5);
  QObject::connect(&Chart, &QChart::geometryChanged, &Chart, [&Chart, item] {
    item->setPos(Chart.size().width() - RatingImageSize - ImageInset, ImageInset);
  });
  return item;
}

void SetChartImage(QChart& Chart, TRatingImage Rating)
{
  QGraphicsPixmapItem* item = RatingImageItem(Chart);
  // Drawn at a high density: the chart is shown on any screen and rendered into print and images.
  item->setPixmap(QPixmap::fromImage(RatingImage(Rating, HighDensityRatio)));
  item->setTransformationMode(Qt::SmoothTransformation);
  item->setPos(Chart.size().width() - RatingImageSize - ImageInset, ImageInset);
}

QLineSeries* SeriesOf(QChart& Chart)
{
  for (QAbstractSeries* series : Chart.series())
    if (auto* line = qobject_cast<QLineSeries*>(series))
      return line;
  auto* series = new QLineSeries(&Chart);
  series->setName(QCoreApplication::translate("TWheelChart", "Suspension Movement"));
  QPen pen(SeriesColor);
  pen.setWidthF(1.5);
  series->setPen(pen);
  series->setPointsVisible(false);
  series->setPointLabelsVisible(false);
  Chart.addSeries(series);
  auto* x = new QValueAxis(&Chart);
  auto* y = new QValueAxis(&Chart);
  x->setTitleText(QCoreApplication::translate("TWheelChart", "Time (s)"));
  y->setTitleText(QCoreApplication::translate("TWheelChart", "Suspension"));
  Chart.addAxis(x, Qt::AlignBottom);
  Chart.addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  x->setVisible(false);
  y->setVisible(false);
  Chart.legend()->setVisible(false);
  return series;
}

void SetRange(QAbstractAxis* Axis, double Low, double High)
{
  if (!(High > Low)) { // a flat or empty trace still gets a drawable range
    Low -= 1;
    High += 1;
  }
  Axis->setRange(Low, High);
}

} // namespace

QString TWheelTrace::XTitle() const
{
  return InSeconds ? QCoreApplication::translate("TWheelChart", "Time (s)")
                   : QCoreApplication::translate("TWheelChart", "Sample");
}

QString MovementAxisTitle()
{
  return QCoreApplication::translate("TWheelChart", "Movement (meter units)");
}

QString WheelGraphDescription(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const QString position = WheelPositionName(Index);
  const QString rating = WheelRatingBox(DataSet, Test, Index).Text;
  // The wheel comes first, up to the first ", ": the large graph names it its own way.
  if (Index < 0 || Index >= Test.Wheels.size() || Index >= WheelCountFixed ||
      Test.WheelPresent[size_t(Index)] == 0)
    //: %1 is a wheel position such as Front Left, %2 the rating word. Keep ", " after the wheel.
    return QCoreApplication::translate("TWheelChart", "%1 Wheel, rating %2").arg(position, rating);
  const TWheel& wheel = Test.Wheels[Index];
  if (!RatingValueOffered(Test))
    //: %1 is a wheel position, %2 the rating word, %3 the damping ratio. Keep ", " after the wheel.
    return QCoreApplication::translate("TWheelChart", "%1 Wheel, rating %2, damping ratio %3")
        .arg(position, rating, DampingRatioText(DataSet, wheel));
  //: %1 is a wheel position, %2 the rating word, %3 the damping ratio, %4 the rating value. Keep
  //: ", " after the wheel.
  return QCoreApplication::translate("TWheelChart",
                                     "%1 Wheel, rating %2, damping ratio %3, rating value %4")
      .arg(position, rating, DampingRatioText(DataSet, wheel), RatingValueText(DataSet, wheel));
}

QStringList WheelChartTitleLines(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const TWheel wheel = ReportWheel(Test, Index);
  QStringList lines{PositionTitle(wheel, Index)};
  if (wheel.Version == "0") {
    //: A wheel not tested.
    lines << QCoreApplication::translate("TWheelChart", "N/A");
    return lines;
  }
  //: %1 %2 are the test's date and time as the meter sent them.
  lines << QCoreApplication::translate("TWheelChart", "Test time: %1 %2")
               .arg(wheel.TestDate, wheel.TestTime);
  lines << QCoreApplication::translate("TWheelChart", "Damping Ratio: %1")
               .arg(DampingRatioText(DataSet, wheel));
  if (RatingValueOffered(Test))
    lines << QCoreApplication::translate("TWheelChart", "Rating Value: %1")
                 .arg(RatingValueText(DataSet, wheel));
  return lines;
}

bool FillMissingWheelNumber(TTest& Test, int Index)
{
  if (Index < 0 || Index >= Test.Wheels.size())
    return false;
  TWheel& wheel = Test.Wheels[Index];
  if (wheel.Version != "0" || !wheel.WheelNumber.isEmpty())
    return false;
  wheel.WheelNumber = QString::number(Index);
  return true;
}

QList<QPointF> WheelTracePoints(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const TWheel wheel = ReportWheel(Test, Index);
  QList<QPointF> points;
  if (wheel.Version != "0") {
    const double magMax = DataSet.NumberOrZero(wheel.MagMax);
    // SampleCount and MAG agree in a sound data set; never read past either.
    const qsizetype count = qMin<qsizetype>(qMax(wheel.SampleCount, 0), wheel.MAG.size());
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
      points.append(QPointF(double(i), magMax - wheel.MAG[i]));
  }
  return points;
}

TTraceRange SharedTraceRange(std::initializer_list<const QList<QPointF>*> Traces)
{
  double low = 0, high = 1, right = 0;
  bool first = true;
  for (const QList<QPointF>* points : Traces)
    for (const QPointF& p : *points) {
      low = first ? p.y() : qMin(low, p.y());
      high = first ? p.y() : qMax(high, p.y());
      right = qMax(right, p.x());
      first = false;
    }
  const double pad = high > low ? (high - low) * 0.08 : 1;
  return {low - pad, high + pad, right > 0 ? right : 1};
}

TWheelTrace WheelTrace(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  TWheelTrace trace;
  trace.Points = WheelTracePoints(DataSet, Test, Index);
  if (trace.Points.isEmpty())
    return trace;
  const TWheel wheel = ReportWheel(Test, Index);
  double rate = 0;
  trace.InSeconds =
      DataSet.ParseNumber(wheel.SamplingRate, rate) && rate > 0 && std::isfinite(rate);
  const double scale = trace.InSeconds ? 1.0 / rate : 1.0;
  for (QPointF& p : trace.Points)
    p.setX(p.x() * scale);
  const double magMax = DataSet.NumberOrZero(wheel.MagMax);
  // Only the entries the counts call valid, and only those inside the samples.
  auto peaks = [&](const std::array<TPeak, PeakCountMax>& Peaks, const QString& Count) {
    QList<QPointF> out;
    const int valid = int(qBound(0.0, DataSet.NumberOrZero(Count), double(PeakCountMax)));
    for (int k = 0; k < valid; ++k)
      if (Peaks[size_t(k)].Idx >= 0 && Peaks[size_t(k)].Idx < trace.Points.size())
        out << QPointF(Peaks[size_t(k)].Idx * scale, magMax - Peaks[size_t(k)].M);
    return out;
  };
  trace.Maxima = peaks(wheel.Maxima, wheel.NoMx);
  trace.Minima = peaks(wheel.Minima, wheel.NoMn);
  return trace;
}

void FillWheelChart(QChart& Chart, const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const TWheel wheel = ReportWheel(Test, Index);
  SetChartImage(Chart, WheelChartImage(DataSet, wheel));

  // The title is rich text: field texts are escaped so they show as typed.
  QStringList lines = WheelChartTitleLines(DataSet, Test, Index);
  for (QString& line : lines)
    line = line.toHtmlEscaped();
  Chart.setTitle(lines.join("<br>"));

  QLineSeries* series = SeriesOf(Chart);
  const QList<QPointF> points = WheelTracePoints(DataSet, Test, Index);
  series->replace(points);

  double low = 0, high = 0;
  if (!points.isEmpty()) {
    low = high = points.first().y();
    for (const QPointF& p : points) {
      low = qMin(low, p.y());
      high = qMax(high, p.y());
    }
  }
  const QList<QAbstractAxis*> xs = Chart.axes(Qt::Horizontal, series);
  const QList<QAbstractAxis*> ys = Chart.axes(Qt::Vertical, series);
  if (!xs.isEmpty())
    SetRange(xs.first(), 0, points.isEmpty() ? 0 : double(points.size() - 1));
  // Headroom above and below: no peak or trough runs along the chart's border.
  const double pad = (high - low) * VerticalHeadroom;
  if (!ys.isEmpty())
    SetRange(ys.first(), low - pad, high + pad);
}

void TrimWheelChart(QChart& Chart)
{
  Chart.setDropShadowEnabled(false);
  Chart.setBackgroundRoundness(0);
  Chart.setMargins(QMargins(2, 2, 2, 2));
  if (QGraphicsLayout* layout = Chart.layout())
    layout->setContentsMargins(0, 0, 0, 0);
}

TWheelChartPainter::TWheelChartPainter() : FScene(std::make_unique<QGraphicsScene>())
{
  FChart = new QChart;
  TrimWheelChart(*FChart);
  FScene->addItem(FChart);
}

TWheelChartPainter::~TWheelChartPainter() = default;

void TWheelChartPainter::Draw(QPainter& Painter, const QRectF& Target, const TDAMPRTEST& DataSet,
                              const TTest& Test, int Index)
{
  if (Target.width() <= 0 || Target.height() <= 0)
    return;
  // Lay the chart out as a screen would show a chart of this physical size.
  constexpr double ScreenDpi = 96.0;
  const QPaintDevice* device = Painter.device();
  const double dpiX = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : ScreenDpi;
  const double dpiY = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : ScreenDpi;
  const QSizeF layoutSize(Target.width() * ScreenDpi / dpiX, Target.height() * ScreenDpi / dpiY);

  FChart->setGeometry(QRectF(QPointF(0, 0), layoutSize));
  FillWheelChart(*FChart, DataSet, Test, Index);
  FScene->setSceneRect(QRectF(QPointF(0, 0), layoutSize));
  // Off screen nothing runs the chart's deferred layout: title and plot area must be placed now.
  if (QGraphicsLayout* layout = FChart->layout()) {
    layout->invalidate();
    layout->activate();
  }

  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  FScene->render(&Painter, Target, FScene->sceneRect(), Qt::IgnoreAspectRatio);
  Painter.restore();
}

QImage WheelChartToImage(const TDAMPRTEST& DataSet, const TTest& Test, int Index, const QSize& Size)
{
  QImage image(Size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  TWheelChartPainter chart;
  chart.Draw(painter, QRectF(QPointF(0, 0), QSizeF(Size)), DataSet, Test, Index);
  return image;
}

QSize DefaultWheelChartImageSize()
{
  return QSize(340, 220);
}
