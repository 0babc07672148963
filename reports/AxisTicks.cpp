#include "AxisTicks.h"

#include <QObject>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

TAxisTicks RoundTicks(double Low, double High, int MaxTicks)
{
  TAxisTicks ticks;
  if (!std::isfinite(Low) || !std::isfinite(High) || !(High > Low))
    return ticks;
  const int most = std::max(MaxTicks, 2);
  // Texts of the ends ("13.1") are a hair off the multiple they stand for.
  constexpr double Slack = 1e-9;
  const auto count = [&](double Step) {
    return std::floor(High / Step + Slack) - std::ceil(Low / Step - Slack) + 1;
  };
  // The smallest round step from a decade below the rough one up that leaves few enough ticks.
  double power = std::pow(10.0, std::floor(std::log10((High - Low) / most)));
  double step = power;
  for (bool found = false; !found; power *= 10)
    for (double factor : {1.0, 2.0, 5.0})
      if (!found && count(factor * power) <= most) {
        step = factor * power;
        found = true;
      }
  double first = std::ceil(Low / step - Slack) * step;
  if (std::abs(first) < step * Slack)
    first = 0; // no "-0"
  ticks.First = first;
  ticks.Step = step;
  ticks.Decimals = std::max(0, int(-std::floor(std::log10(step) + Slack)));
  return ticks;
}

namespace {

void FollowRange(QValueAxis& Axis, int MaxTicks)
{
  const TAxisTicks ticks = RoundTicks(Axis.min(), Axis.max(), MaxTicks);
  Axis.setTickAnchor(ticks.First);
  Axis.setTickInterval(ticks.Step);
  Axis.setLabelFormat(QStringLiteral("%.%1f").arg(ticks.Decimals));
}

} // namespace

void ApplyRoundTicks(QValueAxis& Axis, int MaxTicks)
{
  Axis.setTickType(QValueAxis::TicksDynamic);
  FollowRange(Axis, MaxTicks);
  QObject::connect(&Axis, &QValueAxis::rangeChanged, &Axis,
                   [&Axis, MaxTicks] { FollowRange(Axis, MaxTicks); });
}
