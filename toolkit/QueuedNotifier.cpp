#include "QueuedNotifier.h"

#include <utility>

TQueuedNotifier::~TQueuedNotifier()
{
  FAlive->store(false);
}

void TQueuedNotifier::Record(std::function<void()> Call)
{
  std::lock_guard lock(FLock);
  FPending.push_back(std::move(Call));
}

void TQueuedNotifier::Flush()
{
  {
    std::lock_guard lock(FLock);
    if (FPending.empty() || std::exchange(FDeliveryQueued, true))
      return;
  }
  FCalls.Post([this] { Deliver(); });
}

void TQueuedNotifier::Drop()
{
  std::lock_guard lock(FLock);
  FPending.clear();
}

int TQueuedNotifier::PendingCount() const
{
  std::lock_guard lock(FLock);
  return static_cast<int>(FPending.size());
}

// UI thread. Only what was recorded when it started: calls recorded meanwhile queue a delivery
// of their own, so a busy worker cannot keep the UI thread here.
void TQueuedNotifier::Deliver()
{
  const std::shared_ptr<std::atomic<bool>> alive = FAlive;
  size_t count;
  {
    std::lock_guard lock(FLock);
    FDeliveryQueued = false;
    count = FPending.size();
  }
  for (; count > 0; --count) {
    std::function<void()> call;
    {
      std::lock_guard lock(FLock);
      if (FPending.empty())
        return;
      call = std::move(FPending.front());
      FPending.pop_front();
    }
    call();
    if (!alive->load())
      return;
  }
}
