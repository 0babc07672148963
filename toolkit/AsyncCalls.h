#pragma once
// Asynchronous calls to the UI thread: any thread posts, the UI thread runs them one by one in
// posting order from its event loop. The calls belong to their poster: destroying it (or
// RemoveQueued) drops the ones that have not run yet, so a call never outlives what it uses.
#include <functional>
#include <memory>

class TAsyncCalls {
public:
  // Needs the application object (it defines the UI thread); may be created on any thread.
  TAsyncCalls();
  // Drops still-queued calls. From another thread, it waits for a call that is running.
  ~TAsyncCalls();
  TAsyncCalls(const TAsyncCalls&) = delete;
  TAsyncCalls& operator=(const TAsyncCalls&) = delete;

  // Any thread. Without an application object the call is dropped (nothing could run it).
  void Post(std::function<void()> Call);
  // Drops the calls that have not run yet.
  void RemoveQueued();
  // Calls posted and not yet run or removed.
  int PendingCount() const;

  struct TShared;

private:
  std::shared_ptr<TShared> FShared;
};
