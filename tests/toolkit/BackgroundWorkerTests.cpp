#include "BackgroundWorker.h"
#include "Event.h"
#include "Pump.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Resources that say on which thread they were made and destroyed.
struct TProbeResources {
  TProbeResources() { MadeOn() = std::this_thread::get_id(); }
  ~TProbeResources() { DestroyedOn() = std::this_thread::get_id(); }
  // Atomic: a worker left to end on its own destroys its resources while the next test runs.
  static std::atomic<std::thread::id>& MadeOn()
  {
    static std::atomic<std::thread::id> id;
    return id;
  }
  static std::atomic<std::thread::id>& DestroyedOn()
  {
    static std::atomic<std::thread::id> id;
    return id;
  }
  std::vector<int> Seen; // touched by jobs only
};

using TProbeWorker = TBackgroundWorker<TProbeResources>;

// A job that holds its worker until released, and says when it has started and ended.
struct TGate {
  TEvent Started{true, false};
  TEvent Release{true, false};
  std::atomic<bool> Ended{false};
};

std::function<int(TProbeResources&)> Held(std::shared_ptr<TGate> Gate, int Result)
{
  return [Gate, Result](TProbeResources&) {
    Gate->Started.SetEvent();
    Gate->Release.WaitFor(TEvent::INFINITE);
    Gate->Ended = true;
    return Result;
  };
}

} // namespace

TEST(BackgroundWorker, RunsJobsInOrderOnItsThreadAndDeliversOnTheOwnersThread)
{
  std::vector<int> delivered;
  bool allOnUi = true;
  std::thread::id ranOn;
  {
    TProbeWorker worker;
    for (int i = 0; i < 200; ++i)
      worker.Run(
          [i, &ranOn](TProbeResources& R) {
            R.Seen.push_back(i);
            ranOn = std::this_thread::get_id();
            return int(R.Seen.size()) * 1000 + i; // the resources persist from job to job
          },
          [&](int Result) {
            allOnUi = allOnUi && QThread::currentThread() == qApp->thread();
            delivered.push_back(Result);
          },
          nullptr);
    ASSERT_TRUE(worker.WaitIdle(TEvent::INFINITE));
    EXPECT_TRUE(delivered.empty()); // nothing reaches the owner before its event loop runs
    ASSERT_TRUE(PumpUntil([&] { return delivered.size() == 200; }));
  }
  EXPECT_TRUE(allOnUi);
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(delivered[i], (i + 1) * 1000 + i);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_EQ(TProbeResources::MadeOn().load(), ranOn);
  EXPECT_EQ(TProbeResources::DestroyedOn().load(), ranOn);
}

TEST(BackgroundWorker, AFailureReachesTheOwnerWithItsClassAndTheNextJobStillRuns)
{
  QStringList failures;
  bool classKept = false;
  int after = 0;
  TBackgroundWorker<> worker(TWorkerThread::DefaultStopWaitMs,
                             [&](const Exception& E) { failures << "posted: " + E.Message(); });
  worker.Run([](TNoResources&) -> int { throw EConvertError("'x' is not a number"); },
             [&](int) { failures << "no failure"; },
             [&](const Exception& E) {
               classKept = dynamic_cast<const EConvertError*>(&E) != nullptr;
               failures << E.Message();
             });
  worker.Post([](TNoResources&) { throw std::runtime_error("plain"); });
  worker.Run([](TNoResources&) {}, [&] { ++after; }, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return after == 1; }));
  EXPECT_EQ(failures, (QStringList{"'x' is not a number", "posted: plain"}));
  EXPECT_TRUE(classKept);
}

