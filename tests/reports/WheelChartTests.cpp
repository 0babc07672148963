// The wheel graph: what its title says, which points it plots, where its rating image sits.
#include "AxisTicks.h"
#include "Evaluation.h"
#include "ReportFixture.h"
#include "ReportImages.h"
#include "TrendAxes.h"
#include "VehicleTrend.h"
#include "WheelChart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

struct TLocaleScope {
  // Sets the default locale for the scope; the destructor sets US English, not whatever was set
  // before, so the tests take that as the default.
  explicit TLocaleScope(const QLocale& Locale) { QLocale::setDefault(Locale); }
  ~TLocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// Records a failure unless the chart has exactly one series, and returns the first as a line
// series, or null when there is none or it is of another type.
QLineSeries* OnlySeries(QChart& Chart)
{
  EXPECT_EQ(Chart.series().size(), 1);
  return Chart.series().isEmpty() ? nullptr : qobject_cast<QLineSeries*>(Chart.series().first());
}

QGraphicsPixmapItem* RatingImageItem(QChart& Chart)
{
  // Searches only the chart's direct child items; a failure is recorded unless exactly one pixmap
  // item is found, and the last one found is returned.
  QGraphicsPixmapItem* found = nullptr;
  int count = 0;
  for (QGraphicsItem* child : Chart.childItems())
    if (auto* item = dynamic_cast<QGraphicsPixmapItem*>(child)) {
      found = item;
      ++count;
    }
  EXPECT_EQ(count, 1);
  return found;
}

} // namespace

TEST(WheelChartTitle, MeasuredWheelLinesFollowDampingAndChassisType)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  TTest& test = dataSet.Tests[0];
  // Wheel 0 of the fixture: name, test time, damping ratio rounded to one decimal, and rating
  // value.
  EXPECT_EQ(WheelChartTitleLines(dataSet, test, 0),
            QStringList({"Front Left Wheel", "Test time: 12/03/2026 10:10:00",
                         "Damping Ratio: 45.7%", "Rating Value: 52.4%"}));
  // A damping efficiency of "0" turns both the damping ratio and the rating value into N/A.
  test.Wheels[1].DampingEfficiency = "0";
  EXPECT_EQ(WheelChartTitleLines(dataSet, test, 1).mid(2),
            QStringList({"Damping Ratio: N/A", "Rating Value: N/A"}));
  // Chassis type "0" drops the rating value line altogether.
  test.ChassisType = "0";
  EXPECT_EQ(
      WheelChartTitleLines(dataSet, test, 2),
      QStringList({"Rear Right Wheel", "Test time: 12/03/2026 10:12:00", "Damping Ratio: 12.5%"}));
}

TEST(WheelChartTitle, UntestedWheelIsNameAndNotAvailable)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  // An untested wheel with no wheel number still gets its position's name.
  SetUntested(dataSet.Tests[0], 3);
  dataSet.Tests[0].Wheels[3].WheelNumber.clear();
  EXPECT_EQ(WheelChartTitleLines(dataSet, dataSet.Tests[0], 3),
            QStringList({"Rear Left Wheel", "N/A"}));
  // A wheel number outside the four positions names the chart's own wheel.
  dataSet.Tests[0].Wheels[3].WheelNumber = "9";
  EXPECT_EQ(WheelChartTitleLines(dataSet, dataSet.Tests[0], 3).value(0), "Rear Left Wheel");
  // A test read with fewer than four wheels draws the missing ones as not tested.
  dataSet.Tests[0].Wheels.resize(2);
  EXPECT_EQ(WheelChartTitleLines(dataSet, dataSet.Tests[0], 2),
            QStringList({"Rear Right Wheel", "N/A"}));
}

TEST(WheelChartTitle, MissingWheelNumberIsFilledOnlyForUntestedWheels)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  TTest& test = dataSet.Tests[0];
  SetUntested(test, 2);
  test.Wheels[2].WheelNumber.clear();
  test.Wheels[0].WheelNumber.clear();
  // The empty number of the untested wheel is filled with its index as text, and true reports the
  // change.
  EXPECT_TRUE(FillMissingWheelNumber(test, 2));
  EXPECT_EQ(test.Wheels[2].WheelNumber, "2");
  EXPECT_FALSE(FillMissingWheelNumber(test, 2)); // already there
  EXPECT_FALSE(FillMissingWheelNumber(test, 0)); // a measured wheel keeps what the meter sent
  EXPECT_TRUE(test.Wheels[0].WheelNumber.isEmpty());
  // An index outside the four wheels changes nothing.
  EXPECT_FALSE(FillMissingWheelNumber(test, 7));
}

