/*
 * Checks that TCriticalSection lets its owning thread enter again, while another thread's TryEnter
 * fails until every entry has been matched by a Leave.
 */
#include "CriticalSection.h"

#include <gtest/gtest.h>
#include <thread>

TEST(CriticalSection, OwnerReentersOthersAreTurnedAwayUntilTheLastLeave)
{
  TCriticalSection section;
  section.Enter();
  EXPECT_TRUE(section.TryEnter());
  auto tryFromOtherThread = [&] {
    bool entered = false;
    std::thread([&] {
      entered = section.TryEnter();
      if (entered)
        section.Leave();
    }).join();
    return entered;
  };
  EXPECT_FALSE(tryFromOtherThread());
  section.Leave();
  EXPECT_FALSE(tryFromOtherThread()); // still held once
  section.Leave();
  EXPECT_TRUE(tryFromOtherThread());
}
