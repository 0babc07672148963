#include "MessagePumpWait.h"

#include "BackgroundWorker.h"
#include "ScopeGuard.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace {

// Pumped waits under way on the UI thread: a wait's event loop may run another one.
int PumpDepth = 0;

// The watcher of the pumped waits at Depth, made once and kept for every later wait there.
TBackgroundWorker<>& Watcher(int Depth)
{
  static std::vector<std::unique_ptr<TBackgroundWorker<>>> watchers;
  if (watchers.empty())
    qAddPostRoutine([] { watchers.clear(); }); // their threads end with the application
  while (int(watchers.size()) <= Depth)
    watchers.push_back(std::make_unique<TBackgroundWorker<>>());
  return *watchers[Depth];
}

} // namespace

bool IsUiThread()
{
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread();
}

int WaitForAnyProcessingMessages(std::span<TEvent* const> Events, int TimeoutMs,
                                 bool ProcessMessages)
{
  if (!ProcessMessages || !IsUiThread())
    return TEvent::WaitForAny(Events, TimeoutMs);
  if (const int ready = TEvent::WaitForAny(Events, 0); ready >= 0)
    return ready;
  if (TimeoutMs == 0) {
    QCoreApplication::processEvents();
    return TEvent::WaitForAny(Events, 0);
  }

  // The UI thread runs its event loop; a watcher sleeps on the events and ends that loop when
  // one is set. The events are taken by the watcher alone, so none is lost to the loop ending
  // by time-out at the same moment.
  const auto start = std::chrono::steady_clock::now();
  TEvent stop(false, false);
  std::vector<TEvent*> watched(Events.begin(), Events.end());
  watched.push_back(&stop);
  const int stopIndex = static_cast<int>(Events.size());
  std::atomic<int> result{-1};
  QEventLoop loop;
  bool timedOut = false;
  TBackgroundWorker<>& watcher = Watcher(PumpDepth);
  ++PumpDepth;
  const TScopeExit leave([] { --PumpDepth; });
  // The job is waited for before this returns, so it may use what lives here.
  watcher.Run(
      [&watched, &result, stopIndex](TNoResources&) {
        const int index = TEvent::WaitForAny(watched, TEvent::INFINITE);
        if (index != stopIndex)
          result.store(index);
        return index != stopIndex;
      },
      [&loop](bool Set) {
        if (Set)
          loop.quit();
      },
      nullptr);
  QTimer timer;
  if (TimeoutMs != TEvent::INFINITE) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
      timedOut = true;
      loop.quit();
    });
    timer.start(TimeoutMs);
  }
  loop.exec();
  if (result.load() < 0 && !timedOut) {
    // The loop would not run (the application is quitting): sleep out the rest instead.
    int left = TEvent::INFINITE;
    if (TimeoutMs != TEvent::INFINITE) {
      const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
      left = spent >= TimeoutMs ? 0 : TimeoutMs - static_cast<int>(spent);
    }
    watcher.WaitIdle(left);
  }
  stop.SetEvent();
  watcher.WaitIdle(TEvent::INFINITE);
  watcher.Cancel(); // a quit still queued is dropped
  return result.load();
}

void TPumpedCriticalSection::Enter(bool ProcessMessages)
{
  if (!ProcessMessages || !IsUiThread()) {
    FSection.Enter();
    return;
  }
  TEvent* left[] = {&FLeft};
  while (!FSection.TryEnter())
    WaitForAnyProcessingMessages(left, TEvent::INFINITE, true);
}

void TPumpedCriticalSection::Leave()
{
  FSection.Leave();
  FLeft.SetEvent();
}
