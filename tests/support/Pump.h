#pragma once
// Waiting in tests: runs the UI thread's event loop (so queued calls are delivered) until a
// condition holds or the time is up.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

inline bool PumpUntil(const std::function<bool()>& Done, int TimeoutMs = 10000)
{
  QElapsedTimer timer;
  timer.start();
  while (!Done()) {
    if (timer.elapsed() > TimeoutMs)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  }
  return true;
}

inline void PumpFor(int Ms)
{
  PumpUntil([] { return false; }, Ms);
}
