/*
 * Tests TSerialCommStream against a pseudo-terminal pair, with the Pump helpers running the UI
 * event loop so handler calls and error reports queued for the UI thread get delivered. Connect
 * failures arrive as EOSError carrying the system's error text, and SerialOpenAdvice turns
 * permission refusals into group advice. Incoming bytes go to a receive queue, read with ReadData
 * and Read, and each arrival is announced by a handler call, with a zero count closing each burst,
 * and by the stream's incoming-data event. Writes queue without waiting for the device. A hang-up
 * or a flooding device marks the line lost and is reported once through the application's
 * exception display.
 */
#include "PtyPair.h"
#include "Pump.h"
#include "SerialCommStream.h"
#include "ShowException.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

bool OnUiThread()
{
  // Compares with the thread that owns the application object, which is where handler calls and
  // error reports are expected to land.
  return QThread::currentThread() == qApp->thread();
}

// Handler calls as they came, and whether all ran on the UI thread.
struct TNotifications {
  std::vector<int> Counts;
  bool AllOnUi = true;
  // The callback captures this, so the TNotifications must outlive every call the stream makes to
  // it.
  TIncDataNotifyEvent Handler()
  {
    return [this](TCommStream*, int NumberOfBytes) {
      AllOnUi = AllOnUi && OnUiThread();
      Counts.push_back(NumberOfBytes);
    };
  }
  // Drops the zero counts that close each burst, leaving one entry per arrival.
  std::vector<int> NonZero() const
  {
    std::vector<int> result;
    std::copy_if(Counts.begin(), Counts.end(), std::back_inserter(result),
                 [](int c) { return c != 0; });
    return result;
  }
};

QByteArray ReadAll(TSerialCommStream& Stream, int Count)
{
  QByteArray result;
  // Stops when Count bytes are in, or when PumpUntil gives up, returning what came. With Count 0
  // it makes one pass, so any unexpected byte still shows up in the result.
  PumpUntil([&] {
    char buffer[4096];
    result.append(buffer, Stream.ReadData(buffer, sizeof buffer));
    return result.size() >= Count;
  });
  return result;
}

QString ConnectError(TSerialCommStream& Stream)
{
  // Only EOSError is turned into text; any other exception from Connect propagates to the test.
  try {
    Stream.Connect();
  } catch (const EOSError& E) {
    return E.Message();
  }
  return "connected";
}

class SerialCommStreamTest : public ::testing::Test {
protected:
  void ConnectToPty()
  {
    Stream.SetPortName(Pty.DevicePath());
    Stream.Connect();
  }
  bool WaitForData() { return Stream.GetIncDataEvent().WaitFor(10000) == TWaitResult::wrSignaled; }
  TPtyPair Pty;
  TSerialCommStream Stream;
};

} // namespace

// Unlike TComPort, the device-driver buffers default to 16384. An explicit port name takes
// precedence over the port number in DevicePath. While disconnected, every read and write refuses,
// and the written counts add up to 0.
TEST(SerialCommStream, DefaultsDeviceNamingAndQuietRefusalWhileDisconnected)
{
  TSerialCommStream s;
  EXPECT_EQ(s.ComPortNo(), 1u);
  EXPECT_EQ(s.BaudRate(), 9600u);
  EXPECT_EQ(s.Parity(), ptNone);
  EXPECT_EQ(s.DataBits(), dbtEight);
  EXPECT_EQ(s.StopBits(), sbtOne);
  EXPECT_EQ(s.FlowControl(), fctNone);
  EXPECT_EQ(s.DeviceDriverInputBufferSize(), 16384u);
  EXPECT_EQ(s.DeviceDriverOutputBufferSize(), 16384u);
  EXPECT_EQ(s.DevicePath(), "/dev/ttyS0");
  s.SetComPortNo(5);
  EXPECT_EQ(s.DevicePath(), "/dev/ttyS4");
  s.SetPortName("/dev/ttyUSB0");
  EXPECT_EQ(s.DevicePath(), "/dev/ttyUSB0");

  unsigned char byte = 0x5A;
  char buffer[4];
  EXPECT_FALSE(s.IsConnected());
  EXPECT_FALSE(s.Read(byte));
  EXPECT_EQ(byte, 0x5A);
  EXPECT_FALSE(s.Write(1));
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.ReadData(buffer, 4), 0);
  EXPECT_EQ(s.WriteData("abc", 3) + s.WriteString("abc") + s.WriteString(QString("abc")) +
                s.WriteString(QByteArray("abc")),
            0);
  s.PurgeRxBuffer();
  s.PurgeTxBuffer();
  s.Disconnect();
}

