#include "PtyPair.h"
#include "Pump.h"
#include "SerialCommStream.h"
#include "ShowException.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

namespace {

QByteArray Pattern(int Size)
{
  QByteArray bytes(Size, '\0');
  for (int i = 0; i < Size; ++i)
    bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}

QByteArray AllByteValues()
{
  QByteArray bytes;
  for (int i = 0; i < 256; ++i)
    bytes.append(static_cast<char>(i));
  return bytes;
}

// Collects handler calls with the thread they ran on.
struct TNotifications {
  std::vector<int> Counts;
  bool AllOnUiThread = true;
  TIncDataNotifyEvent Handler(TCommStream* Expected)
  {
    return [this, Expected](TCommStream* Sender, int NumberOfBytes) {
      AllOnUiThread =
          AllOnUiThread && QThread::currentThread() == qApp->thread() && Sender == Expected;
      Counts.push_back(NumberOfBytes);
    };
  }
  std::vector<int> NonZero() const
  {
    std::vector<int> result;
    for (int c : Counts)
      if (c != 0)
        result.push_back(c);
    return result;
  }
};

// Captures what the workers show on the UI thread.
struct TShownExceptions {
  std::vector<QString> Messages;
  bool AllOnUiThread = true;
  TShownExceptions()
  {
    SetApplicationShowException([this](const Exception& E) {
      AllOnUiThread = AllOnUiThread && QThread::currentThread() == qApp->thread();
      Messages.push_back(E.Message());
    });
  }
  ~TShownExceptions() { SetApplicationShowException(nullptr); }
};

QByteArray ReadAll(TSerialCommStream& Stream, int Count, int TimeoutMs = 10000)
{
  QByteArray result;
  PumpUntil(
      [&] {
        char buffer[4096];
        const int n = Stream.ReadData(buffer, sizeof buffer);
        result.append(buffer, n);
        return result.size() >= Count;
      },
      TimeoutMs);
  return result;
}

class SerialCommStreamTest : public ::testing::Test {
protected:
  void ConnectToPty()
  {
    Stream.SetPortName(Pty.DevicePath());
    Stream.Connect();
  }
  TPtyPair Pty;
  TSerialCommStream Stream;
};

} // namespace

TEST(SerialCommStreamProperties, DefaultsAndDeviceNaming)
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
  EXPECT_FALSE(s.GetOnIncData());
}

TEST(SerialCommStreamProperties, DisconnectedStreamRefusesQuietly)
{
  TSerialCommStream s;
  unsigned char byte = 0x5A;
  char buffer[4];
  EXPECT_FALSE(s.IsConnected());
  EXPECT_FALSE(s.Read(byte));
  EXPECT_EQ(byte, 0x5A);
  EXPECT_FALSE(s.Write(1));
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.ReadData(buffer, 4), 0);
  EXPECT_EQ(s.WriteData("abc", 3), 0);
  EXPECT_EQ(s.WriteString("abc"), 0);
  EXPECT_EQ(s.WriteString(QString("abc")), 0);
  EXPECT_EQ(s.WriteString(QByteArray("abc")), 0);
  s.PurgeRxBuffer();
  s.PurgeTxBuffer();
  s.Disconnect();
  EXPECT_FALSE(s.IsConnected());
}

TEST(SerialCommStreamConnect, MissingDeviceThrowsTheSystemTextAndStaysDisconnected)
{
  TSerialCommStream s;
  s.SetPortName("/dev/dampolog-no-such-port");
  try {
    s.Connect();
    FAIL() << "Connect succeeded";
  } catch (const EOSError& E) {
    EXPECT_EQ(E.Message(), "No such file or directory");
  }
  EXPECT_FALSE(s.IsConnected());
  EXPECT_FALSE(s.Write(1));

  // Not a tty at all: the first tty request fails.
  s.SetPortName("/dev/null");
  try {
    s.Connect();
    FAIL() << "Connect succeeded";
  } catch (const EOSError& E) {
    EXPECT_EQ(E.Message(), "Inappropriate ioctl for device");
  }
  EXPECT_FALSE(s.IsConnected());

  s.SetPortName(QString());
  s.SetComPortNo(0);
  EXPECT_THROW(s.Connect(), EOSError);
  EXPECT_FALSE(s.IsConnected());
}

