#include "VehicleTrend.h"

#include "ReportTexts.h"
#include "WheelChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const QColor DampingColor(0, 64, 128);
const QColor ValueColor(200, 80, 0);
constexpr qint64 DayMs = 24 * 3600 * 1000;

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
  return Shown == QLatin1String("N/A") ? std::numeric_limits<double>::quiet_NaN()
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
  Chart.addSeries(series);
  return series;
}

// The stretch of the time axis that belongs to sample I: halfway to each neighbour.
std::pair<qint64, qint64> BandOf(const TWheelTrend& Trend, int I)
{
  const qint64 at = Trend[I].When.toMSecsSinceEpoch();
  const qint64 before = I > 0 ? (at - Trend[I - 1].When.toMSecsSinceEpoch()) / 2 : DayMs;
  const qint64 after =
      I + 1 < Trend.size() ? (Trend[I + 1].When.toMSecsSinceEpoch() - at) / 2 : DayMs;
  return {at - before, at + after};
}

} // namespace

TVehicleTrend VehicleTrend(const TDAMPRTEST& Tests)
{
  TVehicleTrend trend;
  for (const TTest& test : Tests.Tests) {
    const QDateTime when = TestWhen(test);
    if (!when.isValid())
      continue;
    for (int j = 0; j < WheelCountFixed; ++j) {
      if (!WheelTested(test, j))
        continue;
      const TWheel wheel = ReportWheel(test, j);
      TTrendSample sample;
      sample.When = when;
      sample.Rating = WheelRatingBox(Tests, test, j);
      sample.DampingRatio = Shown(Tests, DampingRatioText(Tests, wheel), wheel.DampingEfficiency);
      if (RatingValueOffered(test))
        sample.RatingValue = Shown(Tests, RatingValueText(Tests, wheel), wheel.RefRating);
      trend[size_t(j)] << sample;
    }
  }
  for (TWheelTrend& wheel : trend)
    std::stable_sort(wheel.begin(), wheel.end(),
                     [](const TTrendSample& a, const TTrendSample& b) { return a.When < b.When; });
  return trend;
}

void FillTrendChart(QChart& Chart, const TWheelTrend& Trend, const QString& Title)
{
  Chart.setTitle(Title);
  double top = 100;
  for (const TTrendSample& s : Trend)
    for (double v : {s.DampingRatio, s.RatingValue})
      if (std::isfinite(v))
        top = std::max(top, v * 1.1);

  auto* x = new QDateTimeAxis(&Chart);
  x->setFormat(QStringLiteral("dd/MM/yy"));
  x->setTitleText(QStringLiteral("Test date"));
  x->setTickCount(qBound(2, int(Trend.size()), 6));
  auto* y = new QValueAxis(&Chart);
  y->setTitleText(QStringLiteral("Percent (%)"));
  y->setRange(0, top);
  Chart.addAxis(x, Qt::AlignBottom);
  Chart.addAxis(y, Qt::AlignLeft);
  QList<QAbstractSeries*> series;

  // The rating bands: each test's stretch of time in its rating's colour.
  for (int i = 0; i < Trend.size(); ++i) {
    const auto [from, to] = BandOf(Trend, i);
    auto* upper = new QLineSeries(&Chart);
    upper->append({QPointF(from, top), QPointF(to, top)});
    auto* band = new QAreaSeries(upper);
    band->setName(Trend[i].Rating.Text);
    QColor colour = QColor::fromRgb(Trend[i].Rating.Color);
    colour.setAlpha(45);
    band->setBrush(colour);
    band->setPen(Qt::NoPen);
    Chart.addSeries(band);
    series << band;
  }
  QLineSeries* damping = Line(Chart, QStringLiteral("Damping ratio"), DampingColor, Qt::SolidLine);
  QLineSeries* value = Line(Chart, QStringLiteral("Rating value"), ValueColor, Qt::DashLine);
  auto* points = new QScatterSeries(&Chart);
  points->setName(QStringLiteral("Tests"));
  points->setMarkerSize(7);
  points->setColor(DampingColor);
  Chart.addSeries(points);
  for (const TTrendSample& s : Trend) {
    const double t = double(s.When.toMSecsSinceEpoch());
    if (std::isfinite(s.DampingRatio)) {
      damping->append(t, s.DampingRatio);
      points->append(t, s.DampingRatio);
    }
    if (std::isfinite(s.RatingValue))
      value->append(t, s.RatingValue);
  }
  series << damping << value << points;
  for (QAbstractSeries* s : series) {
    s->attachAxis(x);
    s->attachAxis(y);
  }
  if (Trend.isEmpty()) {
    const QDateTime now = QDateTime::currentDateTime();
    x->setRange(now.addDays(-1), now.addDays(1));
  } else {
    x->setRange(QDateTime::fromMSecsSinceEpoch(BandOf(Trend, 0).first),
                QDateTime::fromMSecsSinceEpoch(BandOf(Trend, int(Trend.size()) - 1).second));
  }
  // The legend names the two lines; the bands' colours are the rating words' own.
  for (QLegendMarker* marker : Chart.legend()->markers())
    marker->setVisible(marker->series() == damping || marker->series() == value);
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
    FillTrendChart(*chart, Trend[size_t(j)], WheelPositionName(j) + QStringLiteral(" Wheel"));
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