// The expected texts are the C library's strerror messages for ENOENT, ENOTTY and EINVAL.
TEST(SerialCommStream, FailedConnectGivesTheSystemTextAndStaysDisconnected)
{
  TPtyPair pty;
  const struct {
    QString Path;
    quint32 Baud;
    QString Message;
  } cases[] = {
      {"/dev/dampolog-no-such-port", 9600, "No such file or directory"},
      {"", 9600, "No such file or directory"}, // ComPortNo 0
      {"/dev/null", 9600, "Inappropriate ioctl for device"},
      {pty.DevicePath(), 0, "Invalid argument"},
  };
  for (const auto& c : cases) {
    TSerialCommStream s;
    s.SetComPortNo(0);
    s.SetPortName(c.Path);
    s.SetBaudRate(c.Baud);
    EXPECT_EQ(ConnectError(s), c.Message) << qPrintable(c.Path);
    EXPECT_FALSE(s.IsConnected());
    EXPECT_FALSE(s.Write(1));
  }
}

// Only an EOSError whose errno is EACCES or EPERM gets the advice; an ECommStream carrying the
// same words does not.
TEST(SerialCommStream, OnlyAPortRefusedForPermissionGetsTheGroupAdvice)
{
  const QString advice = "To use serial ports, join the \"dialout\" group (sudo usermod -aG "
                         "dialout $USER) and log in again.";
  const struct {
    std::function<void()> Throw;
    QString Advice;
  } cases[] = {
      {[] { throw EOSError(EACCES); }, advice},
      {[] { throw EOSError(EPERM, "open"); }, advice},
      {[] { throw EOSError(EBUSY); }, ""},
      {[] { throw EOSError(ENOENT); }, ""},
      {[] { throw ECommStream("Permission denied"); }, ""}, // not the system's refusal
  };
  for (const auto& c : cases) {
    try {
      c.Throw();
    } catch (const Exception& E) {
      EXPECT_EQ(SerialOpenAdvice(E), c.Advice) << qPrintable(E.Message());
    }
  }
  // A real refusal, where the system refuses at all (a superuser opens anything).
  TPtyPair pty;
  // chmod 0 removes all permissions from the pty device. The real check is skipped as root,
  // because root opens the device anyway.
  if (geteuid() != 0 && chmod(pty.DevicePath().toLocal8Bit().constData(), 0) == 0) {
    TSerialCommStream s;
    s.SetPortName(pty.DevicePath());
    try {
      s.Connect();
      ADD_FAILURE() << "a port without permissions opened";
    } catch (const Exception& E) {
      EXPECT_EQ(SerialOpenAdvice(E), advice);
    }
  }
}

TEST_F(SerialCommStreamTest, DeviceInUseIsRefusedUntilItsOwnerDisconnects)
{
  ConnectToPty();
  EXPECT_EQ(Stream.WriteString("ok"), 2);
  TSerialCommStream second;
  second.SetPortName(Pty.DevicePath());
  // The first stream holds the pty exclusively, so the second open fails with EBUSY's text.
  EXPECT_EQ(ConnectError(second), "Device or resource busy");
  EXPECT_FALSE(second.IsConnected());
  // The refused attempt left the owner's port alone: its bytes and its exclusive mode.
  EXPECT_EQ(Pty.FarRead(2, 1000), "ok");
  EXPECT_TRUE(Pty.DeviceIsExclusive());
  Stream.Disconnect();
  // Left set, exclusive mode would outlive the close and refuse the next non-root open.
  EXPECT_FALSE(Pty.DeviceIsExclusive());
  EXPECT_EQ(ConnectError(second), "connected");
}

TEST_F(SerialCommStreamTest, ConnectTwiceReopensWithTheNewSettings)
{
  ConnectToPty();
  // Connect on a connected stream reopens it; the far end must see the new speed and bytes must
  // still flow both ways.
  Stream.SetBaudRate(38400);
  Stream.Connect();
  EXPECT_TRUE(Stream.IsConnected());
  EXPECT_EQ(Pty.FarSpeed(), 38400u);
  EXPECT_EQ(Stream.WriteString("again"), 5);
  EXPECT_EQ(Pty.FarRead(5), "again");
  ASSERT_TRUE(Pty.FarWrite("back"));
  EXPECT_EQ(ReadAll(Stream, 4), "back");
}

