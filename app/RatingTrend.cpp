#include "RatingTrend.h"

namespace {

// 2 sound, 1 doubtful, 0 failed, -1 no rating.
int Soundness(const QString& Word)
{
  if (Word == QLatin1String("GOOD"))
    return 2;
  if (Word == QLatin1String("SOFT") || Word == QLatin1String("HARD"))
    return 1;
  if (Word == QLatin1String("POOR"))
    return 0;
  return -1;
}

} // namespace

TRatingTrend RatingTrend(const QString& Before, const QString& After)
{
  const int before = Soundness(Before);
  const int after = Soundness(After);
  if (before < 0 || after < 0)
    return TRatingTrend::NotJudged;
  if (after > before)
    return TRatingTrend::Better;
  if (after < before)
    return TRatingTrend::Worse;
  return Before == After ? TRatingTrend::Same : TRatingTrend::Changed;
}

QString RatingTrendText(TRatingTrend Trend)
{
  switch (Trend) {
  case TRatingTrend::Better:
    return QStringLiteral("better");
  case TRatingTrend::Worse:
    return QStringLiteral("worse");
  case TRatingTrend::Same:
    return QStringLiteral("no change");
  case TRatingTrend::Changed:
    return QStringLiteral("changed");
  case TRatingTrend::NotJudged:
    break;
  }
  return QString();
}
