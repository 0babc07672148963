/*
 * Tests TThread through TTestThread, whose Execute records the thread it runs on and then calls a
 * supplied body. Its terminate callback counts its calls and notes whether it ran on the
 * application's main thread. The checks cover a thread that waits for Start, runs apart from the
 * test thread and stops when its body sees Terminated. They also cover a terminate step that runs
 * once whether event pumping or WaitFor reaches it first, and exceptions from the body that
 * CapturedException keeps with their class and message.
 */
#include "Pump.h"
#include "Thread.h"

#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Runs a body on its thread; terminate-step calls are counted with the thread they ran on.
class TTestThread : public TThread {
public:
  explicit TTestThread(std::function<void(TTestThread&)> Body) : FBody(std::move(Body))
  {
    SetOnTerminate([this] {
      ++TerminateCalls;
      TerminateOnUi = QThread::currentThread() == qApp->thread();
    });
  }
  // Calling Terminate and then WaitFor keeps a body that loops until Terminated from outliving the
  // object it uses.
  ~TTestThread() override
  {
    Terminate();
    WaitFor();
  }
  int TerminateCalls = 0;
  bool TerminateOnUi = false;
  std::thread::id RanOn;

protected:
  void Execute() override
  {
    RanOn = std::this_thread::get_id();
    FBody(*this);
  }

private:
  std::function<void(TTestThread&)> FBody;
};

} // namespace

TEST(Thread, CreatedSuspendedRunsOnItsOwnThreadAndStopsOnTerminate)
{
  std::atomic<bool> started{false};
  TTestThread t([&](TTestThread& Self) {
    started = true;
    while (!Self.Terminated())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  // Nothing runs until Start; the pause gives a body that runs too early time to set the flag.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(started.load());
  t.Start();
  ASSERT_TRUE(PumpUntil([&] { return started.load(); }));
  EXPECT_FALSE(t.Finished());
  t.Terminate();
  t.WaitFor();
  EXPECT_TRUE(t.Finished());
  EXPECT_NE(t.RanOn, std::this_thread::get_id());
  EXPECT_EQ(t.CapturedException(), nullptr);
}

TEST(Thread, TerminateStepRunsOnceOnTheUiThreadWhetherTheLoopOrWaitForGetsThereFirst)
{
  TTestThread looped([](TTestThread&) {});
  looped.Start();
  ASSERT_TRUE(PumpUntil([&] { return looped.TerminateCalls > 0; }));
  EXPECT_TRUE(looped.TerminateOnUi);
  looped.WaitFor();

  TTestThread waited([](TTestThread&) { throw ECommStream("port gone"); });
  waited.Start();
  waited.WaitFor(); // no event loop in between: the step must not be lost
  EXPECT_EQ(waited.TerminateCalls, 1);
  // Further pumping must not run either terminate step a second time.
  PumpFor(30);
  EXPECT_EQ(looped.TerminateCalls, 1);
  EXPECT_EQ(waited.TerminateCalls, 1);
}

TEST(Thread, CapturedExceptionKeepsItsClassAndMessage)
{
  TTestThread comm([](TTestThread&) { throw ECommStream("port gone"); });
  TTestThread os([](TTestThread&) { throw EOSError(2); });
  TTestThread foreign([](TTestThread&) { throw std::runtime_error("bad alloc-ish"); });
  for (TTestThread* t : {&comm, &os, &foreign}) {
    t->Start();
    t->WaitFor();
  }
  ASSERT_NE(comm.CapturedException(), nullptr);
  EXPECT_NE(dynamic_cast<const ECommStream*>(comm.CapturedException().get()), nullptr);
  EXPECT_EQ(comm.CapturedException()->Message(), "port gone");
  ASSERT_NE(os.CapturedException(), nullptr);
  auto* osError = dynamic_cast<const EOSError*>(os.CapturedException().get());
  ASSERT_NE(osError, nullptr);
  EXPECT_EQ(osError->ErrorCode(), 2);
  // The message is the system text for error code 2.
  EXPECT_EQ(osError->Message(), "No such file or directory");
  ASSERT_NE(foreign.CapturedException(), nullptr);
  EXPECT_EQ(foreign.CapturedException()->Message(), "bad alloc-ish");
  EXPECT_THROW(comm.CapturedException()->Raise(), ECommStream);
}
