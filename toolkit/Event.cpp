#include "Event.h"

#include "Exceptions.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace {

// One sleeper of WaitForAny; every event it waits on pokes it when set.
struct TMultiWaiter {
  std::mutex Mutex;
  std::condition_variable Cond;
  bool Poked = false;
};

using TClock = std::chrono::steady_clock;

TClock::time_point DeadlineFor(int TimeoutMs)
{
  return TimeoutMs == TEvent::INFINITE ? TClock::time_point::max()
                                       : TClock::now() + std::chrono::milliseconds(TimeoutMs);
}

} // namespace

struct TEvent::TImpl {
  std::mutex Mutex;
  std::condition_variable Cond;
  bool ManualReset;
  bool Signaled;
  std::vector<TMultiWaiter*> MultiWaiters;
  // Readable while Signaled; -1 until Descriptor is first asked for.
  int Fd = -1;

  // With Mutex held: the state and the descriptor change together.
  void Set()
  {
    if (!Signaled && Fd >= 0) {
      const uint64_t one = 1;
      while (write(Fd, &one, sizeof one) < 0 && errno == EINTR) {
      }
    }
    Signaled = true;
  }
  void Reset()
  {
    if (Signaled && Fd >= 0) {
      uint64_t count = 0;
      while (read(Fd, &count, sizeof count) < 0 && errno == EINTR) {
      }
    }
    Signaled = false;
  }

  // With Mutex held: takes the signal if it is there (an auto-reset event clears itself).
  bool TryTake()
  {
    if (!Signaled)
      return false;
    if (!ManualReset)
      Reset();
    return true;
  }
};

TEvent::TEvent(bool ManualReset, bool InitialState) : FImpl(new TImpl)
{
  FImpl->ManualReset = ManualReset;
  FImpl->Signaled = InitialState;
}

TEvent::~TEvent()
{
  if (FImpl->Fd >= 0)
    close(FImpl->Fd);
  delete FImpl;
}

int TEvent::Descriptor()
{
  std::lock_guard lock(FImpl->Mutex);
  if (FImpl->Fd < 0) {
    FImpl->Fd = eventfd(FImpl->Signaled ? 1 : 0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (FImpl->Fd < 0)
      RaiseLastOSError();
  }
  return FImpl->Fd;
}

void TEvent::SetEvent()
{
  std::lock_guard lock(FImpl->Mutex);
  FImpl->Set();
  if (FImpl->ManualReset)
    FImpl->Cond.notify_all();
  else
    FImpl->Cond.notify_one();
  for (TMultiWaiter* waiter : FImpl->MultiWaiters) {
    std::lock_guard waiterLock(waiter->Mutex);
    waiter->Poked = true;
    waiter->Cond.notify_one();
  }
}

void TEvent::ResetEvent()
{
  std::lock_guard lock(FImpl->Mutex);
  FImpl->Reset();
}

TWaitResult TEvent::WaitFor(int TimeoutMs)
{
  const auto deadline = DeadlineFor(TimeoutMs);
  std::unique_lock lock(FImpl->Mutex);
  // A look without a wait: no sleep, not even an expired one.
  if (TimeoutMs == 0)
    return FImpl->TryTake() ? TWaitResult::wrSignaled : TWaitResult::wrTimeout;
  while (!FImpl->TryTake()) {
    if (deadline == TClock::time_point::max())
      FImpl->Cond.wait(lock);
    else if (FImpl->Cond.wait_until(lock, deadline) == std::cv_status::timeout)
      return FImpl->TryTake() ? TWaitResult::wrSignaled : TWaitResult::wrTimeout;
  }
  return TWaitResult::wrSignaled;
}

int TEvent::WaitForAny(std::span<TEvent* const> Events, int TimeoutMs)
{
  const auto deadline = DeadlineFor(TimeoutMs);
  TMultiWaiter waiter;
  // Registered before the first look, so a setting between a look and the sleep still pokes us.
  for (TEvent* event : Events) {
    std::lock_guard lock(event->FImpl->Mutex);
    event->FImpl->MultiWaiters.push_back(&waiter);
  }
  int result = -1;
  for (;;) {
    for (size_t i = 0; i < Events.size() && result < 0; ++i) {
      std::lock_guard lock(Events[i]->FImpl->Mutex);
      if (Events[i]->FImpl->TryTake())
        result = static_cast<int>(i);
    }
    if (result >= 0)
      break;
    std::unique_lock waiterLock(waiter.Mutex);
    if (!waiter.Poked) {
      if (deadline == TClock::time_point::max())
        waiter.Cond.wait(waiterLock, [&] { return waiter.Poked; });
      else if (!waiter.Cond.wait_until(waiterLock, deadline, [&] { return waiter.Poked; }))
        break;
    }
    waiter.Poked = false;
  }
  // A last look after a time-out: an event set at the very deadline still counts.
  for (size_t i = 0; i < Events.size() && result < 0; ++i) {
    std::lock_guard lock(Events[i]->FImpl->Mutex);
    if (Events[i]->FImpl->TryTake())
      result = static_cast<int>(i);
  }
  for (TEvent* event : Events) {
    std::lock_guard lock(event->FImpl->Mutex);
    auto& list = event->FImpl->MultiWaiters;
    list.erase(std::find(list.begin(), list.end(), &waiter));
  }
  return result;
}
