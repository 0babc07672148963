#pragma once
// A thread of its own that runs jobs one after another, in the order they were given, so that
// neither a database that does not answer nor a slow service ever holds up the UI thread. The
// thread owns its resources (an archive connection, a keyring job): they are made on it when it
// starts and destroyed on it when it ends, as Qt SQL and the keyring want. Results and failures
// reach the owner's thread through a TQueuedNotifier, in the order the jobs ran.
//
// Destroying the worker is safe at any moment: jobs not started and results not delivered are
// dropped, and the thread is waited for at most StopWaitMs. A thread stuck in a job beyond that
// (a server that stopped answering) is left to end on its own; it holds nothing of the owner's,
// so a job must capture what it uses by value, never the owner. What is delivered may use the
// owner: it never runs once the owner's worker is gone.
#include "Exceptions.h"
#include "QueuedNotifier.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class TWorkerThread {
public:
  // How long destruction waits for a job that is still running.
  static constexpr int DefaultStopWaitMs = 10000;

  ~TWorkerThread();
  TWorkerThread(const TWorkerThread&) = delete;
  TWorkerThread& operator=(const TWorkerThread&) = delete;

  // From a job, on its worker's thread: Call runs on the owner's thread after what was delivered
  // before, unless the job was cancelled or the owner is gone by then.
  static void Deliver(std::function<void()> Call);
  // Owner's thread: drops the jobs not started, the results not delivered and whatever the
  // running job delivers from now on.
  void Cancel();
  // Drops the jobs not started; the running one still delivers.
  void DropWaiting();
  // Whether a job runs or waits.
  bool Busy() const;
  // Sleeps until no job runs or waits (TEvent::INFINITE: no limit); false on time-out.
  bool WaitIdle(int TimeoutMs);
  // Lets the waiting jobs run, then ends the thread, waiting at most TimeoutMs for it. False
  // when it is still in a job then: what waits behind it and what it delivers are dropped, and
  // it is left to end on its own. Either way later jobs are ignored.
  bool Stop(int TimeoutMs);

  struct TShared;

protected:
  using TTask = std::function<void(void* Resources)>;
  using TFailure = std::function<void(const Exception& Failure)>;
  // OnFailure runs on the owner's thread for a job that threw (empty: the application's standard
  // exception display).
  TWorkerThread(std::function<std::shared_ptr<void>()> MakeResources, int StopWaitMs,
                TFailure OnFailure);
  void PostTask(TTask Task);
  void SetIdleTask(int PeriodMs, TTask Task);

private:
  std::shared_ptr<TShared> FShared;
  int FStopWaitMs;
  // Last: destroyed first, after the thread was told that the owner is gone.
  TQueuedNotifier FNotifier;
};

// The resources of a worker that needs none.
struct TNoResources {};

template <class TResources = TNoResources> class TBackgroundWorker : public TWorkerThread {
public:
  // Runs on the worker's thread with its resources.
  using TJob = std::function<void(TResources& Resources)>;

  explicit TBackgroundWorker(int StopWaitMs = DefaultStopWaitMs, TFailure OnFailure = {})
      : TWorkerThread([] { return std::make_shared<TResources>(); }, StopWaitMs,
                      std::move(OnFailure))
  {
  }

  // Any thread: Job runs after the jobs posted before it.
  void Post(TJob Job) { PostTask(Wrap(std::move(Job))); }

  // Job's result goes to Done, or the exception that ended it to Failed, on the owner's thread.
  // Job takes the resources and returns a value (or nothing: Done then takes nothing).
  template <class TJobCall, class TDone> void Run(TJobCall Job, TDone Done, TFailure Failed)
  {
    Post([job = std::move(Job), done = std::move(Done),
          failed = std::move(Failed)](TResources& Resources) mutable {
      using TResult = std::invoke_result_t<TJobCall&, TResources&>;
      try {
        if constexpr (std::is_void_v<TResult>) {
          job(Resources);
          Deliver([done] { done(); });
        } else {
          Deliver([done, result = job(Resources)] { done(result); });
        }
      } catch (...) {
        Deliver([failed, e = CurrentException()] {
          if (failed)
            failed(*e);
        });
      }
    });
  }

  // Any thread: Job runs whenever nothing was posted for PeriodMs (while idle, again after
  // every PeriodMs); a negative period turns it off.
  void SetIdleJob(int PeriodMs, TJob Job) { SetIdleTask(PeriodMs, Wrap(std::move(Job))); }

private:
  static TTask Wrap(TJob Job)
  {
    if (!Job)
      return {};
    return [job = std::move(Job)](void* Resources) { job(*static_cast<TResources*>(Resources)); };
  }
};
