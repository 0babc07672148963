/*
 * Keeps timed actions ordered by due time and then by an insertion counter, so actions due at the
 * same time run first in, first out. RunDue also runs the actions that due actions schedule with
 * no delay.
 */
#include "SimScheduler.h"

#include <algorithm>

void TSimScheduler::After(int Milliseconds, std::function<void()> Action)
{
  const auto due = TClock::now() + std::chrono::milliseconds(std::max(0, Milliseconds));
  FActions.emplace(std::make_pair(due, FOrder++), std::move(Action));
}

void TSimScheduler::RunDue()
{
  while (!FActions.empty() && FActions.begin()->first.first <= TClock::now()) {
    auto action = std::move(FActions.begin()->second);
    // Erased before running, so an action may add others without disturbing the loop.
    FActions.erase(FActions.begin());
    action();
  }
}

int TSimScheduler::MillisecondsToNext() const
{
  if (FActions.empty())
    return -1;
  const auto wait = FActions.begin()->first.first - TClock::now();
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
  return int(std::clamp<qint64>(ms, 0, 1000));
}