TEST_F(SerialCommStreamTest, LineSettingsAsTheFarEndSeesThem)
{
  const struct {
    quint32 Baud;
    TParityType Parity;
    TStopBitsType StopBits;
    TFlowControlType Flow;
    // Since the pty forces CS8 and clears PARENB, only PARODD and CMSPAR show which parity was
    // asked for.
    tcflag_t KeptParityFlags; // a pseudo-terminal forces CS8 and clears PARENB
    bool TwoStop;
  } cases[] = {
      {9600, ptNone, sbtOne, fctNone, 0, false},
      {19200, ptEven, sbtTwo, fctSoftware, 0, true},
      {4800, ptOdd, sbtOne, fctHardware, PARODD, false}, // no modem lines on a pty: accepted
      {1200, ptMark, sbtOnePointFive, fctNone, PARODD | CMSPAR, true},
      {250000, ptSpace, sbtOne, fctNone, CMSPAR, false}, // a rate without a standard code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Baud);
    Stream.SetBaudRate(c.Baud);
    Stream.SetParity(c.Parity);
    Stream.SetStopBits(c.StopBits);
    Stream.SetFlowControl(c.Flow);
    ConnectToPty();
    const termios t = Pty.FarSettings();
    EXPECT_EQ(Pty.FarSpeed(), c.Baud);
    EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.KeptParityFlags);
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.TwoStop);
    // CRTSCTS stays clear even for fctHardware, because the pty has no modem lines to handshake
    // on.
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), c.Flow == fctSoftware);
    // Raw bytes: no line editing, echo, translation or stripping.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
  }
}

TEST(SerialLineSettings, FramingFlagsForEverySetting)
{
  // Checks the flags the stream would request before the pty changes them. Mark parity sets
  // PARENB, PARODD and CMSPAR, space sets PARENB and CMSPAR, and 1.5 stop bits maps to CSTOPB.
  auto flags = [](TParityType Parity, TDataBitsType DataBits, TStopBitsType StopBits) {
    return static_cast<tcflag_t>(SerialFramingFlags({9600, Parity, DataBits, StopBits, fctNone}));
  };
  EXPECT_EQ(flags(ptNone, dbtEight, sbtOne), CS8);
  EXPECT_EQ(flags(ptEven, dbtSeven, sbtOne), CS7 | PARENB);
  EXPECT_EQ(flags(ptOdd, dbtSix, sbtTwo), CS6 | PARENB | PARODD | CSTOPB);
  EXPECT_EQ(flags(ptMark, dbtFive, sbtOnePointFive), CS5 | PARENB | PARODD | CMSPAR | CSTOPB);
  EXPECT_EQ(flags(ptSpace, dbtEight, sbtOne), CS8 | PARENB | CMSPAR);
}

TEST_F(SerialCommStreamTest, BytesCrossUnchangedBothWaysInBurstsOfManyChunks)
{
  ConnectToPty();
  QByteArray all;
  for (int i = 0; i < 256; ++i)
    all.append(static_cast<char>(i));
  // Four whole transfer chunks plus 123 bytes, so reading goes through full chunks and a final
  // partial one.
  const QByteArray in = all + Pattern(4 * TSerialCommStream::TransferChunkSize + 123);
  // The far writer gets its own thread because the pty fills while ReadAll pumps this thread to
  // drain it.
  std::thread farWriter([&] { Pty.FarWrite(in); });
  const QByteArray received = ReadAll(Stream, in.size());
  farWriter.join();
  EXPECT_TRUE(received == in) << received.size();

  const QByteArray out = all + Pattern(3 * TSerialCommStream::TransferChunkSize + 77);
  // Half in one block, half a byte at a time: both paths feed the same queue in order.
  const int half = out.size() / 2;
  EXPECT_EQ(Stream.WriteData(out.constData(), half), half);
  for (int i = half; i < out.size(); ++i)
    ASSERT_TRUE(Stream.Write(static_cast<unsigned char>(out[i])));
  const QByteArray sent = Pty.FarRead(out.size());
  EXPECT_TRUE(sent == out) << sent.size();
  // Nothing was echoed back either way.
  PumpFor(50);
  EXPECT_TRUE(Pty.FarReadAvailable().isEmpty());
  EXPECT_EQ(ReadAll(Stream, 0), "");
}

