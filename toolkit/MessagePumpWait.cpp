#include "MessagePumpWait.h"

#include "AsyncCalls.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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
  TEvent done(true, false);
  std::vector<TEvent*> watched(Events.begin(), Events.end());
  watched.push_back(&stop);
  const int stopIndex = static_cast<int>(Events.size());
  std::atomic<int> result{-1};
  QEventLoop loop;
  bool timedOut = false;
  TAsyncCalls calls; // destroyed before the loop: a quit still queued is dropped
  std::thread watcher([&] {
    const int index = TEvent::WaitForAny(watched, TEvent::INFINITE);
    if (index != stopIndex) {
      result.store(index);
      calls.Post([&loop] { loop.quit(); });
    }
    done.SetEvent();
  });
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
    done.WaitFor(left);
  }
  stop.SetEvent();
  watcher.join();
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