TEST_F(SerialCommStreamTest, DeviceInUseIsRefusedUntilItsOwnerDisconnects)
{
  ConnectToPty();
  TSerialCommStream second;
  second.SetPortName(Pty.DevicePath());
  try {
    second.Connect();
    FAIL() << "second Connect succeeded";
  } catch (const EOSError& E) {
    EXPECT_EQ(E.Message(), "Device or resource busy");
  }
  EXPECT_FALSE(second.IsConnected());
  // The owner is not disturbed by the refused attempt.
  EXPECT_TRUE(Stream.IsConnected());
  EXPECT_EQ(Stream.WriteString("ok"), 2);
  EXPECT_EQ(Pty.FarRead(2), "ok");

  Stream.Disconnect();
  EXPECT_NO_THROW(second.Connect());
  EXPECT_TRUE(second.IsConnected());
}

TEST_F(SerialCommStreamTest, ConnectTwiceReopensWithTheNewSettings)
{
  ConnectToPty();
  ASSERT_TRUE(Stream.IsConnected());
  Stream.SetBaudRate(38400);
  Stream.Connect();
  EXPECT_TRUE(Stream.IsConnected());
  EXPECT_EQ(cfgetospeed(&static_cast<const termios&>(Pty.FarSettings())), B38400);
  EXPECT_EQ(Stream.WriteString("again"), 5);
  EXPECT_EQ(Pty.FarRead(5), "again");
  ASSERT_TRUE(Pty.FarWrite("back"));
  EXPECT_EQ(ReadAll(Stream, 4), "back");
}

TEST_F(SerialCommStreamTest, LineSettingsAsTheFarEndSeesThem)
{
  struct TCase {
    quint32 Baud;
    TParityType Parity;
    TDataBitsType DataBits;
    TStopBitsType StopBits;
    TFlowControlType Flow;
    tcflag_t ParityFlags;
    bool TwoStop;
  };
  const TCase cases[] = {
      {9600, ptNone, dbtEight, sbtOne, fctNone, 0, false},
      {19200, ptEven, dbtSeven, sbtTwo, fctSoftware, PARENB, true},
      {4800, ptOdd, dbtSix, sbtOne, fctHardware, PARENB | PARODD, false},
      {1200, ptMark, dbtFive, sbtOnePointFive, fctNone, PARENB | PARODD | CMSPAR, true},
      {115200, ptSpace, dbtEight, sbtOne, fctNone, PARENB | CMSPAR, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Baud);
    Stream.SetBaudRate(c.Baud);
    Stream.SetParity(c.Parity);
    Stream.SetDataBits(c.DataBits);
    Stream.SetStopBits(c.StopBits);
    Stream.SetFlowControl(c.Flow);
    ConnectToPty(); // also on a pseudo-terminal, which has no modem lines for fctHardware
    const termios t = Pty.FarSettings();
    // A pseudo-terminal keeps eight bits without parity whatever it is asked; what it does keep
    // shows the rest of the framing.
    EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.ParityFlags & (PARODD | CMSPAR));
    EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.TwoStop);
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ((t.c_iflag & (IXON | IXOFF)) == (IXON | IXOFF), c.Flow == fctSoftware);
    EXPECT_EQ(Pty.FarSpeed(), c.Baud);
    // Raw bytes: no line editing, echo, translation or stripping.
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(t.c_iflag & (ICRNL | INLCR | IGNCR | ISTRIP | PARMRK), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
  }
}

