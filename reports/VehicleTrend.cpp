#include "VehicleTrend.h"

#include "ReportTexts.h"
#include "TrendAxes.h"
#include "WheelChart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QColor DampingColor(0, 64, 128);
const QColor ValueColor(200, 80, 0);
constexpr qint64 DayMs = 24 * 3600 * 1000;
// As many date labels as fit under a quarter of the window or page without crowding.
constexpr int MaxDateTicks = 6;
// A trend marks each test's result with a point up to this many tests.
constexpr int MaxMarkedTests = 200;

QDateTime TestWhen(const TTest& Test)
{
  const QDate date = QDate::fromString(Test.TestDate.trimmed(), QStringLiteral("dd/MM/yyyy"));
  if (!date.isValid())
    return QDateTime();
  const QTime time = QTime::fromString(Test.TestTime.trimmed(), QStringLiteral("HH:mm:ss"));
  return QDateTime(date, time.isValid() ? time : QTime(12, 0));
}

double Shown(const TDAMPRTEST& DataSet, const QString& Shown, const QString& Text)
{
  return Shown == NotAvailableText() ? std::numeric_limits<double>::quiet_NaN()
                                     : DataSet.NumberOrZero(Text);
}

QLineSeries* Line(QChart& Chart, const QString& Name, const QColor& Color, Qt::PenStyle Style)
{
  auto* series = new QLineSeries(&Chart);
  series->setName(Name);
  QPen pen(Color);
  pen.setWidthF(1.8);
  pen.setStyle(Style);
  series->setPen(pen);
  return series;
}

// The stretch of the time axis that belongs to sample I: halfway to each neighbour. The first
// and last reach a fortieth of the whole span beyond their tests, so that their points stand
// clear of the plot's edges.
std::pair<qint64, qint64> BandOf(const TWheelTrend& Trend, int I)
{
  const qint64 edge = std::max(DayMs, (Trend.constLast().When.toMSecsSinceEpoch() -
                                       Trend.constFirst().When.toMSecsSinceEpoch()) /
                                          40);
  const qint64 at = Trend[I].When.toMSecsSinceEpoch();
  const qint64 before = I > 0 ? (at - Trend[I - 1].When.toMSecsSinceEpoch()) / 2 : edge;
  const qint64 after =
      I + 1 < Trend.size() ? (Trend[I + 1].When.toMSecsSinceEpoch() - at) / 2 : edge;
  return {at - before, at + after};
}

// The rating bands: each test's stretch of time shaded in its rating's colour, one area per
// rating word, so that a long history adds points rather than series. Each series goes into the
// chart once it holds all its points: a chart redraws a series for every point added to it.
QList<QAbstractSeries*> RatingBands(QChart& Chart, const TWheelTrend& Trend, double Bottom,
                                    double Top)
{
  QList<QAbstractSeries*> bands;
  std::map<QString, QLineSeries*> outlines;
  for (int i = 0; i < Trend.size(); ++i) {
    const TRatingBox& rating = Trend[i].Rating;
    QLineSeries*& outline = outlines[rating.Text];
    if (!outline) {
      outline = new QLineSeries(&Chart);
      auto* band = new QAreaSeries(outline);
      band->setName(rating.Text);
      QColor colour = QColor::fromRgb(rating.Color);
      colour.setAlpha(45);
      band->setBrush(colour);
      band->setPen(Qt::NoPen);
      bands << band;
    }
    const auto [from, to] = BandOf(Trend, i);
    if (i > 0 && Trend[i - 1].Rating.Text == rating.Text) {
      // The stretch of the test before, of the same rating, reaches on to this one's end.
      const qsizetype last = outline->count();
      outline->replace(last - 2, QPointF(to, Top));
      outline->replace(last - 1, QPointF(to, Bottom));
      continue;
    }
    outline->append(
        {QPointF(from, Bottom), QPointF(from, Top), QPointF(to, Top), QPointF(to, Bottom)});
  }
  for (QAbstractSeries* band : bands)
    Chart.addSeries(band);
  return bands;
}

QScatterSeries* Marks(QChart& Chart, const QColor& Color, qreal Size,
                      QScatterSeries::MarkerShape Shape)
{
  auto* marks = new QScatterSeries(&Chart);
  marks->setMarkerSize(Size);
  marks->setColor(Color);
  marks->setMarkerShape(Shape);
  return marks;
}

