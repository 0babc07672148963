#pragma once
// A vehicle's tests over time, wheel by wheel: the damping ratio and the rating value of each test
// and the rating the meter gave it, so that a worn shock absorber shows as a trend before it
// fails. Charted in the History window and on the printed report's history page.
#include "Damprtest.h"
#include "Evaluation.h"

#include <QDateTime>
#include <QList>
#include <array>
#include <limits>

class QChart;
class QPainter;
class QRectF;

struct TTrendSample {
  QDateTime When;
  // Percentages as the main window shows them; NaN where it shows "N/A", and for a wheel that
  // was not tested (its rating then "N/A" too), so the line leaves a gap there.
  double DampingRatio = std::numeric_limits<double>::quiet_NaN();
  double RatingValue = std::numeric_limits<double>::quiet_NaN();
  TRatingBox Rating;
};
using TWheelTrend = QList<TTrendSample>;
using TVehicleTrend = std::array<TWheelTrend, WheelCountFixed>;

// One test's sample of each wheel; When is invalid when its date does not read as dd/mm/yyyy.
// Numbers converts the texts (its decimal point rule); only Test's values are read, never its
// samples.
std::array<TTrendSample, WheelCountFixed> TrendOfTest(const TDAMPRTEST& Numbers, const TTest& Test);

// Gathers tests one at a time into a trend, so that a long history is never held whole.
class TVehicleTrendBuilder {
public:
  // A test whose date does not read has no place on a time axis and is left out.
  void Add(const TDAMPRTEST& Numbers, const TTest& Test);
  // Per wheel, oldest first.
  TVehicleTrend Take();

private:
  TVehicleTrend FTrend;
};

// The trend of every test of Tests.
TVehicleTrend VehicleTrend(const TDAMPRTEST& Tests);

// Fills an empty Chart with one wheel's trend: a band per test shaded in the colour of its rating,
// the damping ratio (solid, with points) and the rating value (dashed), dates along the bottom.
void FillTrendChart(QChart& Chart, const TWheelTrend& Trend, const QString& Title);

// Draws the four wheels' trends in a 2 x 2 grid laid out as the main window lays out its wheels.
void DrawVehicleTrend(QPainter& Painter, const QRectF& Area, const TVehicleTrend& Trend);