TEST(SerialLineSettings, FramingFlagsForEverySetting)
{
  auto flags = [](TParityType Parity, TDataBitsType DataBits, TStopBitsType StopBits) {
    TSerialLineSettings s;
    s.Parity = Parity;
    s.DataBits = DataBits;
    s.StopBits = StopBits;
    return static_cast<tcflag_t>(SerialFramingFlags(s));
  };
  EXPECT_EQ(flags(ptNone, dbtEight, sbtOne), CS8);
  EXPECT_EQ(flags(ptEven, dbtSeven, sbtOne), CS7 | PARENB);
  EXPECT_EQ(flags(ptOdd, dbtSix, sbtTwo), CS6 | PARENB | PARODD | CSTOPB);
  EXPECT_EQ(flags(ptMark, dbtFive, sbtOnePointFive), CS5 | PARENB | PARODD | CMSPAR | CSTOPB);
  EXPECT_EQ(flags(ptSpace, dbtEight, sbtOne), CS8 | PARENB | CMSPAR);
}

TEST_F(SerialCommStreamTest, NonStandardBaudRateReachesTheLine)
{
  Stream.SetBaudRate(250000);
  ConnectToPty();
  EXPECT_EQ(Pty.FarSpeed(), 250000u);
  Stream.SetBaudRate(0);
  EXPECT_THROW(ConnectToPty(), EOSError);
  EXPECT_FALSE(Stream.IsConnected());
}

TEST_F(SerialCommStreamTest, EveryByteValueCrossesUnchangedBothWays)
{
  ConnectToPty();
  const QByteArray all = AllByteValues();
  ASSERT_TRUE(Pty.FarWrite(all));
  EXPECT_EQ(ReadAll(Stream, all.size()), all);
  EXPECT_EQ(Stream.WriteData(all.constData(), all.size()), all.size());
  EXPECT_EQ(Pty.FarRead(all.size()), all);
  // Nothing was echoed back towards the far end or the stream.
  PumpFor(50);
  EXPECT_TRUE(Pty.FarReadAvailable().isEmpty());
  unsigned char byte;
  EXPECT_FALSE(Stream.Read(byte));
}

TEST_F(SerialCommStreamTest, BurstsLargerThanOneTransferChunkArriveWhole)
{
  ConnectToPty();
  const QByteArray in = Pattern(4 * TSerialCommStream::TransferChunkSize + 123);
  std::thread farWriter([&] { Pty.FarWrite(in); });
  const QByteArray received = ReadAll(Stream, in.size());
  farWriter.join();
  EXPECT_EQ(received.size(), in.size());
  EXPECT_TRUE(received == in);

  const QByteArray out = Pattern(3 * TSerialCommStream::TransferChunkSize + 77);
  // Half in one block, half a byte at a time: both paths feed the same queue in order.
  const int half = out.size() / 2;
  EXPECT_EQ(Stream.WriteData(out.constData(), half), half);
  for (int i = half; i < out.size(); ++i)
    ASSERT_TRUE(Stream.Write(static_cast<unsigned char>(out[i])));
  const QByteArray sent = Pty.FarRead(out.size());
  EXPECT_EQ(sent.size(), out.size());
  EXPECT_TRUE(sent == out);
}

TEST_F(SerialCommStreamTest, ReadDataTakesWhatIsThereOldestFirst)
{
  ConnectToPty();
  const QByteArray thirty = Pattern(30);
  ASSERT_TRUE(Pty.FarWrite(thirty));
  ASSERT_EQ(Stream.GetIncDataEvent().WaitFor(10000), TWaitResult::wrSignaled);
  char buffer[100];
  EXPECT_EQ(Stream.ReadData(buffer, 10), 10);
  EXPECT_EQ(QByteArray(buffer, 10), thirty.left(10));
  unsigned char byte = 0;
  ASSERT_TRUE(Stream.Read(byte));
  EXPECT_EQ(byte, static_cast<unsigned char>(thirty[10]));
  EXPECT_EQ(Stream.ReadData(buffer, 100), 19);
  EXPECT_EQ(QByteArray(buffer, 19), thirty.mid(11));
  EXPECT_EQ(Stream.ReadData(buffer, 100), 0);
  byte = 0x33;
  EXPECT_FALSE(Stream.Read(byte));
  EXPECT_EQ(byte, 0x33);
}