TEST_F(SerialCommStreamTest, ReceiveQueueGivesPartialReadsOldestFirstAndPurges)
{
  // The handler is used only to learn when all 30 bytes are queued, so the partial reads below see
  // one complete burst.
  TNotifications n; // only to know when each burst has arrived; it reads nothing
  Stream.SetOnIncData(n.Handler());
  ConnectToPty();
  const QByteArray thirty = Pattern(30);
  ASSERT_TRUE(Pty.FarWrite(thirty));
  ASSERT_TRUE(PumpUntil([&] { return n.NonZero() == std::vector<int>{30}; }));
  char buffer[100];
  EXPECT_EQ(Stream.ReadData(buffer, 10), 10);
  EXPECT_EQ(QByteArray(buffer, 10), thirty.left(10));
  unsigned char byte = 0;
  ASSERT_TRUE(Stream.Read(byte));
  EXPECT_EQ(byte, static_cast<unsigned char>(thirty[10]));
  EXPECT_EQ(Stream.ReadData(buffer, 100), 19);
  EXPECT_EQ(QByteArray(buffer, 19), thirty.mid(11));
  byte = 0x33;
  EXPECT_FALSE(Stream.Read(byte));
  EXPECT_EQ(byte, 0x33);

  ASSERT_TRUE(Pty.FarWrite("stale"));
  ASSERT_TRUE(PumpUntil([&] { return n.NonZero().size() == 2; }));
  // Drops the five queued bytes, so the next read finds only "fresh".
  Stream.PurgeRxBuffer();
  EXPECT_EQ(Stream.ReadData(buffer, 100), 0);
  ASSERT_TRUE(Pty.FarWrite("fresh"));
  EXPECT_EQ(ReadAll(Stream, 5), "fresh");
}

TEST_F(SerialCommStreamTest, WritesNeverWaitForAFarEndThatDoesNotReadAndPurgeCutsTheQueue)
{
  ConnectToPty();
  const QByteArray big = Pattern(2 * 1024 * 1024); // far more than the tty holds
  // WriteData accepts all 2 MiB at once even though the far end is not reading; the bytes wait in
  // the stream's queue.
  EXPECT_EQ(Stream.WriteData(big.constData(), big.size()), big.size());
  EXPECT_TRUE(Stream.Write('x'));
  EXPECT_TRUE(Stream.Flush());
  // Cuts off whatever of the big block is still queued; "END" goes after the cut.
  Stream.PurgeTxBuffer();
  EXPECT_EQ(Stream.WriteString("END"), 3);
  // What arrives is the start of the big block, up to where the purge cut it, then "END".
  QByteArray received;
  PumpUntil([&] { return (received += Pty.FarReadAvailable()).endsWith("END"); });
  ASSERT_TRUE(received.endsWith("END"));
  EXPECT_LT(received.size() - 3, big.size());
  EXPECT_TRUE(big.startsWith(received.chopped(3)));
}

TEST_F(SerialCommStreamTest, StringFormsSendTheirBytes)
{
  ConnectToPty();
  EXPECT_EQ(
      Stream.WriteString("") + Stream.WriteString(QString()) + Stream.WriteString(QByteArray()), 0);
  EXPECT_EQ(Stream.WriteString("X2\r"), 3);
  EXPECT_EQ(Stream.WriteString(QByteArray("a\0b", 3)), 3);
  // A QString goes out as its local 8-bit encoding, unlike the bytewise base streams, which keep
  // only each UTF-16 unit's low byte.
  const QString unicode = QString::fromUtf8("\xC5\x81"); // converted, not cut to 0x41
  const QByteArray local = unicode.toLocal8Bit();
  EXPECT_EQ(Stream.WriteString(unicode), local.size());
  const QByteArray expected = QByteArray("X2\r") + QByteArray("a\0b", 3) + local;
  EXPECT_EQ(Pty.FarRead(expected.size()), expected);
}

