/*
 * Works out the trend chart's axes: date ticks on calendar boundaries and a percentage range.
 * DateTicks tries each step in Steps from finest to coarsest, then ever larger year steps, and
 * keeps the first whose boundaries between From and To number at most MaxTicks. Boundaries lists
 * those local midnights, starting from FirstBoundary, which rounds a date up to the step.
 * PercentRange widens 0 to 100 in 20s.
 */
#include "TrendAxes.h"

#include <QLocale>
#include <cmath>

namespace {

enum class TUnit { Day, Month, Year };

struct TStep {
  TUnit Unit;
  int Count; // days (a week is 7), months or years
  const char* Format;
};

// Julian day 0 was a Monday, so a multiple of 7 days is a week's boundary.
constexpr TStep Steps[] = {
    {TUnit::Day, 1, "dd/MM/yy"},   {TUnit::Day, 2, "dd/MM/yy"},   {TUnit::Day, 7, "dd/MM/yy"},
    {TUnit::Day, 14, "dd/MM/yy"},  {TUnit::Month, 1, "MMM yyyy"}, {TUnit::Month, 2, "MMM yyyy"},
    {TUnit::Month, 3, "MMM yyyy"}, {TUnit::Month, 6, "MMM yyyy"},
};

// The first boundary of Step on or after Date.
QDate FirstBoundary(const QDate& Date, TUnit Unit, int Count)
{
  switch (Unit) {
  case TUnit::Day: {
    const qint64 day = Date.toJulianDay();
    // Keeps the remainder non-negative for any sign of the Julian day; e.g. day 10 with Count 7
    // leaves 3, so the boundary is day 14.
    const qint64 rest = ((day % Count) + Count) % Count;
    return QDate::fromJulianDay(rest == 0 ? day : day + Count - rest);
  }
  case TUnit::Month: {
    // Months are counted from year 0, and a date past the 1st rounds up. E.g. 15 Mar 2023 with
    // Count 3 gives 24279, already a multiple of 3, which is 1 Apr 2023.
    int months = Date.year() * 12 + Date.month() - 1;
    if (Date.day() != 1)
      ++months;
    months = (months + Count - 1) / Count * Count;
    return QDate(months / 12, months % 12 + 1, 1);
  }
  case TUnit::Year: {
    int year = Date.day() == 1 && Date.month() == 1 ? Date.year() : Date.year() + 1;
    year = (year + Count - 1) / Count * Count;
    return QDate(year, 1, 1);
  }
  }
  return Date;
}

QDate Next(const QDate& Date, TUnit Unit, int Count)
{
  return Unit == TUnit::Day     ? Date.addDays(Count)
         : Unit == TUnit::Month ? Date.addMonths(Count)
                                : Date.addYears(Count);
}

// The boundaries of a step between From and To; stops counting past Limit.
QList<QDateTime> Boundaries(const QDateTime& From, const QDateTime& To, TUnit Unit, int Count,
                            int Limit)
{
  QList<QDateTime> ticks;
  QDate date = FirstBoundary(From.date(), Unit, Count);
  if (QDateTime(date, QTime(0, 0)) < From) // From lies after midnight on a boundary day
    date = Next(date, Unit, Count);
  // Stops at Limit + 1 ticks, which is enough for the caller to reject the step without listing a
  // long span.
  for (; QDateTime(date, QTime(0, 0)) <= To && ticks.size() <= Limit;
       date = Next(date, Unit, Count))
    ticks << QDateTime(date, QTime(0, 0));
  return ticks;
}

} // namespace

TDateTicks DateTicks(const QDateTime& From, const QDateTime& To, int MaxTicks)
{
  if (!From.isValid() || !To.isValid() || To < From || MaxTicks < 1)
    return {};
  // Steps run finest first, so the first step that fits is the finest.
  for (const TStep& step : Steps) {
    QList<QDateTime> ticks = Boundaries(From, To, step.Unit, step.Count, MaxTicks);
    if (ticks.size() <= MaxTicks)
      return {std::move(ticks), QLatin1String(step.Format)};
  }
  // Years: 1, 2, 5, 10, 20, 50...
  for (int years = 1;; years *= 10)
    for (const int factor : {1, 2, 5}) {
      QList<QDateTime> ticks = Boundaries(From, To, TUnit::Year, years * factor, MaxTicks);
      if (ticks.size() <= MaxTicks)
        return {std::move(ticks), QStringLiteral("yyyy")};
    }
}

QString DateTickLabel(const QDateTime& Tick, const QString& Format)
{
  return QLocale().toString(Tick.date(), Format);
}

TPercentRange PercentRange(double Lowest, double Highest)
{
  constexpr double step = 20;
  TPercentRange range;
  // A NaN or infinite bound leaves its default side at 0 or 100.
  if (std::isfinite(Lowest) && Lowest < range.Bottom)
    range.Bottom = std::floor(Lowest / step) * step;
  if (std::isfinite(Highest) && Highest > range.Top)
    range.Top = std::ceil(Highest / step) * step;
  // E.g. Lowest -5 and Highest 130 give a Bottom of -20, a Top of 140 and a TickCount of 9.
  range.TickCount = int(std::lround((range.Top - range.Bottom) / step)) + 1;
  return range;
}