TEST_F(SerialCommStreamTest, PurgeRxDropsUnreadBytesOnly)
{
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("stale"));
  ASSERT_EQ(Stream.GetIncDataEvent().WaitFor(10000), TWaitResult::wrSignaled);
  Stream.PurgeRxBuffer();
  char buffer[16];
  EXPECT_EQ(Stream.ReadData(buffer, 16), 0);
  ASSERT_TRUE(Pty.FarWrite("fresh"));
  EXPECT_EQ(ReadAll(Stream, 5), "fresh");
}

TEST_F(SerialCommStreamTest, WriteAndFlushNeverWaitForAFarEndThatDoesNotRead)
{
  ConnectToPty();
  // Far more than the tty holds: the writer stalls with most of it still queued.
  const QByteArray big = Pattern(2 * 1024 * 1024);
  EXPECT_EQ(Stream.WriteData(big.constData(), big.size()), big.size());
  EXPECT_TRUE(Stream.Write('x'));
  EXPECT_TRUE(Stream.Flush());

  Stream.PurgeTxBuffer();
  EXPECT_EQ(Stream.WriteString("END"), 3);
  // What arrives is the start of the big block (up to where the purge cut it), then "END".
  QByteArray received;
  PumpUntil([&] {
    received += Pty.FarReadAvailable();
    return received.endsWith("END");
  });
  ASSERT_TRUE(received.endsWith("END"));
  const QByteArray head = received.chopped(3);
  EXPECT_LT(head.size(), big.size());
  EXPECT_TRUE(big.startsWith(head));
}

TEST_F(SerialCommStreamTest, StringFormsSendTheirBytes)
{
  ConnectToPty();
  EXPECT_EQ(Stream.WriteString(""), 0);
  EXPECT_EQ(Stream.WriteString(QString()), 0);
  EXPECT_EQ(Stream.WriteString(QByteArray()), 0);
  EXPECT_EQ(Stream.WriteString("X2\r"), 3);
  EXPECT_EQ(Stream.WriteString(QByteArray("a\0b", 3)), 3);
  const QString unicode = QString::fromUtf8("\xC5\x81");
  const QByteArray local = unicode.toLocal8Bit();
  EXPECT_EQ(Stream.WriteString(unicode), local.size());
  const QByteArray expected = QByteArray("X2\r") + QByteArray("a\0b", 3) + local;
  EXPECT_EQ(Pty.FarRead(expected.size()), expected);
}

TEST_F(SerialCommStreamTest, OneBurstGivesItsCountThenTheClosingZero)
{
  TNotifications n;
  Stream.SetOnIncData(n.Handler(&Stream));
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("0123456789"));
  ASSERT_TRUE(PumpUntil([&] { return n.Counts.size() >= 2; }));
  PumpFor(50);
  EXPECT_EQ(n.Counts, (std::vector<int>{10, 0}));
  EXPECT_TRUE(n.AllOnUiThread);
  EXPECT_EQ(ReadAll(Stream, 10), "0123456789");
}