TEST(WheelChartFill, PlotsMagMaxMinusEachSampleUnderACommaLocale)
{
  // German uses a comma as decimal separator, yet "12.5" written with a dot must still be read as
  // twelve and a half.
  TLocaleScope german(QLocale(QLocale::German, QLocale::Germany));
  TDAMPRTEST dataSet; // built under the comma locale, as the program would be
  dataSet.Tests.append(MeasuredTest(1));
  TWheel& wheel = dataSet.Tests[0].Wheels[0];
  wheel.MAG = {10.0, 12.5, 7.25};
  wheel.SampleCount = 3;
  wheel.MagMax = "12.5";

  QChart chart;
  FillWheelChart(chart, dataSet, dataSet.Tests[0], 0);
  QLineSeries* series = OnlySeries(chart);
  ASSERT_NE(series, nullptr);
  // Each point is the sample index against MagMax minus the sample: 12.5 - 10 = 2.5, 12.5 - 12.5 =
  // 0, 12.5 - 7.25 = 5.25.
  EXPECT_EQ(series->points(), QList<QPointF>({{0, 2.5}, {1, 0.0}, {2, 5.25}}));
  // The whole trace is inside the axis ranges.
  auto* y = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).value(0));
  ASSERT_NE(y, nullptr);
  EXPECT_LE(y->min(), 0.0);
  EXPECT_GE(y->max(), 5.25);
}

TEST(WheelChartFill, RefillingKeepsOneStyledSeriesAndClearsAnUntestedTrace)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  // The sample count exceeds the stored trace, so the plotted count is clamped to the MAG size.
  dataSet.Tests[0].Wheels[2].SampleCount = 100000; // more than the trace holds
  QChart chart;
  FillWheelChart(chart, dataSet, dataSet.Tests[0], 2);
  EXPECT_EQ(OnlySeries(chart)->count(), dataSet.Tests[0].Wheels[2].MAG.size());
  // Refilling the same chart for another wheel must replace, not add, the series and axes.
  FillWheelChart(chart, dataSet, dataSet.Tests[0], 1);
  QLineSeries* series = OnlySeries(chart);
  ASSERT_NE(series, nullptr);
  EXPECT_EQ(series->name(), "Suspension Movement");
  EXPECT_EQ(series->pen().color(), QColor(0, 64, 128));
  EXPECT_FALSE(series->pointsVisible());
  EXPECT_FALSE(chart.legend()->isVisible());
  ASSERT_EQ(chart.axes().size(), 2);
  const auto* x = chart.axes(Qt::Horizontal).value(0);
  const auto* y = chart.axes(Qt::Vertical).value(0);
  ASSERT_TRUE(x && y);
  // Both axes are kept but hidden.
  EXPECT_FALSE(x->isVisible() || y->isVisible());
  EXPECT_EQ(x->titleText(), "Time (s)");
  EXPECT_EQ(y->titleText(), "Suspension");
  EXPECT_TRUE(chart.title().contains("Front Right Wheel"));

  SetUntested(dataSet.Tests[0], 1);
  FillWheelChart(chart, dataSet, dataSet.Tests[0], 1);
  // Refilled for an untested wheel, the series is emptied and the Not Available image is shown.
  EXPECT_EQ(OnlySeries(chart)->count(), 0);
  QGraphicsPixmapItem* image = RatingImageItem(chart);
  ASSERT_NE(image, nullptr);
  // Compared at the pixmap's own device pixel ratio, so the check holds on any screen density.
  EXPECT_EQ(image->pixmap().toImage(),
            RatingImage(TRatingImage::NotAvailable, image->pixmap().devicePixelRatio()));
}

