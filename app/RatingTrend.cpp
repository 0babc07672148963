#include "RatingTrend.h"

#include <QCoreApplication>
#include <QLocale>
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
    //: A wheel's verdict from one test to the next.
    return QCoreApplication::translate("TRatingTrend", "better");
  case TRatingTrend::Worse:
    //: A wheel's verdict from one test to the next.
    return QCoreApplication::translate("TRatingTrend", "worse");
  case TRatingTrend::Same:
    //: A wheel's verdict from one test to the next.
    return QCoreApplication::translate("TRatingTrend", "no change");
  case TRatingTrend::Changed:
    //: A wheel's verdict: the rating changed between SOFT and HARD, neither better nor worse.
    return QCoreApplication::translate("TRatingTrend", "changed");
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
  verdict.Figure = RatingValuePoints ? QCoreApplication::translate("TRatingTrend", "rating value")
                   : DampingRatioPoints
                       ? QCoreApplication::translate("TRatingTrend", "damping ratio")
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
  const QString number =
      (shown > 0 ? QLocale().positiveSign() : QString()) + QLocale().toString(shown, 'f', 1);
  //: A change in percentage points; %1 is the number with its sign.
  return QCoreApplication::translate("TRatingTrend", "%1 points").arg(number);
}

QString WheelVerdictText(const TWheelVerdict& Verdict)
{
  const QString trend = RatingTrendText(Verdict.Trend);
  if (trend.isEmpty() || Verdict.Figure.isEmpty())
    //: %1 is the verdict (better, worse...), decided by the rating words.
    return Verdict.Trend == TRatingTrend::NotJudged
               ? trend
               : QCoreApplication::translate("TRatingTrend", "%1: rating").arg(trend);
  //: %1 is the verdict (better, worse...), %2 the figure that decided it, %3 its change.
  return QCoreApplication::translate("TRatingTrend", "%1: %2 %3")
      .arg(trend, Verdict.Figure, PointsText(Verdict.Points));
}
