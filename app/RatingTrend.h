#pragma once
// Whether a wheel got better or worse from one test to the next, judged by its rating words
// alone: GOOD is sound, SOFT and HARD are doubtful, POOR has failed. A move between SOFT and HARD
// is a change but neither better nor worse; a wheel without a rating on either side is not judged.
#include <QString>
#include <optional>

enum class TRatingTrend { Better, Worse, Same, Changed, NotJudged };

TRatingTrend RatingTrend(const QString& Before, const QString& After);
// "better", "worse", "no change", "changed", or empty when not judged.
QString RatingTrendText(TRatingTrend Trend);

// A rating or damping figure must move by more than this many percentage points to count as
// better or worse; smaller moves are within what one test to the next scatters.
inline constexpr double VerdictThresholdPoints = 5.0;

// What a wheel's verdict rests on: its rating words first; where they are no better or worse,
// the change of its rating value (of its damping ratio where the test offers no rating value)
// in percentage points, a rise beyond the threshold better, a fall beyond it worse.
struct TWheelVerdict {
  TRatingTrend Trend = TRatingTrend::NotJudged;
  QString Figure;               // "rating value", "damping ratio", or empty when words decided
  std::optional<double> Points; // the change of that figure
};
TWheelVerdict WheelVerdict(const QString& BeforeWord, const QString& AfterWord,
                           std::optional<double> RatingValuePoints,
                           std::optional<double> DampingRatioPoints);
// "better: rating value +28.0 points", "no change: rating value +1.0 points", "worse: rating".
QString WheelVerdictText(const TWheelVerdict& Verdict);
// "+28.0 points", or "-" without a number.
QString PointsText(std::optional<double> Points);