TEST(WheelChartFill, RatingImageSitsUnstretchedInTheTopRightCornerAndFollowsResize)
{
  const TDAMPRTEST dataSet = ReportDataSet(1); // wheel 0 is rated Good
  QChart chart;
  chart.resize(400, 250);
  FillWheelChart(chart, dataSet, dataSet.Tests[0], 0);
  QGraphicsPixmapItem* image = RatingImageItem(chart);
  ASSERT_NE(image, nullptr);
  // 40 x 40 on the chart, drawn with more device pixels so it stays sharp on dense screens.
  EXPECT_EQ(image->boundingRect().size(), QSizeF(RatingImageSize, RatingImageSize));
  EXPECT_GT(image->pixmap().devicePixelRatio(), 1.0);
  EXPECT_EQ(image->pixmap().toImage(),
            RatingImage(TRatingImage::Good, image->pixmap().devicePixelRatio()));
  // The 40-pixel image sits 5 pixels from the top and right edges: 400 - 40 - 5 = 355.
  EXPECT_EQ(image->pos(), QPointF(400 - 40 - 5, 5));
  chart.resize(300, 200);
  // After resizing to 300 wide it moves to 300 - 40 - 5 = 255.
  EXPECT_EQ(image->pos(), QPointF(300 - 40 - 5, 5));
}

TEST(RatingImages, FiveDistinctOpaqueImagesOfFortyPixels)
{
  QList<QImage> images;
  for (TRatingImage rating : {TRatingImage::Poor, TRatingImage::Soft, TRatingImage::Good,
                              TRatingImage::Hard, TRatingImage::NotAvailable}) {
    const QImage image = RatingImage(rating);
    EXPECT_EQ(image.size(), QSize(40, 40));
    // A pixel near the top centre must be fully opaque.
    EXPECT_EQ(qAlpha(image.pixel(20, 3)), 255) << "the ring is drawn";
    // Images compare by content, so each of the five must differ from all before it.
    EXPECT_FALSE(images.contains(image));
    images << image;
  }
  const QImage logo = VelkorLogoImage();
  EXPECT_EQ(logo.size(), QSize(827, 312));
  // A pixel inside the logo must not be fully transparent.
  EXPECT_GT(qAlpha(logo.pixel(150, 156 - 116)), 0) << "the mark is drawn";
}

TEST(WheelChartImage, ImageShowsTraceTitleAndRatingImage)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  const QSize size = DefaultWheelChartImageSize();
  const QImage image = WheelChartToImage(dataSet, dataSet.Tests[0], 2, size); // rated Poor
  ASSERT_EQ(image.size(), size);
  int seriesPixels = 0, poorPixels = 0;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A colour window around the series pen, which is (0, 64, 128).
      if (c.red() < 60 && c.green() > 30 && c.green() < 100 && c.blue() > 90)
        ++seriesPixels;
      // Reddish pixels counted only in the top right 45 by 45 corner, where the rating image sits.
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60 && x >= size.width() - 45 && y < 45)
        ++poorPixels;
    }
  EXPECT_GT(seriesPixels, 200);
  EXPECT_GT(poorPixels, 50);
}

