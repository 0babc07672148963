#include "BackgroundWorker.h"

#include "ShowException.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Shared by the owner's side and the thread, which may outlive the owner.
struct TWorkerThread::TShared {
  std::mutex Mutex;
  std::condition_variable Wake;    // a job was posted, the idle task changed, or stopping
  std::condition_variable Changed; // a job ended, or the thread did
  std::deque<std::pair<quint64, TTask>> Jobs; // with the generation they were posted in
  quint64 Generation = 0;                     // Cancel moves it on
  quint64 RunningGeneration = 0;              // the running job's
  bool Running = false;
  bool Stopping = false;
  bool Ended = false;
  TTask IdleTask;
  int IdlePeriodMs = -1;
  bool IdleChanged = false;            // the thread waits again under the new idle task
  TQueuedNotifier* Notifier = nullptr; // the owner's; null once it is gone
  TFailure OnFailure;
  std::function<std::shared_ptr<void>()> MakeResources;
  std::thread Thread;

  bool Idle() const { return Jobs.empty() && !Running; }
  void Loop(const std::shared_ptr<TShared>& Self);
  void RunTask(const TTask& Task, void* Resources);
};

namespace {
// The worker whose job runs on this thread, for Deliver.
thread_local TWorkerThread::TShared* CurrentWorker = nullptr;
} // namespace

void TWorkerThread::TShared::Loop(const std::shared_ptr<TShared>& Self)
{
  CurrentWorker = Self.get();
  {
    // Made and destroyed here, never on the owner's thread.
    const std::shared_ptr<void> resources = MakeResources();
    std::unique_lock lock(Mutex);
    for (;;) {
      const auto ready = [this] { return Stopping || !Jobs.empty() || IdleChanged; };
      bool idle = false;
      if (IdleTask && IdlePeriodMs >= 0)
        idle = !Wake.wait_for(lock, std::chrono::milliseconds(IdlePeriodMs), ready);
      else
        Wake.wait(lock, ready);
      if (!idle && IdleChanged) {
        // An idle task set while the thread slept without one: wait again, now with its period.
        IdleChanged = false;
        if (Jobs.empty() && !Stopping)
          continue;
      }
      if (!idle && Jobs.empty())
        break; // stopping, and everything posted has run
      TTask task = idle ? IdleTask : std::move(Jobs.front().second);
      RunningGeneration = idle ? Generation : Jobs.front().first;
      if (!idle)
        Jobs.pop_front();
      Running = true;
      lock.unlock();
      RunTask(task, resources.get());
      task = nullptr; // what it captured goes here, on this thread
      lock.lock();
      Running = false;
      Changed.notify_all();
    }
  }
  std::lock_guard lock(Mutex);
  Ended = true;
  Changed.notify_all();
}

void TWorkerThread::TShared::RunTask(const TTask& Task, void* Resources)
{
  try {
    Task(Resources);
  } catch (...) {
    std::lock_guard lock(Mutex);
    if (Notifier && RunningGeneration == Generation)
      Notifier->Post([failed = OnFailure, e = CurrentException()] {
        if (failed)
          failed(*e);
        else
          ApplicationShowException(*e);
      });
  }
}

TWorkerThread::TWorkerThread(std::function<std::shared_ptr<void>()> MakeResources, int StopWaitMs,
                             TFailure OnFailure)
    : FShared(std::make_shared<TShared>()), FStopWaitMs(StopWaitMs)
{
  FShared->Notifier = &FNotifier;
  FShared->OnFailure = std::move(OnFailure);
  FShared->MakeResources = std::move(MakeResources);
  FShared->Thread = std::thread([shared = FShared] { shared->Loop(shared); });
}

TWorkerThread::~TWorkerThread()
{
  Cancel();
  Stop(FStopWaitMs);
}

void TWorkerThread::Deliver(std::function<void()> Call)
{
  TShared* worker = CurrentWorker;
  if (!worker)
    return;
  std::lock_guard lock(worker->Mutex);
  if (worker->Notifier && worker->RunningGeneration == worker->Generation)
    worker->Notifier->Post(std::move(Call));
}

void TWorkerThread::Cancel()
{
  {
    std::lock_guard lock(FShared->Mutex);
    ++FShared->Generation;
    FShared->Jobs.clear();
  }
  FShared->Changed.notify_all();
  FNotifier.Drop();
}

void TWorkerThread::DropWaiting()
{
  {
    std::lock_guard lock(FShared->Mutex);
    FShared->Jobs.clear();
  }
  FShared->Changed.notify_all();
}

bool TWorkerThread::Busy() const
{
  std::lock_guard lock(FShared->Mutex);
  return !FShared->Idle();
}

bool TWorkerThread::WaitIdle(int TimeoutMs)
{
  std::unique_lock lock(FShared->Mutex);
  const auto idle = [this] { return FShared->Idle(); };
  if (TimeoutMs < 0) {
    FShared->Changed.wait(lock, idle);
    return true;
  }
  return FShared->Changed.wait_for(lock, std::chrono::milliseconds(TimeoutMs), idle);
}

bool TWorkerThread::Stop(int TimeoutMs)
{
  std::unique_lock lock(FShared->Mutex);
  if (!FShared->Thread.joinable())
    return FShared->Ended;
  FShared->Stopping = true;
  FShared->Wake.notify_all();
  const auto ended = [this] { return FShared->Ended; };
  // A thread with nothing left to run ends at once: only a job is worth a bound.
  const auto done = [this] { return FShared->Ended || FShared->Idle(); };
  if (TimeoutMs >= 0)
    FShared->Changed.wait_for(lock, std::chrono::milliseconds(TimeoutMs), done);
  if (TimeoutMs < 0 || FShared->Idle())
    FShared->Changed.wait(lock, ended);
  std::thread thread = std::move(FShared->Thread);
  if (FShared->Ended) {
    lock.unlock();
    thread.join();
    return true;
  }
  // Stuck in a job: it ends on its own, with nothing of the owner's left to reach.
  ++FShared->Generation;
  FShared->Jobs.clear();
  FShared->Notifier = nullptr;
  lock.unlock();
  thread.detach();
  FNotifier.Drop();
  return false;
}

void TWorkerThread::PostTask(TTask Task)
{
  {
    std::lock_guard lock(FShared->Mutex);
    if (FShared->Stopping)
      return;
    FShared->Jobs.emplace_back(FShared->Generation, std::move(Task));
  }
  FShared->Wake.notify_one();
}

void TWorkerThread::SetIdleTask(int PeriodMs, TTask Task)
{
  {
    std::lock_guard lock(FShared->Mutex);
    FShared->IdleTask = std::move(Task);
    FShared->IdlePeriodMs = PeriodMs;
    FShared->IdleChanged = true;
  }
  FShared->Wake.notify_one();
}
