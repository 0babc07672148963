/*
 * Tests queues of calls posted across threads: the calls run only when the UI event loop is
 * pumped, in posting order, and are dropped with their poster, by removal or by Drop, even when a
 * running call destroys its own poster.
 */
#include "AsyncCalls.h"
#include "Pump.h"
#include "QueuedNotifier.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

TEST(AsyncCalls, RunOnTheUiThreadInPostingOrder)
{
  TAsyncCalls calls;
  std::vector<int> order;
  bool allOnUi = true;
  std::thread poster([&] {
    for (int i = 0; i < 1000; ++i)
      calls.Post([&, i] {
        allOnUi = allOnUi && QThread::currentThread() == qApp->thread();
        order.push_back(i);
      });
  });
  poster.join();
  EXPECT_TRUE(order.empty()); // nothing runs before the event loop does
  // The poster thread has already ended, so all 1000 calls are queued at once.
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 1000; }));
  EXPECT_TRUE(allOnUi);
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(order[i], i);
  EXPECT_EQ(calls.PendingCount(), 0);
}

TEST(AsyncCalls, CallsStillQueuedGoWithTheirPoster)
{
  int ran = 0;
  {
    TAsyncCalls calls;
    calls.Post([&] { ++ran; });
    calls.Post([&] { ++ran; });
    EXPECT_EQ(calls.PendingCount(), 2);
  }
  // The two calls above were dropped with their poster, so the final 10 counts only the post made
  // after RemoveQueued.
  TAsyncCalls removed;
  removed.Post([&] { ++ran; });
  removed.RemoveQueued();
  removed.Post([&] { ran += 10; }); // posts after a removal still run, once
  PumpFor(50);
  EXPECT_EQ(ran, 10);
}

TEST(AsyncCalls, PosterDestroyedOnAWorkerThreadDropsItsCalls)
{
  int ran = 0;
  auto calls = std::make_unique<TAsyncCalls>();
  std::thread([&] {
    calls->Post([&] { ++ran; });
    // The poster is destroyed before the UI thread ever pumps.
    calls.reset();
  }).join();
  PumpFor(50);
  EXPECT_EQ(ran, 0);
}

TEST(AsyncCalls, ACallMayDestroyItsOwnPoster)
{
  auto calls = std::make_unique<TAsyncCalls>();
  int ran = 0;
  calls->Post([&] {
    ++ran;
    calls.reset();
  });
  // Queued behind the call that resets calls; ran staying at 1 shows that it never runs.
  calls->Post([&] { ++ran; });
  ASSERT_TRUE(PumpUntil([&] { return !calls; }));
  PumpFor(30);
  EXPECT_EQ(ran, 1);
}

// A worker's notifications: in order, many per queued call, and none after the notifier went.
TEST(QueuedNotifier, DeliversInOrderWithOneQueuedCallForWhatWasRecordedMeanwhile)
{
  TQueuedNotifier notifier;
  std::vector<int> order;
  notifier.Record([&] { order.push_back(0); }); // waits for a delivery
  PumpFor(20);
  EXPECT_TRUE(order.empty());
  std::thread worker([&] {
    for (int i = 1; i <= 500; ++i)
      notifier.Post([&, i] { order.push_back(i); });
  });
  worker.join();
  // 501 is the recorded call plus the 500 posts.
  EXPECT_EQ(notifier.PendingCount(), 501);
  ASSERT_TRUE(PumpUntil([&] { return order.size() == 501; }));
  for (int i = 0; i <= 500; ++i)
    ASSERT_EQ(order[i], i);
}

TEST(QueuedNotifier, AHandlerMayDestroyItsNotifierAndDroppedCallsNeverRun)
{
  auto notifier = std::make_unique<TQueuedNotifier>();
  int ran = 0;
  notifier->Record([&] {
    ++ran;
    notifier.reset();
  });
  // Posted after the handler that destroys the notifier; ran ends at 1 because neither this call
  // nor the dropped post runs.
  notifier->Post([&] { ++ran; });
  ASSERT_TRUE(PumpUntil([&] { return !notifier; }));
  TQueuedNotifier dropped;
  dropped.Post([&] { ran += 10; });
  dropped.Drop();
  PumpFor(30);
  EXPECT_EQ(ran, 1);
}