TEST(VehicleTrend, WheelsInDateOrderWithWhatTheWindowShows)
{
  TDAMPRTEST tests = ReportDataSet(4);
  tests.Tests[0].TestDate = "01/09/2026";
  tests.Tests[1].TestDate = "15/01/2026";
  // A date not in day/month/year form cannot be placed, so this test drops out and each wheel's
  // trend keeps three entries.
  tests.Tests[2].TestDate = "2026-05-01"; // no place on the time axis
  tests.Tests[3].TestDate = "01/05/2026";
  tests.Tests[3].ChassisType = "0";                 // no rating value offered
  tests.Tests[1].Wheels[1].DampingEfficiency = "0"; // shown as N/A
  SetUntested(tests.Tests[0], 2);
  TVehicleTrend trend = VehicleTrend(tests);
  // Sorted by date: test 1 (15 January), test 3 (1 May), test 0 (1 September).
  ASSERT_EQ(trend[0].size(), 3);
  EXPECT_EQ(trend[0][0].When.date(), QDate(2026, 1, 15));
  EXPECT_EQ(trend[0][2].When.date(), QDate(2026, 9, 1));
  // The trend keeps the full damping ratio, not the rounded one shown in titles.
  EXPECT_DOUBLE_EQ(trend[0][0].DampingRatio, 45.678);
  EXPECT_DOUBLE_EQ(trend[0][0].RatingValue, 52.4);
  // trend[0][1] is test 3, whose chassis type 0 leaves no rating value.
  EXPECT_TRUE(std::isnan(trend[0][1].RatingValue)) << "chassis type 0";
  // trend[1][0] is test 1's wheel 1, whose damping efficiency "0" gives no ratio.
  EXPECT_TRUE(std::isnan(trend[1][0].DampingRatio));
  ASSERT_EQ(trend[2].size(), 3) << "an untested wheel keeps its place, without a result";
  // trend[2][2] is test 0's wheel 2, which was set untested.
  EXPECT_TRUE(std::isnan(trend[2][2].DampingRatio));
  EXPECT_EQ(trend[2][2].Rating.Text, "N/A");
  EXPECT_EQ(trend[2][0].Rating.Text, "POOR");

  // Charted: one band per rating word however many tests, and a line that leaves a gap where a
  // test has no result instead of bridging it.
  trend[1][0].DampingRatio = 40;
  trend[1][1].DampingRatio = std::numeric_limits<double>::quiet_NaN();
  trend[1][0].Rating = trend[1][2].Rating = {"GOOD", qRgb(0, 128, 0)};
  trend[1][1].Rating = {"N/A", qRgb(0, 0, 0)};
  QChart chart;
  FillTrendChart(chart, trend[1], "Front Right Wheel");
  QStringList bands;
  int dampingPieces = 0, dampingPoints = 0;
  for (QAbstractSeries* s : chart.series()) {
    if (s->type() == QAbstractSeries::SeriesTypeArea)
      bands << s->name();
    if (s->type() == QAbstractSeries::SeriesTypeLine && s->name() == "Damping ratio") {
      ++dampingPieces;
      dampingPoints += int(static_cast<QLineSeries*>(s)->count());
    }
  }
  // Two rating words, GOOD and N/A, give two bands even though GOOD occurs twice.
  EXPECT_EQ(bands.size(), 2) << bands.join(", ").toStdString();
  // The NaN middle sample splits the line into two one-point pieces.
  EXPECT_EQ(dampingPoints, 2);
  EXPECT_EQ(dampingPieces, 2) << "the N/A between them is a gap";
  const auto* y = static_cast<QValueAxis*>(chart.axes(Qt::Vertical).constFirst());
  EXPECT_EQ(y->min(), 0);
  EXPECT_EQ(y->max(), 100);
  // Zero to a hundred in six ticks is a step of 20.
  EXPECT_EQ(y->tickCount(), 6);
  // Date labels stand on midnights: a test at 08:00 lies right of its day's tick.
  auto* x = static_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).constFirst());
  const QFontMetrics metrics(x->labelsFont());
  for (const QString& label : x->categoriesLabels()) {
    // Each label's end value is a time in milliseconds since the epoch.
    const QDateTime tick = QDateTime::fromMSecsSinceEpoch(qint64(x->endValue(label)));
    EXPECT_EQ(tick.time(), QTime(0, 0)) << label.toStdString();
    // A label centred on a tick at the plot's right edge is not cut by the chart's border.
    EXPECT_GE(chart.margins().right() * 2, metrics.horizontalAdvance(label)) << label.toStdString();
  }
  // The first and last tests' points stand clear of the plot's edges.
  const double first = double(trend[1].constFirst().When.toMSecsSinceEpoch());
  const double last = double(trend[1].constLast().When.toMSecsSinceEpoch());
  // Both ends of the time axis have a padding of at least a fortieth of the span between the first
  // and last tests.
  EXPECT_GE(first - x->min(), (last - first) / 40);
  EXPECT_GE(x->max() - last, (last - first) / 40);
}

