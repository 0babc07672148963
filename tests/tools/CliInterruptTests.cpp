// The command-line tool's one Ctrl+C watcher, with real SIGINTs sent to this process: every
// Ctrl+C reaches whoever is subscribed, nobody is called after leaving, a late subscriber learns
// of an earlier one at once, and without a subscriber (or at the second) Ctrl+C ends the program.
#include "CliInterrupt.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <thread>

namespace {

// Waits for the watcher to take a Ctrl+C. It sleeps rather than spins: ThreadSanitizer hands a
// signal to its handler only when the thread it landed on makes a call it watches, and a thread
// spinning on an atomic never does.
void WaitUntilInterrupted()
{
  while (!cli::Interrupted())
    std::this_thread::sleep_for(std::chrono::microseconds(50));
}

// Sends one Ctrl+C and returns once the watcher has taken it, ready for the next.
void CtrlC()
{
  kill(getpid(), SIGINT);
  WaitUntilInterrupted();
  cli::RearmInterrupt();
}

// What one short-lived subscriber touches: it is gone right after the subscription left.
struct TTarget {
  std::atomic<bool> Left{false};
  std::atomic<int> Calls{0};
};

#if defined(__SANITIZE_THREAD__)
constexpr bool UnderThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool UnderThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool UnderThreadSanitizer = false;
#endif

TEST(CliInterrupt, SubscribersComeAndGoWhileCtrlCArrivesAtAnyPoint)
{
  // ThreadSanitizer hands a signal to its handler only at a call it watches, on the thread the
  // signal landed on; with 300 signals one at times stays queued for good and the test hangs.
  // The plain and AddressSanitizer builds run it.
  if (UnderThreadSanitizer)
    GTEST_SKIP() << "signals are delivered late under ThreadSanitizer";
  std::atomic<int> keptCalls{0};
  std::atomic<int> callsAfterLeaving{0};
  const cli::TInterruptSubscription keep([&] { ++keptCalls; });
  constexpr int Signals = 300;
  std::atomic<bool> done{false};
  std::thread sender([&] {
    for (int i = 0; i < Signals; ++i)
      CtrlC();
    done = true;
  });
  std::mt19937 random(7);
  int rounds = 0;
  while (!done.load()) {
    auto target = std::make_unique<TTarget>();
    auto subscription =
        std::make_unique<cli::TInterruptSubscription>([raw = target.get(), &callsAfterLeaving] {
          if (raw->Left.load())
            ++callsAfterLeaving;
          ++raw->Calls;
        });
    // Ctrl+C lands anywhere: while subscribing, while subscribed, while leaving.
    for (unsigned spin = random() % 2000; spin > 0; --spin)
      std::atomic_signal_fence(std::memory_order_seq_cst);
    subscription.reset();
    target->Left = true;
    target.reset();
    ++rounds;
  }
  sender.join();
  EXPECT_EQ(callsAfterLeaving.load(), 0);
  // Every Ctrl+C reached the subscriber that stayed, once.
  EXPECT_EQ(keptCalls.load(), Signals);
  EXPECT_GT(rounds, 0);
}

TEST(CliInterrupt, ALateSubscriberIsCalledAtOnceAndEveryOneSeesIt)
{
  int first = 0;
  const cli::TInterruptSubscription keep([&] { ++first; });
  kill(getpid(), SIGINT);
  WaitUntilInterrupted();
  int late = 0;
  {
    const cli::TInterruptSubscription subscription([&] { ++late; });
    EXPECT_EQ(late, 1);
  }
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(cli::Interrupted());
  cli::RearmInterrupt();
  EXPECT_FALSE(cli::Interrupted());
}

TEST(CliInterruptDeathTest, CtrlCEndsTheProgramWithoutASubscriberOrTheSecondTime)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char* Name;
    std::function<void()> Run;
  } cases[] = {
      {"nobody subscribed",
       [] {
         {
           const cli::TInterruptSubscription gone([] {});
         }
         raise(SIGINT);
       }},
      {"second Ctrl+C",
       [] {
         const cli::TInterruptSubscription subscription([] {});
         raise(SIGINT);
         WaitUntilInterrupted();
         raise(SIGINT);
       }},
  };
  for (const auto& c : cases)
    EXPECT_EXIT(
        {
          c.Run();
          std::exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "")
        << c.Name;
}

} // namespace