TEST_F(SerialCommStreamTest, EachAppendGetsItsOwnHandlerCallInOrder)
{
  TNotifications n;
  QByteArray taken;
  bool countsMatchBytes = true;
  Stream.SetOnIncData([&](TCommStream* Sender, int NumberOfBytes) {
    n.Handler (&Stream)(Sender, NumberOfBytes);
    // Each call stands for one append, in order: exactly its bytes are at the head of the queue.
    char buffer[16];
    countsMatchBytes = countsMatchBytes && Stream.ReadData(buffer, NumberOfBytes) == NumberOfBytes;
    taken.append(buffer, NumberOfBytes);
  });
  ConnectToPty();
  QByteArray sent;
  for (int k = 1; k <= 5; ++k) {
    const QByteArray chunk = Pattern(k + 5).right(k);
    sent += chunk;
    ASSERT_TRUE(Pty.FarWrite(chunk));
    // No event loop meanwhile: all five wait in the call list until the pump below.
    ASSERT_EQ(Stream.GetIncDataEvent().WaitFor(10000), TWaitResult::wrSignaled);
  }
  ASSERT_TRUE(PumpUntil([&] { return taken.size() == sent.size(); }));
  PumpFor(50);
  EXPECT_EQ(n.NonZero(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(n.Counts.back(), 0);
  EXPECT_TRUE(countsMatchBytes);
  EXPECT_EQ(taken, sent);
  EXPECT_TRUE(n.AllOnUiThread);
}

TEST_F(SerialCommStreamTest, HandlerAssignedLateDoesNotReplayAndRemovedStopsCalls)
{
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("early"));
  ASSERT_EQ(Stream.GetIncDataEvent().WaitFor(10000), TWaitResult::wrSignaled);
  PumpFor(50);
  TNotifications n;
  Stream.SetOnIncData(n.Handler(&Stream));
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

TEST_F(SerialCommStreamTest, DisconnectDropsNotificationsStillQueued)
{
  TNotifications n;
  Stream.SetOnIncData(n.Handler(&Stream));
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("late"));
  ASSERT_EQ(Stream.GetIncDataEvent().WaitFor(10000), TWaitResult::wrSignaled);
  Stream.Disconnect();
  PumpFor(50);
  EXPECT_TRUE(n.Counts.empty());
}

TEST_F(SerialCommStreamTest, HandlerMayDisconnectTheStream)
{
  int calls = 0;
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
  std::thread consumer([&] {
    while (!stop.load()) {
      if (Stream.GetIncDataEvent().WaitFor(100) != TWaitResult::wrSignaled)
        continue;
      unsigned char byte;
      while (Stream.Read(byte))
        received.append(static_cast<char>(byte));
    }
  });
  for (int offset = 0; offset < sent.size(); offset += 1000) {
    ASSERT_TRUE(Pty.FarWrite(sent.mid(offset, 1000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  PumpFor(300);
  stop.store(true);
  consumer.join();
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent);
  // Drained: the next wait sleeps until new bytes come.
  EXPECT_EQ(Stream.GetIncDataEvent().WaitFor(50), TWaitResult::wrTimeout);
}

static double CpuSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST_F(SerialCommStreamTest, HangUpIsReportedOnTheUiThreadWithoutSpinning)
{
  TShownExceptions shown;
  ConnectToPty();
  ASSERT_TRUE(Pty.FarWrite("partial"));
  EXPECT_EQ(ReadAll(Stream, 7), "partial");

  Pty.CloseFar();
  ASSERT_TRUE(PumpUntil([&] { return !shown.Messages.empty(); }));
  EXPECT_TRUE(shown.AllOnUiThread);
  EXPECT_TRUE(shown.Messages.front().contains(Pty.DevicePath()));
  EXPECT_TRUE(shown.Messages.front().contains("hung up"));
  // Nominally connected until Disconnect; the dead line costs no CPU.
  EXPECT_TRUE(Stream.IsConnected());
  const double before = CpuSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(CpuSeconds() - before, 0.25);

  // A write after the hang-up fails in the writer, reported the same way.
  EXPECT_TRUE(Stream.Write('x'));
  ASSERT_TRUE(PumpUntil([&] { return shown.Messages.size() >= 2; }));
  EXPECT_TRUE(shown.Messages.back().contains("hung up"));

  Stream.Disconnect();
  EXPECT_FALSE(Stream.IsConnected());
  EXPECT_EQ(shown.Messages.size(), 2u);
}