TEST(VehicleTrend, ALongHistoryIsDrawnByRunsOfOneRatingAndLinesWithoutMarks)
{
  // Runs of one rating make one stretch of band each; marks stop where they would merge.
  struct TCase {
    int Tests;
    int RunLength;
    int Stretches;
    int Marks; // scatter series
  };
  // For example, six tests alternating each time give six stretches; 201 tests with one rating
  // give one stretch and no marks.
  const TCase cases[] = {{6, 1, 6, 2}, {6, 3, 2, 2}, {200, 50, 4, 2}, {201, 201, 1, 0}};
  for (const TCase& c : cases) {
    TWheelTrend trend;
    for (int i = 0; i < c.Tests; ++i) {
      TTrendSample s;
      s.When = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addDays(i);
      // Damping values cycle through 40, 41 and 42.
      s.DampingRatio = 40 + i % 3;
      // The rating alternates between GOOD and POOR every RunLength tests.
      s.Rating = (i / c.RunLength) % 2 ? TRatingBox{"POOR", qRgb(200, 0, 0)}
                                       : TRatingBox{"GOOD", qRgb(0, 128, 0)};
      trend << s;
    }
    QChart chart;
    FillTrendChart(chart, trend, "Front Left Wheel");
    int stretches = 0, marks = 0;
    for (QAbstractSeries* s : chart.series()) {
      if (s->type() == QAbstractSeries::SeriesTypeArea)
        stretches += int(static_cast<QAreaSeries*>(s)->upperSeries()->count()) / 4;
      marks += s->type() == QAbstractSeries::SeriesTypeScatter;
    }
    EXPECT_EQ(stretches, c.Stretches) << c.Tests << " tests in runs of " << c.RunLength;
    EXPECT_EQ(marks, c.Marks) << c.Tests << " tests";
  }
}

