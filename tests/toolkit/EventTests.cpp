/*
 * Tests TEvent, a settable, waitable flag, in both modes: auto-reset, where each successful wait
 * takes the signal, and manual-reset, where the signal stays until ResetEvent. The checks start
 * with single-threaded zero-timeout waits. They go on to threads sleeping in WaitFor and
 * WaitForAny, and to a 5000-round hand-off that hangs on a lost wake-up. They end with the
 * descriptor an event loop can poll, whose readability must follow the set state.
 */
#include "Event.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

TEST(Event, AutoResetIsTakenByOneWaitManualResetStaysUntilReset)
{
  // The arguments read as manual-reset flag, then initial state. This event is auto-reset and
  // already set, so the first zero-timeout wait takes the signal and the next finds it clear.
  TEvent autoEvent(false, true);
  EXPECT_EQ(autoEvent.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(autoEvent.WaitFor(0), TWaitResult::wrTimeout);
  autoEvent.SetEvent();
  autoEvent.SetEvent(); // settings do not count up
  EXPECT_EQ(autoEvent.WaitFor(0), TWaitResult::wrSignaled);
  EXPECT_EQ(autoEvent.WaitFor(10), TWaitResult::wrTimeout);

  TEvent manual(true, false);
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrTimeout);
  manual.SetEvent();
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrSignaled);
  // INFINITE returns at once here because the event is still set, since a wait on a manual-reset
  // event takes nothing.
  EXPECT_EQ(manual.WaitFor(TEvent::INFINITE), TWaitResult::wrSignaled);
  manual.ResetEvent();
  EXPECT_EQ(manual.WaitFor(0), TWaitResult::wrTimeout);
}

TEST(Event, AutoResetReleasesOneSleeperPerSettingManualReleasesAll)
{
  for (bool manualReset : {false, true}) {
    SCOPED_TRACE(manualReset);
    TEvent event(manualReset, false);
    std::atomic<int> woken{0};
    std::vector<std::thread> sleepers;
    for (int i = 0; i < 3; ++i)
      sleepers.emplace_back([&] {
        if (event.WaitFor(5000) == TWaitResult::wrSignaled)
          ++woken;
      });
    // The pause lets all three threads block in WaitFor before the first SetEvent.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(woken.load(), 0);
    event.SetEvent();
    if (manualReset) {
      for (auto& t : sleepers)
        t.join();
      EXPECT_EQ(woken.load(), 3);
      continue;
    }
    // One setting, one sleeper: the others keep sleeping until their own setting.
    for (int expected = 1; expected <= 3; ++expected) {
      // There are three settings in all, one before this loop and two inside it. Each pause lets
      // one more sleeper wake, so the counts 1, 2, 3 show that none woke early.
      std::this_thread::sleep_for(100ms);
      EXPECT_EQ(woken.load(), expected);
      if (expected < 3)
        event.SetEvent();
    }
    for (auto& t : sleepers)
      t.join();
    EXPECT_EQ(woken.load(), 3);
  }
}

TEST(Event, WaitForAnyReportsTheFirstSetAndTakesOnlyThatOne)
{
  TEvent a(false, false), b(false, false), manual(true, false);
  std::array<TEvent*, 3> events{&a, &b, &manual};
  EXPECT_EQ(TEvent::WaitForAny(events, 0), -1);
  EXPECT_EQ(TEvent::WaitForAny(events, 20), -1);

  b.SetEvent();
  a.SetEvent();
  EXPECT_EQ(TEvent::WaitForAny(events, 0), 0);      // lowest index wins
  EXPECT_EQ(b.WaitFor(0), TWaitResult::wrSignaled); // b was left alone
  // a went to WaitForAny and b to the WaitFor above, so nothing is left.
  EXPECT_EQ(TEvent::WaitForAny(events, 0), -1);

  manual.SetEvent();
  EXPECT_EQ(TEvent::WaitForAny(events, 0), 2);
  EXPECT_EQ(TEvent::WaitForAny(events, 0), 2); // manual-reset stays set
}

TEST(Event, WaitForAnyWakesForASettingFromAnotherThread)
{
  TEvent stop(false, false), data(false, false);
  std::array<TEvent*, 2> events{&stop, &data};
  std::thread setter([&] {
    std::this_thread::sleep_for(30ms);
    data.SetEvent();
  });
  EXPECT_EQ(TEvent::WaitForAny(events, TEvent::INFINITE), 1);
  setter.join();
  // WaitForAny took data's auto-reset signal, so data is clear again.
  EXPECT_EQ(data.WaitFor(0), TWaitResult::wrTimeout);
}

TEST(Event, PingPongLosesNoSetting)
{
  // Each side sleeps until the other sets its event; a lost wake-up hangs the test.
  TEvent ping(false, false), pong(false, false), unused(true, false);
  constexpr int Rounds = 5000;
  std::thread other([&] {
    std::array<TEvent*, 2> events{&unused, &ping};
    for (int i = 0; i < Rounds; ++i) {
      // Any other result, a timeout or index 0, ends the thread; the main loop then times out and
      // completed stays below Rounds.
      if (TEvent::WaitForAny(events, 10000) != 1)
        return;
      pong.SetEvent();
    }
  });
  int completed = 0;
  for (; completed < Rounds; ++completed) {
    ping.SetEvent();
    if (pong.WaitFor(10000) != TWaitResult::wrSignaled)
      break;
  }
  other.join();
  EXPECT_EQ(completed, Rounds);
}

// An event loop watches the descriptor instead of sleeping in WaitFor: it must be readable
// exactly while the event is set, whoever changes the state.
TEST(Event, DescriptorIsReadableExactlyWhileSet)
{
  const auto readable = [](int Fd) {
    pollfd p{Fd, POLLIN, 0};
    // A zero timeout makes poll a non-blocking readability check.
    return poll(&p, 1, 0) == 1;
  };
  for (const bool manual : {false, true}) {
    SCOPED_TRACE(manual ? "manual" : "auto");
    TEvent event(manual, true);
    const int fd = event.Descriptor(); // made while already set
    EXPECT_TRUE(readable(fd));
    EXPECT_EQ(event.WaitFor(0), TWaitResult::wrSignaled);
    // Taking the signal clears readability for auto-reset only.
    EXPECT_EQ(readable(fd), manual);
    event.ResetEvent();
    EXPECT_FALSE(readable(fd));
    event.SetEvent();
    event.SetEvent();
    EXPECT_TRUE(readable(fd));
    TEvent* events[] = {&event};
    EXPECT_EQ(TEvent::WaitForAny(events, 0), 0);
    // Two settings still leave just one signal, so once WaitForAny takes it an auto-reset
    // descriptor is no longer readable.
    EXPECT_EQ(readable(fd), manual);
    EXPECT_EQ(event.Descriptor(), fd);
  }
}
