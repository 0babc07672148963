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
  // Percentages as the main window shows them; NaN where it shows "N/A".
  double DampingRatio = std::numeric_limits<double>::quiet_NaN();
  double RatingValue = std::numeric_limits<double>::quiet_NaN();
  TRatingBox Rating;
};
using TWheelTrend = QList<TTrendSample>;
using TVehicleTrend = std::array<TWheelTrend, WheelCountFixed>;

// Per wheel, the tests of Tests in which it was tested, oldest first; a test whose date does not
// read as dd/mm/yyyy is left out (it has no place on a time axis).
TVehicleTrend VehicleTrend(const TDAMPRTEST& Tests);

// Fills an empty Chart with one wheel's trend: a band per test shaded in the colour of its rating,
// the damping ratio (solid, with points) and the rating value (dashed), dates along the bottom.
void FillTrendChart(QChart& Chart, const TWheelTrend& Trend, const QString& Title);

// Draws the four wheels' trends in a 2 x 2 grid laid out as the main window lays out its wheels.
void DrawVehicleTrend(QPainter& Painter, const QRectF& Area, const TVehicleTrend& Trend);