namespace {

QDateTime At(const char* Text)
{
  // Parses a local date and time in "yyyy-MM-dd HH:mm" form.
  return QDateTime::fromString(QLatin1String(Text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

TEST(TrendAxes, DateTicksFallOnWholeDaysWeeksMonthsOrYears)
{
  const struct {
    const char* From;
    const char* To;
    std::vector<const char*> Ticks;
    const char* Format;
  } cases[] = {
      {"2026-10-31 08:00", "2026-11-02 08:00", {"2026-11-01", "2026-11-02"}, "dd/MM/yy"},
      {"2026-11-01 00:00",
       "2026-11-03 12:00",
       {"2026-11-01", "2026-11-02", "2026-11-03"},
       "dd/MM/yy"},
      // Ten days: every second day.
      {"2026-11-01 12:00",
       "2026-11-11 12:00",
       {"2026-11-03", "2026-11-05", "2026-11-07", "2026-11-09", "2026-11-11"},
       "dd/MM/yy"},
      // Five weeks: Mondays.
      {"2026-11-01 12:00",
       "2026-12-06 12:00",
       {"2026-11-02", "2026-11-09", "2026-11-16", "2026-11-23", "2026-11-30"},
       "dd/MM/yy"},
      // Five months: the first of each month, whatever its length.
      {"2026-01-15 12:00",
       "2026-06-15 12:00",
       {"2026-02-01", "2026-03-01", "2026-04-01", "2026-05-01", "2026-06-01"},
       "MMM yyyy"},
      // Two years: quarters.
      {"2025-01-10 12:00",
       "2026-06-20 12:00",
       {"2025-04-01", "2025-07-01", "2025-10-01", "2026-01-01", "2026-04-01"},
       "MMM yyyy"},
      // Years: whole ones, then every second, fifth...
      {"2021-03-01 12:00",
       "2026-11-01 12:00",
       {"2022-01-01", "2023-01-01", "2024-01-01", "2025-01-01", "2026-01-01"},
       "yyyy"},
      {"2019-03-01 12:00",
       "2026-11-01 12:00",
       {"2020-01-01", "2022-01-01", "2024-01-01", "2026-01-01"},
       "yyyy"},
      {"2001-03-01 12:00",
       "2026-11-01 12:00",
       {"2005-01-01", "2010-01-01", "2015-01-01", "2020-01-01", "2025-01-01"},
       "yyyy"},
  };
  for (const auto& c : cases) {
    // At most six ticks over the range from From to To.
    const TDateTicks ticks = DateTicks(At(c.From), At(c.To), 6);
    QStringList got, wanted;
    for (const QDateTime& t : ticks.Ticks)
      got << t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    for (const char* t : c.Ticks)
      wanted << QLatin1String(t) + QStringLiteral(" 00:00");
    EXPECT_EQ(got, wanted) << c.From << " - " << c.To;
    EXPECT_EQ(ticks.Format, QLatin1String(c.Format)) << c.From << " - " << c.To;
  }
  // A range that runs backwards gives no ticks.
  EXPECT_TRUE(DateTicks(At("2026-11-02 00:00"), At("2026-11-01 00:00"), 6).Ticks.isEmpty());
}

TEST(TrendAxes, PercentAxisRunsFromZeroToAHundredInRoundSteps)
{
  const double none = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double Lowest, Highest;
    double Bottom, Top;
    int Ticks;
  } cases[] = {
      {none, none, 0, 100, 6}, {12.5, 94, 0, 100, 6}, {0, 100, 0, 100, 6},
      {10, 103.4, 0, 120, 7},  {-3, 50, -20, 100, 7}, {5, 240.1, 0, 260, 14},
  };
  for (const auto& c : cases) {
    const TPercentRange r = PercentRange(c.Lowest, c.Highest);
    EXPECT_EQ(r.Bottom, c.Bottom) << c.Lowest << " " << c.Highest;
    EXPECT_EQ(r.Top, c.Top) << c.Lowest << " " << c.Highest;
    EXPECT_EQ(r.TickCount, c.Ticks) << c.Lowest << " " << c.Highest;
  }
}

TEST(AxisTicks, RoundStepsOfOneTwoOrFiveTimesAPowerOfTen)
{
  const struct {
    double Low, High;
    int MaxTicks;
    double First, Step;
    int Decimals;
  } cases[] = {
      {-4.9, 66.4, 9, 0, 10, 0},      // the movement axis that read 66.4, 48.6, ...
      {0, 1.0, 11, 0, 0.1, 1},        // a second of samples
      {0, 2.37, 11, 0, 0.5, 1},       // 0.2 would give 12 ticks
      {-1.0, 3.0, 11, -1.0, 0.5, 1},  // zoomed out past the start
      {12.9, 13.1, 5, 12.9, 0.05, 2}, // zoomed far in
      {-0.003, 0.004, 8, -0.003, 0.001, 3},
      {1000, 250000, 6, 50000, 50000, 0},
      {-73.2, -12.5, 7, -70, 10, 0}, // all below zero
      {5, 5, 5, 0, 1, 0},            // no range: a step that draws
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Low << " to " << c.High);
    const TAxisTicks ticks = RoundTicks(c.Low, c.High, c.MaxTicks);
    EXPECT_NEAR(ticks.First, c.First, 1e-9);
    EXPECT_DOUBLE_EQ(ticks.Step, c.Step);
    EXPECT_EQ(ticks.Decimals, c.Decimals);
    // For a real range, First is the first step at or above Low, and the ticks from First to High
    // fit MaxTicks: 0 to 2.37 in steps of 0.5 gives int(4.74) + 1 = 5 ticks.
    if (c.High > c.Low) {
      EXPECT_GE(ticks.First, c.Low - 1e-9);
      EXPECT_LT(ticks.First - ticks.Step, c.Low);
      EXPECT_LE(int((c.High - ticks.First) / ticks.Step + 1e-9) + 1, c.MaxTicks);
    }
  }
}

TEST(AxisTicks, AnAxisKeepsRoundTicksWhenItsRangeChanges)
{
  QValueAxis axis;
  axis.setRange(-4.9, 66.4);
  // Switches the axis to dynamic ticks whose interval, anchor and label format come from the round
  // steps for its current range.
  ApplyRoundTicks(axis, 9);
  EXPECT_EQ(axis.tickType(), QValueAxis::TicksDynamic);
  EXPECT_DOUBLE_EQ(axis.tickInterval(), 10);
  // Decimals 0 become the format "%.0f".
  EXPECT_EQ(axis.labelFormat(), "%.0f");
  // Only the range changes, yet the interval, anchor and format follow it without another call.
  axis.setRange(12.9, 13.1);
  EXPECT_DOUBLE_EQ(axis.tickInterval(), 0.05);
  EXPECT_NEAR(axis.tickAnchor(), 12.9, 1e-9);
  EXPECT_EQ(axis.labelFormat(), "%.2f");
}
