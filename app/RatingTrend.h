#pragma once
// Whether a wheel got better or worse from one test to the next, judged by its rating words
// alone: GOOD is sound, SOFT and HARD are doubtful, POOR has failed. A move between SOFT and HARD
// is a change but neither better nor worse; a wheel without a rating on either side is not judged.
#include <QString>

enum class TRatingTrend { Better, Worse, Same, Changed, NotJudged };

TRatingTrend RatingTrend(const QString& Before, const QString& After);
// "better", "worse", "no change", "changed", or empty when not judged.
QString RatingTrendText(TRatingTrend Trend);