// The owner goes while a job runs (waited for, or left when stuck) or while its results wait
// for the event loop: nothing is delivered to it afterwards.
TEST(BackgroundWorker, TheOwnerMayGoAtAnyMoment)
{
  enum class TWhen { JobRunning, JobStuck, ResultsQueued };
  for (const TWhen when : {TWhen::JobRunning, TWhen::JobStuck, TWhen::ResultsQueued}) {
    SCOPED_TRACE(int(when));
    auto gate = std::make_shared<TGate>();
    auto delivered = std::make_shared<std::atomic<int>>(0);
    const int stopWait = when == TWhen::JobStuck ? 0 : TEvent::INFINITE;
    auto worker = std::make_unique<TProbeWorker>(stopWait);
    for (int i = 0; i < 3; ++i)
      worker->Run([](TProbeResources&) { return 1; }, [delivered](int) { ++*delivered; }, nullptr);
    worker->Run(
        Held(gate, 2), [delivered](int) { ++*delivered; }, nullptr);
    worker->Run([](TProbeResources&) { return 3; }, [delivered](int) { ++*delivered; }, nullptr);
    ASSERT_EQ(gate->Started.WaitFor(TEvent::INFINITE), TWaitResult::wrSignaled);
    if (when == TWhen::ResultsQueued) {
      gate->Release.SetEvent();
      ASSERT_TRUE(worker->WaitIdle(TEvent::INFINITE));
      worker.reset();
    } else if (when == TWhen::JobRunning) {
      std::thread releaser([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate->Release.SetEvent();
      });
      worker.reset(); // waits for the job
      releaser.join();
      EXPECT_TRUE(gate->Ended.load());
    } else {
      worker.reset(); // the stuck job is left to end on its own
      gate->Release.SetEvent();
      ASSERT_TRUE(PumpUntil([&] { return gate->Ended.load(); }));
    }
    PumpFor(30);
    EXPECT_EQ(delivered->load(), 0);
  }
}

TEST(BackgroundWorker, CancelDropsWhatWaitsAndTheRunningJobsResultDropWaitingKeepsIt)
{
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "Cancel" : "DropWaiting");
    auto gate = std::make_shared<TGate>();
    std::vector<int> delivered;
    TProbeWorker worker;
    worker.Run([](TProbeResources&) { return 1; }, [&](int R) { delivered.push_back(R); }, nullptr);
    worker.Run(
        Held(gate, 2), [&](int R) { delivered.push_back(R); }, nullptr);
    worker.Run([](TProbeResources&) { return 3; }, [&](int R) { delivered.push_back(R); }, nullptr);
    ASSERT_EQ(gate->Started.WaitFor(TEvent::INFINITE), TWaitResult::wrSignaled);
    if (cancel)
      worker.Cancel();
    else
      worker.DropWaiting();
    EXPECT_TRUE(worker.Busy());
    gate->Release.SetEvent();
    worker.Run([](TProbeResources&) { return 4; }, [&](int R) { delivered.push_back(R); }, nullptr);
    ASSERT_TRUE(worker.WaitIdle(TEvent::INFINITE));
    ASSERT_TRUE(PumpUntil([&] { return !delivered.empty() && delivered.back() == 4; }));
    const std::vector<int> expected = cancel ? std::vector<int>{4} : std::vector<int>{1, 2, 4};
    EXPECT_EQ(delivered, expected);
  }
}

TEST(BackgroundWorker, StopLetsWaitingJobsRunAndLaterOnesAreIgnored)
{
  std::atomic<int> ran{0};
  TBackgroundWorker<> worker;
  for (int i = 0; i < 50; ++i)
    worker.Post([&](TNoResources&) { ++ran; });
  EXPECT_TRUE(worker.Stop(TEvent::INFINITE));
  EXPECT_EQ(ran.load(), 50);
  worker.Post([&](TNoResources&) { ++ran; });
  EXPECT_FALSE(worker.Busy());
  EXPECT_EQ(ran.load(), 50);
}

TEST(BackgroundWorker, TheIdleJobRunsOnlyWhileNothingElseWaits)
{
  TProbeWorker worker;
  std::atomic<int> idleRuns{0};
  std::atomic<bool> jobRan{false};
  worker.Post([&](TProbeResources& R) {
    R.Seen.push_back(0);
    jobRan = true;
  });
  // Set while the thread sleeps with nothing to do: it must wake to the idle job's period.
  ASSERT_TRUE(worker.WaitIdle(TEvent::INFINITE));
  worker.SetIdleJob(1, [&](TProbeResources& R) {
    EXPECT_FALSE(R.Seen.empty()); // after the job posted before it, with the same resources
    ++idleRuns;
  });
  ASSERT_TRUE(PumpUntil([&] { return idleRuns.load() >= 3; }));
  EXPECT_TRUE(jobRan.load());
  worker.SetIdleJob(-1, nullptr);
  ASSERT_TRUE(worker.WaitIdle(TEvent::INFINITE));
}
