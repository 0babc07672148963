#include "AsyncCalls.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <deque>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>

// The calls wait in our own locked queues; a poster's thread only adds to them and pokes an
// eventfd that the UI thread's event loop watches. No Qt object is made or touched off the UI
// thread, so every hand-over between threads goes through our locks.
struct TAsyncCalls::TShared {
  std::mutex QueueMutex;
  std::deque<std::function<void()>> Queue;
  bool Alive = true;
  // Held while a call runs, so a poster destroyed on another thread waits for it to finish.
  std::recursive_mutex RunMutex;

  void RunOldest()
  {
    std::lock_guard run(RunMutex);
    std::function<void()> call;
    {
      std::lock_guard lock(QueueMutex);
      if (!Alive || Queue.empty())
        return;
      call = std::move(Queue.front());
      Queue.pop_front();
    }
    call();
  }
};

namespace {

bool OnUiThread()
{
  const QCoreApplication* app = QCoreApplication::instance();
  return app && app->thread() == QThread::currentThread();
}

// One per process: one entry per posted call, in posting order across all posters.
class TUiCallDispatcher {
public:
  static TUiCallDispatcher& Instance()
  {
    static TUiCallDispatcher dispatcher;
    return dispatcher;
  }

  // Makes sure the UI thread watches the eventfd (again, if the application was replaced).
  void RequestWatching()
  {
    if (OnUiThread())
      EnsureWatching();
    else if (QCoreApplication* app = QCoreApplication::instance();
             app && !FWatching.load() && !FWatchRequested.exchange(true))
      QMetaObject::invokeMethod(
          app, [this] { EnsureWatching(); }, Qt::QueuedConnection);
  }

  void Post(std::shared_ptr<TAsyncCalls::TShared> Poster)
  {
    RequestWatching();
    {
      std::lock_guard lock(FMutex);
      FEntries.push_back(std::move(Poster));
    }
    const uint64_t one = 1;
    while (write(FFd, &one, sizeof one) < 0 && errno == EINTR) {
    }
  }

private:
  TUiCallDispatcher() : FFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

  void EnsureWatching()
  {
    if (FNotifier || FFd < 0)
      return;
    FNotifier = new QSocketNotifier(FFd, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(FNotifier, &QSocketNotifier::activated, [this] { RunPending(); });
    FWatching.store(true);
  }

  void RunPending()
  {
    uint64_t count;
    while (read(FFd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    // Only what is there now: later posts poke the eventfd again, and a call that runs a nested
    // event loop lets those run inside it, still in order.
    size_t n;
    {
      std::lock_guard lock(FMutex);
      n = FEntries.size();
    }
    for (; n > 0; --n) {
      std::shared_ptr<TAsyncCalls::TShared> poster;
      {
        std::lock_guard lock(FMutex);
        if (FEntries.empty())
          return;
        poster = std::move(FEntries.front());
        FEntries.pop_front();
      }
      poster->RunOldest();
    }
  }

  int FFd;
  QPointer<QSocketNotifier> FNotifier; // UI thread only
  std::atomic<bool> FWatching{false};
  // Asked of the UI thread when a worker posts first (rare: posters are made on the UI thread).
  std::atomic<bool> FWatchRequested{false};
  std::mutex FMutex;
  std::deque<std::shared_ptr<TAsyncCalls::TShared>> FEntries;
};

} // namespace

TAsyncCalls::TAsyncCalls() : FShared(std::make_shared<TShared>())
{
  TUiCallDispatcher::Instance().RequestWatching();
}

TAsyncCalls::~TAsyncCalls()
{
  std::lock_guard run(FShared->RunMutex);
  std::lock_guard lock(FShared->QueueMutex);
  FShared->Alive = false;
  FShared->Queue.clear();
}

void TAsyncCalls::Post(std::function<void()> Call)
{
  if (!QCoreApplication::instance())
    return;
  {
    std::lock_guard lock(FShared->QueueMutex);
    FShared->Queue.push_back(std::move(Call));
  }
  TUiCallDispatcher::Instance().Post(FShared);
}

void TAsyncCalls::RemoveQueued()
{
  std::lock_guard lock(FShared->QueueMutex);
  FShared->Queue.clear();
}

int TAsyncCalls::PendingCount() const
{
  std::lock_guard lock(FShared->QueueMutex);
  return static_cast<int>(FShared->Queue.size());
}
