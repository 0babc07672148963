/*
 * Bounds how long a blocking call on a socket may run: one timer thread for the whole process
 * holds every armed watch, and when a deadline passes it shuts that socket down for reading and
 * writing, so that the waiting call returns, and marks the watch expired. Watch sets the socket
 * and the bound, a scoped TArmed arms the watch for the length of a call, and Refresh pushes the
 * deadline forward. Every field of an entry is read and written under the timer's one mutex, which
 * the thread holds except while it waits.
 */
#include "StatementWatch.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <sys/socket.h>
#include <thread>

using TClock = std::chrono::steady_clock;

struct TStatementWatch::TEntry {
  int Socket = -1;
  int Bound = BoundMs;
  int Depth = 0; // nested arms
  TClock::time_point Deadline;
  bool Expired = false;
};

namespace {

// One timer for every watch of the process: it sleeps until the nearest deadline.
class TWatchTimer {
public:
  static TWatchTimer& Instance()
  {
    // Never destroyed: the timer's thread may still sleep while the process ends.
    static TWatchTimer* timer = new TWatchTimer;
    return *timer;
  }

  std::mutex Mutex;

  // Under Mutex.
  void Armed(const std::shared_ptr<TStatementWatch::TEntry>& Entry)
  {
    FArmed.insert(Entry);
    if (!FRunning) {
      // The thread starts on the first arm and is detached; FRunning keeps it to one thread for
      // the process.
      FRunning = true;
      std::thread([this] { Run(); }).detach();
    }
    // Wakes the thread so that it works out the nearest deadline again, since a new arm may have
    // made it earlier.
    FWake.notify_one();
  }
  void Disarmed(const std::shared_ptr<TStatementWatch::TEntry>& Entry) { FArmed.erase(Entry); }

private:
  void Run()
  {
    std::unique_lock lock(Mutex);
    for (;;) {
      if (FArmed.empty()) {
        FWake.wait(lock);
        continue;
      }
      auto nearest = TClock::time_point::max();
      for (const auto& entry : FArmed)
        nearest = std::min(nearest, entry->Deadline);
      if (TClock::now() < nearest) {
        FWake.wait_until(lock, nearest);
        continue;
      }
      for (auto it = FArmed.begin(); it != FArmed.end();) {
        if ((*it)->Deadline <= TClock::now()) {
          // The call waiting on it returns with a lost connection.
          ::shutdown((*it)->Socket, SHUT_RDWR);
          (*it)->Expired = true;
          // An expired entry leaves the set, so its socket is shut down only once.
          it = FArmed.erase(it);
        } else {
          ++it;
        }
      }
    }
  }

  std::set<std::shared_ptr<TStatementWatch::TEntry>> FArmed;
  std::condition_variable FWake;
  bool FRunning = false;
};

} // namespace

TStatementWatch::TStatementWatch() : FEntry(std::make_shared<TEntry>()) {}

TStatementWatch::~TStatementWatch()
{
  const std::lock_guard lock(TWatchTimer::Instance().Mutex);
  TWatchTimer::Instance().Disarmed(FEntry);
}

void TStatementWatch::Watch(int Socket, int Bound)
{
  const std::lock_guard lock(TWatchTimer::Instance().Mutex);
  FEntry->Socket = Socket;
  FEntry->Bound = Bound;
}

TStatementWatch::TArmed::TArmed(TStatementWatch& Watch) : FWatch(Watch)
{
  TWatchTimer& timer = TWatchTimer::Instance();
  const std::lock_guard lock(timer.Mutex);
  TEntry& entry = *FWatch.FEntry;
  ++entry.Depth;
  // Every arm, a nested one too, restarts the deadline at Bound from now; an expired watch or one
  // without a socket records the deadline but is not armed.
  entry.Deadline = TClock::now() + std::chrono::milliseconds(entry.Bound);
  if (entry.Socket >= 0 && !entry.Expired)
    timer.Armed(FWatch.FEntry);
}

TStatementWatch::TArmed::~TArmed()
{
  TWatchTimer& timer = TWatchTimer::Instance();
  const std::lock_guard lock(timer.Mutex);
  // Only the end of the outermost arm takes the entry off the timer.
  if (--FWatch.FEntry->Depth == 0)
    timer.Disarmed(FWatch.FEntry);
}

void TStatementWatch::Refresh()
{
  const std::lock_guard lock(TWatchTimer::Instance().Mutex);
  // The sleeping thread is not woken: it wakes at the earlier deadline, finds this later one and
  // waits again.
  FEntry->Deadline = TClock::now() + std::chrono::milliseconds(FEntry->Bound);
}

bool TStatementWatch::Expired() const
{
  const std::lock_guard lock(TWatchTimer::Instance().Mutex);
  return FEntry->Expired;
}

int TStatementWatch::Bound() const
{
  const std::lock_guard lock(TWatchTimer::Instance().Mutex);
  return FEntry->Bound;
}
