#pragma once
// The trend chart's axes as a plot tool draws them: dates ticked on whole days, weeks, months or
// years, on their boundaries, and percentages from 0 to 100 in round steps.
#include <QDateTime>
#include <QList>
#include <QString>

struct TDateTicks {
  QList<QDateTime> Ticks; // local midnights on the step's boundaries, From <= tick <= To
  QString Format;         // how a tick's date is labelled (QLocale's date format)
};

// The finest step of 1 or 2 days, 1 or 2 weeks (from Monday), 1, 2, 3 or 6 months, or 1, 2, 5,
// 10... years whose boundaries between From and To number at most MaxTicks.
TDateTicks DateTicks(const QDateTime& From, const QDateTime& To, int MaxTicks);

// The tick's text in Format.
QString DateTickLabel(const QDateTime& Tick, const QString& Format);

struct TPercentRange {
  double Bottom = 0;
  double Top = 100;
  int TickCount = 6; // every 20 percent
};

// 0 to 100 percent, widened in steps of 20 to take in Lowest and Highest (NaN: none).
TPercentRange PercentRange(double Lowest, double Highest);
