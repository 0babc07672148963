#pragma once
// Notifications a worker thread hands to the UI thread: recorded on the worker, delivered on the
// UI thread in the order they were recorded. One queued call delivers everything recorded before
// it started, so a worker that records often does not flood the UI's queue, and a worker may
// record several (Record) and wake the UI once (Flush). A delivered call may destroy the
// notifier (a handler that disconnects): the rest of that delivery is then dropped and nothing
// of the notifier is touched again.
#include "AsyncCalls.h"
#include "CriticalSection.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>

class TQueuedNotifier {
public:
  TQueuedNotifier() = default;
  // Drops what was not delivered; from another thread it waits for a delivery that is running.
  ~TQueuedNotifier();
  TQueuedNotifier(const TQueuedNotifier&) = delete;
  TQueuedNotifier& operator=(const TQueuedNotifier&) = delete;

  // Any thread.
  void Post(std::function<void()> Call)
  {
    Record(std::move(Call));
    Flush();
  }
  // Any thread: kept for the next delivery (one queued already, or the next Flush or Post).
  void Record(std::function<void()> Call);
  // Any thread: queues a delivery of what was recorded, unless one is queued already.
  void Flush();
  // Drops the calls not delivered yet.
  void Drop();
  int PendingCount() const;

private:
  void Deliver();

  mutable std::mutex FLock;
  std::deque<std::function<void()>> FPending;
  bool FDeliveryQueued = false;
  const std::shared_ptr<std::atomic<bool>> FAlive = std::make_shared<std::atomic<bool>>(true);
  // Last: destroyed first, so a delivery running on the UI thread ends before the rest goes.
  TAsyncCalls FCalls;
};

// A handler that one thread replaces while another reads it: each reader gets a copy.
template <typename THandler> class TSharedHandler {
public:
  explicit TSharedHandler(THandler Handler = {}) : FHandler(std::move(Handler)) {}

  void Set(THandler Handler)
  {
    std::unique_lock lock(FLock);
    FHandler = std::move(Handler);
  }

  THandler Get() const
  {
    std::shared_lock lock(FLock);
    return FHandler;
  }

private:
  mutable TMultiReadExclusiveWriteSynchronizer FLock;
  THandler FHandler;
};