// Whether Value extends the current piece of Lines; a new piece starts after a gap.
bool Continue(QChart& Chart, QList<QLineSeries*>& Lines, bool& Open, double Value,
              const QString& Name, const QColor& Color, Qt::PenStyle Style)
{
  if (!std::isfinite(Value)) {
    Open = false;
    return false;
  }
  if (!Open)
    Lines << Line(Chart, Name, Color, Style);
  Open = true;
  return true;
}

} // namespace

std::array<TTrendSample, WheelCountFixed> TrendOfTest(const TDAMPRTEST& Numbers, const TTest& Test)
{
  std::array<TTrendSample, WheelCountFixed> wheels;
  const QDateTime when = TestWhen(Test);
  for (int j = 0; j < WheelCountFixed; ++j) {
    TTrendSample& sample = wheels[size_t(j)];
    sample.When = when;
    sample.Rating = WheelRatingBox(Numbers, Test, j);
    if (!WheelTested(Test, j))
      continue;
    const TWheel wheel = ReportWheel(Test, j);
    sample.DampingRatio = Shown(Numbers, DampingRatioText(Numbers, wheel), wheel.DampingEfficiency);
    if (RatingValueOffered(Test))
      sample.RatingValue = Shown(Numbers, RatingValueText(Numbers, wheel), wheel.RefRating);
  }
  return wheels;
}

void TVehicleTrendBuilder::Add(const TDAMPRTEST& Numbers, const TTest& Test)
{
  const auto wheels = TrendOfTest(Numbers, Test);
  if (!wheels[0].When.isValid())
    return;
  for (int j = 0; j < WheelCountFixed; ++j)
    FTrend[size_t(j)] << wheels[size_t(j)];
}

TVehicleTrend TVehicleTrendBuilder::Take()
{
  for (TWheelTrend& wheel : FTrend)
    std::stable_sort(wheel.begin(), wheel.end(),
                     [](const TTrendSample& a, const TTrendSample& b) { return a.When < b.When; });
  return std::exchange(FTrend, TVehicleTrend());
}

TVehicleTrend VehicleTrend(const TDAMPRTEST& Tests)
{
  TVehicleTrendBuilder builder;
  for (const TTest& test : Tests.Tests)
    builder.Add(Tests, test);
  return builder.Take();
}

