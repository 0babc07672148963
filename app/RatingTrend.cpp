#include "RatingTrend.h"

#include <cmath>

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

TWheelVerdict WheelVerdict(const QString& BeforeWord, const QString& AfterWord,
                           std::optional<double> RatingValuePoints,
                           std::optional<double> DampingRatioPoints)
{
  TWheelVerdict verdict;
  verdict.Trend = RatingTrend(BeforeWord, AfterWord);
  if (verdict.Trend != TRatingTrend::Same && verdict.Trend != TRatingTrend::Changed)
    return verdict;
  verdict.Figure = RatingValuePoints    ? QStringLiteral("rating value")
                   : DampingRatioPoints ? QStringLiteral("damping ratio")
                                        : QString();
  verdict.Points = RatingValuePoints ? RatingValuePoints : DampingRatioPoints;
  if (!verdict.Points)
    return verdict;
  if (*verdict.Points > VerdictThresholdPoints)
    verdict.Trend = TRatingTrend::Better;
  else if (*verdict.Points < -VerdictThresholdPoints)
    verdict.Trend = TRatingTrend::Worse;
  return verdict;
}

QString PointsText(std::optional<double> Points)
{
  if (!Points || !std::isfinite(*Points))
    return QStringLiteral("-");
  // A change that rounds to nothing has no sign.
  const double shown = std::abs(*Points) < 0.05 ? 0.0 : *Points;
  return (shown > 0 ? QStringLiteral("+") : QString()) + QString::number(shown, 'f', 1) +
         QStringLiteral(" points");
}

QString WheelVerdictText(const TWheelVerdict& Verdict)
{
  const QString trend = RatingTrendText(Verdict.Trend);
  if (trend.isEmpty() || Verdict.Figure.isEmpty())
    return Verdict.Trend == TRatingTrend::NotJudged ? trend : trend + QStringLiteral(": rating");
  return QStringLiteral("%1: %2 %3").arg(trend, Verdict.Figure, PointsText(Verdict.Points));
}