// One 10-byte burst gives exactly two handler calls, 10 then the closing 0, both on the UI thread.
TEST_F(SerialCommStreamTest, OneBurstGivesItsCountThenTheClosingZero)
{
  TNotifications n;
  Stream.SetOnIncData(n.Handler());
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("0123456789"));
  ASSERT_TRUE(PumpUntil([&] { return n.Counts.size() >= 2; }));
  PumpFor(50);
  EXPECT_EQ(n.Counts, (std::vector<int>{10, 0}));
  EXPECT_TRUE(n.AllOnUi);
}

TEST_F(SerialCommStreamTest, EachAppendGetsItsOwnHandlerCallInOrder)
{
  TNotifications n;
  QByteArray taken;
  bool countsMatchBytes = true;
  // The handler reads exactly the count it was given. The read succeeds only if each call matches
  // the bytes of one append at the head of the queue.
  Stream.SetOnIncData([&](TCommStream* Sender, int NumberOfBytes) {
    n.Handler()(Sender, NumberOfBytes);
    // One call per append, in order: exactly its bytes are at the head of the queue.
    char buffer[16];
    countsMatchBytes = countsMatchBytes && Sender == &Stream &&
                       Stream.ReadData(buffer, NumberOfBytes) == NumberOfBytes;
    taken.append(buffer, NumberOfBytes);
  });
  ConnectToPty();
  QByteArray sent;
  for (int k = 1; k <= 5; ++k) {
    sent += Pattern(k + 5).right(k);
    ASSERT_TRUE(Pty.FarWrite(Pattern(k + 5).right(k)));
    // Each burst in before the next is written, so no read can join two of them.
    ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(n.NonZero().size()) == k; }));
  }
  ASSERT_TRUE(PumpUntil([&] { return taken.size() == sent.size(); }));
  PumpFor(50);
  EXPECT_EQ(n.NonZero(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(n.Counts.back(), 0);
  EXPECT_TRUE(countsMatchBytes);
  EXPECT_EQ(taken, sent);
  EXPECT_TRUE(n.AllOnUi);
}

// Data that arrived before a handler was set is not replayed to it. Clearing the handler stops the
// calls, while bytes still reach the queue.
TEST_F(SerialCommStreamTest, HandlerChangesReachTheRunningReaderWithoutReplay)
{
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("early"));
  ASSERT_TRUE(WaitForData());
  PumpFor(50);
  TNotifications n;
  Stream.SetOnIncData(n.Handler());
  PumpFor(50);
  EXPECT_TRUE(n.Counts.empty());

  ASSERT_TRUE(Pty.FarWrite("abc"));
  ASSERT_TRUE(PumpUntil([&] { return n.Counts.size() >= 2; }));
  EXPECT_EQ(n.NonZero(), std::vector<int>{3});
  EXPECT_EQ(ReadAll(Stream, 8), "earlyabc");

  Stream.SetOnIncData(nullptr);
  const size_t before = n.Counts.size();
  ASSERT_TRUE(Pty.FarWrite("zz"));
  EXPECT_EQ(ReadAll(Stream, 2), "zz");
  PumpFor(50);
  EXPECT_EQ(n.Counts.size(), before);
}

TEST_F(SerialCommStreamTest, DisconnectDropsQueuedNotificationsAndAHandlerMayDisconnect)
{
  TNotifications n;
  Stream.SetOnIncData(n.Handler());
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("late"));
  ASSERT_TRUE(WaitForData());
  // Disconnect comes after the data is queued but before any pumping, so the handler call already
  // queued for the UI thread must be dropped.
  Stream.Disconnect();
  PumpFor(50);
  EXPECT_TRUE(n.Counts.empty());

  int calls = 0;
  // Disconnecting from inside the handler must end the calls, including the closing zero, so calls
  // stays at 1.
  Stream.SetOnIncData([&](TCommStream* Sender, int) {
    ++calls;
    Sender->Disconnect();
  });
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("bye"));
  ASSERT_TRUE(PumpUntil([&] { return !Stream.IsConnected(); }));
  PumpFor(50);
  EXPECT_EQ(calls, 1);
}