void FillTrendChart(QChart& Chart, const TWheelTrend& Trend, const QString& Title)
{
  Chart.setTitle(Title);
  double lowest = std::numeric_limits<double>::quiet_NaN(), highest = lowest;
  for (const TTrendSample& s : Trend)
    for (double v : {s.DampingRatio, s.RatingValue})
      if (std::isfinite(v)) {
        lowest = std::isnan(lowest) ? v : std::min(lowest, v);
        highest = std::isnan(highest) ? v : std::max(highest, v);
      }
  const TPercentRange percent = PercentRange(lowest, highest);

  qint64 from = 0, to = 0;
  if (Trend.isEmpty()) {
    const QDateTime now = QDateTime::currentDateTime();
    from = now.addDays(-1).toMSecsSinceEpoch();
    to = now.addDays(1).toMSecsSinceEpoch();
  } else {
    from = BandOf(Trend, 0).first;
    to = BandOf(Trend, int(Trend.size()) - 1).second;
  }
  auto* x = new QCategoryAxis(&Chart);
  x->setTitleText(QCoreApplication::translate("TVehicleTrend", "Test date"));
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  x->setStartValue(double(from));
  const TDateTicks ticks = DateTicks(QDateTime::fromMSecsSinceEpoch(from),
                                     QDateTime::fromMSecsSinceEpoch(to), MaxDateTicks);
  for (const QDateTime& tick : ticks.Ticks)
    x->append(DateTickLabel(tick, ticks.Format), double(tick.toMSecsSinceEpoch()));
  x->setRange(double(from), double(to));
  // A date label stands centred on its tick, and the last tick may lie at the plot's edge: the
  // chart keeps half the widest label beside the plot so that none is cut.
  const QFontMetrics metrics(x->labelsFont());
  int widest = 0;
  for (const QString& label : x->categoriesLabels())
    widest = std::max(widest, metrics.horizontalAdvance(label));
  QMargins margins = Chart.margins();
  margins.setRight(std::max(margins.right(), widest / 2 + 1));
  Chart.setMargins(margins);
  auto* y = new QValueAxis(&Chart);
  y->setTitleText(QCoreApplication::translate("TVehicleTrend", "Percent (%)"));
  y->setRange(percent.Bottom, percent.Top);
  y->setTickCount(percent.TickCount);
  y->setLabelFormat(QStringLiteral("%.0f"));
  Chart.addAxis(x, Qt::AlignBottom);
  Chart.addAxis(y, Qt::AlignLeft);
  QList<QAbstractSeries*> series = RatingBands(Chart, Trend, percent.Bottom, percent.Top);
  const qsizetype bands = series.size();

  // A line runs through neighbouring results only: a test without one leaves a gap.
  QList<QLineSeries*> damping, value;
  bool dampingOpen = false, valueOpen = false;
  auto* points = Marks(Chart, DampingColor, 7, QScatterSeries::MarkerShapeCircle);
  auto* valuePoints = Marks(Chart, ValueColor, 5, QScatterSeries::MarkerShapeRectangle);
  //: A legend entry.
  const QString dampingName = QCoreApplication::translate("TVehicleTrend", "Damping ratio");
  //: A legend entry.
  const QString valueName = QCoreApplication::translate("TVehicleTrend", "Rating value");
  for (const TTrendSample& s : Trend) {
    const double t = double(s.When.toMSecsSinceEpoch());
    if (Continue(Chart, damping, dampingOpen, s.DampingRatio, dampingName, DampingColor,
                 Qt::SolidLine)) {
      damping.constLast()->append(t, s.DampingRatio);
      points->append(t, s.DampingRatio);
    }
    if (Continue(Chart, value, valueOpen, s.RatingValue, valueName, ValueColor, Qt::DashLine)) {
      value.constLast()->append(t, s.RatingValue);
      valuePoints->append(t, s.RatingValue);
    }
  }
  for (QLineSeries* line : damping + value)
    series << line;
  // Beyond a few hundred tests the marks would merge into a bar that hides the lines.
  if (Trend.size() <= MaxMarkedTests) {
    series << points << valuePoints;
  } else {
    delete points;
    delete valuePoints;
  }
  for (QAbstractSeries* s : series.mid(bands))
    Chart.addSeries(s);
  for (QAbstractSeries* s : series) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  // The legend names the two lines once; the bands' colours are the rating words' own.
  for (QLegendMarker* marker : Chart.legend()->markers())
    marker->setVisible((!damping.isEmpty() && marker->series() == damping.constFirst()) ||
                       (!value.isEmpty() && marker->series() == value.constFirst()));
  Chart.legend()->setAlignment(Qt::AlignBottom);
}

void DrawVehicleTrend(QPainter& Painter, const QRectF& Area, const TVehicleTrend& Trend)
{
  static constexpr std::pair<int, int> cells[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const double gap = Area.width() / 60;
  const QSizeF cell((Area.width() - gap) / 2, (Area.height() - gap) / 2);
  // Laid out as on a screen of this physical size, then scaled onto the device.
  const double dpi = Painter.device() && Painter.device()->logicalDpiX() > 0
                         ? Painter.device()->logicalDpiX()
                         : 96.0;
  const QSizeF layout = cell * (96.0 / dpi);
  for (int j = 0; j < WheelCountFixed; ++j) {
    QGraphicsScene scene;
    auto* chart = new QChart;
    TrimWheelChart(*chart);
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    //: %1 is a wheel position such as Front Left.
    FillTrendChart(
        *chart, Trend[size_t(j)],
        QCoreApplication::translate("TVehicleTrend", "%1 Wheel").arg(WheelPositionName(j)));
    scene.setSceneRect(QRectF(QPointF(0, 0), layout));
    if (QGraphicsLayout* l = chart->layout()) {
      l->invalidate();
      l->activate();
    }
    const auto [row, column] = cells[j];
    const QRectF target(Area.left() + column * (cell.width() + gap),
                        Area.top() + row * (cell.height() + gap), cell.width(), cell.height());
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&Painter, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
    Painter.restore();
  }
}
