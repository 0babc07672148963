#pragma once
// The worker-thread base: created suspended, started with Start; Execute runs on the new thread.
// Stopping is cooperative: Terminate sets an atomic flag that Execute tests (derived threads also
// wake their own wait). An exception that ends Execute is captured and handed to the on-terminate
// step, which runs once on the UI thread after Execute has returned.
#include "AsyncCalls.h"
#include "Exceptions.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TThread {
public:
  TThread();
  // Derived classes stop and wait for the thread in their own destructor (Execute uses their
  // members); this one only makes sure and drops the thread's still-queued calls.
  virtual ~TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;

  void Start();
  void Terminate() { FTerminated.store(true); }
  bool Terminated() const { return FTerminated.load(); }
  bool Finished() const { return FFinished.load(); }
  // Waits until Execute has returned. On the UI thread it also runs the on-terminate step if
  // the event loop has not run it yet, so the step is never lost by a quick destruction.
  void WaitFor();

  // Runs on the UI thread after Execute ends; set before Start.
  void SetOnTerminate(std::function<void()> Handler) { FOnTerminate = std::move(Handler); }
  // The usual on-terminate step: show the captured exception, if any, with the application's
  // standard exception display.
  void ShowExceptionOnTerminate();
  // A copy of the exception that ended Execute, or null.
  std::shared_ptr<const Exception> CapturedException() const;

protected:
  virtual void Execute() = 0;
  // Queues Call to the UI thread; dropped if this thread object is destroyed before it runs.
  void Queue(std::function<void()> Call) { FCalls.Post(std::move(Call)); }
  void RemoveQueuedCalls() { FCalls.RemoveQueued(); }
  int QueuedCallCount() const { return FCalls.PendingCount(); }

private:
  void Run();
  void DoTerminate();

  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFinished{false};
  std::thread FThread;
  std::function<void()> FOnTerminate;
  mutable std::mutex FStateMutex;
  std::shared_ptr<const Exception> FCapturedException;
  bool FOnTerminateDone = false;
  TAsyncCalls FCalls;
  TAsyncCalls FTerminateCall;
};
