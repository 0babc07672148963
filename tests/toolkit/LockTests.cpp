#include "CriticalSection.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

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

TEST(MultiReadExclusiveWriteSynchronizer, ReadersShareAWriterWaitsForThemAll)
{
  TMultiReadExclusiveWriteSynchronizer sync;
  sync.BeginRead();
  bool secondReaderIn = false;
  std::thread([&] {
    sync.BeginRead(); // would deadlock if readers excluded each other
    secondReaderIn = true;
    sync.EndRead();
  }).join();
  EXPECT_TRUE(secondReaderIn);

  std::atomic<bool> writerIn{false};
  std::thread writer([&] {
    sync.BeginWrite();
    writerIn = true;
    sync.EndWrite();
  });
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(writerIn.load());
  sync.EndRead();
  writer.join();
  EXPECT_TRUE(writerIn.load());
}