TEST_F(SerialCommStreamTest, WaiterOnTheEventGetsEveryByteExactlyOnce)
{
  ConnectToPty();
  const QByteArray sent = Pattern(20000);
  QByteArray received;
  std::atomic<bool> stop{false};
  // A second thread waits on the event and drains with Read, so each byte must be read exactly
  // once while the UI thread pumps.
  std::thread consumer([&] {
    while (!stop.load()) {
      unsigned char byte;
      if (Stream.GetIncDataEvent().WaitFor(100) == TWaitResult::wrSignaled)
        while (Stream.Read(byte))
          received.append(static_cast<char>(byte));
    }
  });
  for (int offset = 0; offset < sent.size(); offset += 1000) {
    // Twenty writes of 1000 bytes, 1 ms apart, so the event is set and waited on many times.
    ASSERT_TRUE(Pty.FarWrite(sent.mid(offset, 1000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  PumpFor(300);
  stop.store(true);
  consumer.join();
  EXPECT_TRUE(received == sent) << received.size();
  // Drained: the next wait sleeps until new bytes come.
  EXPECT_EQ(Stream.GetIncDataEvent().WaitFor(50), TWaitResult::wrTimeout);
}

// Total user plus system CPU time the process has used, in seconds.
static double CpuSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(SerialCommStreamTest, HangUpIsReportedOnTheUiThreadWithoutSpinning)
{
  std::vector<QString> shown;
  bool shownOnUi = true;
  // Collects the reported messages and checks that every report was shown on the UI thread.
  SetApplicationShowException([&](const Exception& E) {
    shownOnUi = shownOnUi && OnUiThread();
    shown.push_back(E.Message());
  });
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("partial"));
  EXPECT_EQ(ReadAll(Stream, 7), "partial");

  Pty.CloseFar();
  ASSERT_TRUE(PumpUntil([&] { return !shown.empty(); }));
  EXPECT_TRUE(shownOnUi);
  EXPECT_TRUE(shown.front().contains(Pty.DevicePath()));
  EXPECT_TRUE(shown.front().contains("hung up"));
  EXPECT_TRUE(Stream.IsConnected()); // nominally, until Disconnect
  // Over 500 ms of idle time, less than 0.25 CPU seconds shows that the reader does not keep
  // polling the dead line.
  const double before = CpuSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(CpuSeconds() - before, 0.25); // the dead line is not polled

  EXPECT_TRUE(Stream.LineLost());
  // The writer fails on the dead line too, but the loss has been reported: the user hears of it
  // once.
  EXPECT_TRUE(Stream.Write('x'));
  PumpFor(300);
  Stream.Disconnect();
  EXPECT_FALSE(Stream.IsConnected());
  EXPECT_EQ(shown.size(), 1u);
  SetApplicationShowException(nullptr);
}

TEST_F(SerialCommStreamTest, ADeviceThatOutrunsItsReaderLosesTheLineNotTheMemory)
{
  std::vector<QString> shown;
  SetApplicationShowException([&](const Exception& E) { shown.push_back(E.Message()); });
  ConnectToPty();
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  // Nobody reads: the device floods until the line is closed, far past the queue's bound.
  const QByteArray chunk = Pattern(1 << 20);
  int written = 0;
  // Writes up to 64 chunks of 1 MiB, each allowed 2 seconds, stopping once the line is lost or the
  // pty stops taking data.
  while (!Stream.LineLost() && written < 64 && Pty.FarWrite(chunk, 2000))
    ++written;
  ASSERT_TRUE(PumpUntil([&] { return Stream.LineLost(); }));
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers shadow memory, not the queue, decides what the process holds; the
  // queue's bound is checked below by what it kept.
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kB";
#endif
  PumpUntil([&] { return !shown.empty(); });
  ASSERT_NE(Stream.LineFailure(), nullptr);
  EXPECT_TRUE(Stream.LineFailure()->Message().contains("sends more than can be read"));
  EXPECT_EQ(shown.size(), 1u);
  // What was queued before the close is still read, in order, and no more than the bound.
  QByteArray kept;
  char buffer[65536];
  for (int n; (n = Stream.ReadData(buffer, sizeof buffer)) > 0;)
    kept.append(buffer, n);
  // What stays queued is at most the receive limit and more than half of it. It must equal the
  // start of the repeated chunk stream, so the reads kept their order.
  EXPECT_LE(kept.size(), TSerialCommStream::ReceiveQueueLimit);
  EXPECT_GT(kept.size(), TSerialCommStream::ReceiveQueueLimit / 2);
  QByteArray expected;
  while (expected.size() < kept.size())
    expected += chunk;
  expected.truncate(kept.size());
  EXPECT_TRUE(kept == expected);
  Stream.Disconnect();
  SetApplicationShowException(nullptr);
}
