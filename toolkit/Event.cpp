#include "Event.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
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

  // With Mutex held: takes the signal if it is there (an auto-reset event clears itself).
  bool TryTake()
  {
    if (!Signaled)
      return false;
    if (!ManualReset)
      Signaled = false;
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
  delete FImpl;
}

void TEvent::SetEvent()
{
  std::lock_guard lock(FImpl->Mutex);
  FImpl->Signaled = true;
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
  FImpl->Signaled = false;
}

TWaitResult TEvent::WaitFor(int TimeoutMs)
{
  const auto deadline = DeadlineFor(TimeoutMs);
  std::unique_lock lock(FImpl->Mutex);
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
