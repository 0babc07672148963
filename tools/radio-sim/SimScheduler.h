#pragma once
// Timed actions of the simulator's single thread: replies held back by a configured delay, frames
// in flight on the air, the units' own time-outs. Actions due at the same moment run in the
// order they were scheduled.
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <map>
#include <utility>

class TSimScheduler {
public:
  using TClock = std::chrono::steady_clock;

  void After(int Milliseconds, std::function<void()> Action);
  // Runs every action that is due, including ones scheduled by those actions without delay.
  void RunDue();
  // Milliseconds until the next action, or -1 when none is scheduled.
  int MillisecondsToNext() const;

private:
  std::map<std::pair<TClock::time_point, quint64>, std::function<void()>> FActions;
  quint64 FOrder = 0;
};
