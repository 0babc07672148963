/*
 * Tests TComPort and its TFIFOBuffer ring against a pseudo-terminal pair, whose far end the test
 * reads, writes, inspects and closes like the device on the other side of a serial line. The
 * fixture opens Port on the pair's device and can wait on Data, a TEvent the port signals when
 * bytes arrive. The cases cover ring wrap-around and overwrite, defaults and silent refusal while
 * closed, the errno of a failed open, the termios settings and exclusive mode seen from the far
 * end, byte transparency, transmit-ring overflow, draining on close and error reporting after a
 * hang-up.
 */
#include "ComPort.h"
#include "Event.h"
#include "PtyPair.h"
#include "Pump.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Bytes 0 through 255 in order, so any altered, dropped or swallowed control value shows up in a
// comparison.
QByteArray AllByteValues()
{
  QByteArray bytes;
  for (int i = 0; i < 256; ++i)
    bytes.append(static_cast<char>(i));
  return bytes;
}

QByteArray ReadAll(TComPort::TFIFOBuffer& Ring)
{
  // Allocates one byte more than Capacity reports, so a ring holding more than that still fits;
  // the array is then shrunk to the count Read returned.
  QByteArray bytes(static_cast<int>(Ring.Capacity()) + 1, '\0');
  bytes.resize(static_cast<int>(Ring.Read(bytes.data(), Ring.Capacity() + 1)));
  return bytes;
}

class ComPortTest : public ::testing::Test {
protected:
  // OpenPort returns 0 on success and an errno value otherwise.
  void Open()
  {
    Port.SetPortName(Pty.DevicePath());
    ASSERT_EQ(Port.OpenPort(), 0u);
    ASSERT_TRUE(Port.IsPortOpen());
  }
  // Sleeps on the incoming-data event between reads until Count bytes came.
  QByteArray Receive(int Count)
  {
    QByteArray result;
    char buffer[4096];
    // Each wait allows up to 10 seconds. On timeout the loop ends with a short result, and the
    // caller's comparison reports it.
    while (result.size() < Count && Data.WaitFor(10000) == TWaitResult::wrSignaled)
      result.append(buffer, static_cast<int>(Port.Read(buffer, sizeof buffer)));
    return result;
  }
  TPtyPair Pty;
  TComPort Port;
  // Signaled by the port only after a test passes it to SetIncomingDataEvent.
  TEvent Data{false, false};
};

} // namespace

// Worked case "block overruns wrapped data": capacity 8, abcdef written, ab read leaves cdef;
// writing the 8 bytes ghijklmn would give 12, so the 4 oldest are dropped and ghijklmn remains.
// With capacity 0 the ring still keeps the newest single byte.
TEST(ComPortFIFOBuffer, WrapAroundAndOverwriteKeepTheNewestBytesOldestFirst)
{
  // Steps: "+text" writes a block, "=c" one byte, "-n:text" reads n bytes and expects text.
  const struct {
    const char* Name;
    unsigned Capacity;
    std::vector<const char*> Steps;
    const char* Left;
  } cases[] = {
      {"fills exactly", 8, {"+abcdefgh"}, "abcdefgh"},
      {"wraps to full without loss", 8, {"+abcdef", "-4:abcd", "+ghijkl"}, "efghijkl"},
      {"block lands on the read index", 8, {"+abcdef", "-3:abc", "+ghijk"}, "defghijk"},
      {"block overruns wrapped data", 8, {"+abcdef", "-2:ab", "+ghijklmn"}, "ghijklmn"},
      {"block longer than the ring", 8, {"+abc", "+0123456789AB"}, "456789AB"},
      {"full ring overwritten", 8, {"+abcdefgh", "+XYZ"}, "defghXYZ"},
      {"bytes push out the oldest", 8, {"+abcdefgh", "=X", "=Y"}, "cdefghXY"},
      {"bytes wrap", 8, {"+abcdefg", "-5:abcde", "=1", "=2", "=3"}, "fg123"},
      {"reads across the wrap", 8, {"+abcdef", "-5:abcde", "+ghij", "-3:fgh"}, "ij"},
      {"drained, then refilled", 8, {"+abcdefgh", "-9:abcdefgh", "+ijklmnopq"}, "jklmnopq"},
      {"empty writes change nothing", 8, {"+", "-4:", "+ab", "-2:ab", "+", "-1:"}, ""},
      {"size 0 holds one byte", 0, {"+abc", "-1:c", "=z", "=y"}, "y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TComPort::TFIFOBuffer ring(c.Capacity);
    for (const QByteArray step : c.Steps) {
      // For '+' and '=' steps there is no colon, so indexOf returns -1 and text is the whole step,
      // which those branches never use.
      const QByteArray text = step.mid(step.indexOf(':') + 1);
      if (step[0] == '+') {
        ring.Write(step.constData() + 1, static_cast<unsigned>(step.size() - 1));
      } else if (step[0] == '=') {
        ring.WriteByte(static_cast<unsigned char>(step[1]));
      } else {
        // 64 bytes is enough, since no read step in the table asks for more than 9.
        QByteArray got(64, '\0');
        // The number between the sign and the colon, e.g. "-4:abcd" reads 4 bytes.
        const unsigned count = step.mid(1, step.indexOf(':') - 1).toUInt();
        got.resize(static_cast<int>(ring.Read(got.data(), count)));
        EXPECT_EQ(got, text) << step.constData();
      }
    }
    EXPECT_EQ(ReadAll(ring), c.Left);
    // Once the ring is drained, ReadByte must fail and leave its argument at the 0x5A sentinel.
    unsigned char byte = 0x5A;
    EXPECT_FALSE(ring.ReadByte(byte));
    EXPECT_EQ(byte, 0x5A);
  }
}

// Port numbers count from 1, so port 3 is /dev/ttyS2. The block sizes follow the buffer sizes set
// below: a device-driver input buffer of 1 and an output ring of 1 bring both block sizes down to
// 1. While closed, reads return nothing, writes are dropped without recording an error, and
// ConfigureComPort reports EBADF because there is no descriptor.
TEST(ComPort, DefaultsAndQuietRefusalWhileClosed)
{
  TComPort port;
  EXPECT_EQ(port.ComPortNo(), 1u);
  EXPECT_EQ(port.DevicePath(), "/dev/ttyS0");
  EXPECT_EQ(port.BaudRate(), 9600u);
  EXPECT_EQ(port.Parity(), ptNone);
  EXPECT_EQ(port.DataBits(), dbtEight);
  EXPECT_EQ(port.StopBits(), sbtOne);
  EXPECT_EQ(port.FlowControl(), fctNone);
  EXPECT_EQ(port.DeviceDriverInputBufferSize(), 2048u);
  EXPECT_EQ(port.DeviceDriverOutputBufferSize(), 2048u);
  EXPECT_EQ(port.InputBufferSize(), 16384u);
  EXPECT_EQ(port.OutputBufferSize(), 16384u);
  EXPECT_EQ(port.ReadBlockSize(), 1024u);
  EXPECT_EQ(port.WriteBlockSize(), 8192u);
  EXPECT_EQ(port.GetVersion(), "1.00");
  port.SetComPortNo(3);
  EXPECT_EQ(port.DevicePath(), "/dev/ttyS2");
  port.SetDeviceDriverInputBufferSize(1);
  port.SetOutputBufferSize(1);
  EXPECT_EQ(port.ReadBlockSize(), 1u);
  EXPECT_EQ(port.WriteBlockSize(), 1u);

  EXPECT_FALSE(port.IsPortOpen());
  char c = 'q';
  char buffer[4];
  EXPECT_FALSE(port.ReadChar(c));
  EXPECT_EQ(c, 'q');
  EXPECT_EQ(port.Read(buffer, sizeof buffer), 0u);
  port.Write("abc", 3);
  port.WriteChar('x');
  port.WriteString("abc");
  EXPECT_EQ(port.GetReaderLastError(), 0u);
  EXPECT_EQ(port.GetWriterLastError(), 0u);
  EXPECT_EQ(port.ConfigureComPort(), static_cast<unsigned>(EBADF));
  port.ClosePort();
}

// Each case first opens Port on another pty, so the test can check that a failed open also closed
// the previous port and released its exclusive mode. Expected errors: an empty name with port 0
// gives ENOENT, /dev/null gives ENOTTY because it is not a terminal, baud 0 gives EINVAL, and a
// pty already held by owner gives EBUSY.
TEST(ComPort, FailedOpenReturnsTheErrnoAndLeavesThePortClosed)
{
  TPtyPair pty;
  TComPort owner;
  owner.SetPortName(pty.DevicePath());
  const struct {
    QString Path;
    quint32 Baud;
    bool InUse;
    int Error;
  } cases[] = {
      {"/dev/dampolog-no-such-port", 9600, false, ENOENT},
      {"", 9600, false, ENOENT}, // ComPortNo 0 has no device
      {"/dev/null", 9600, false, ENOTTY},
      {pty.DevicePath(), 0, false, EINVAL},
      {pty.DevicePath(), 9600, true, EBUSY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(qPrintable(c.Path));
    // An open port, which the failed open must have closed and handed back.
    TPtyPair previous;
    TComPort port;
    port.SetPortName(previous.DevicePath());
    ASSERT_EQ(port.OpenPort(), 0u);
    if (c.InUse) {
      ASSERT_EQ(owner.OpenPort(), 0u);
    }
    port.SetComPortNo(0);
    port.SetPortName(c.Path);
    port.SetBaudRate(c.Baud);
    EXPECT_EQ(port.OpenPort(), static_cast<unsigned>(c.Error));
    EXPECT_FALSE(port.IsPortOpen());
    EXPECT_FALSE(previous.DeviceIsExclusive());
    // The refused open left the owner's port alone.
    owner.WriteString("ok");
    // owner is open only in the EBUSY case, so only then does "ok" reach the far end. In the other
    // cases the write on the closed owner is dropped and the read finds nothing within 1000 ms.
    EXPECT_EQ(pty.FarRead(c.InUse ? 2 : 0, 1000), c.InUse ? "ok" : "");
    owner.ClosePort();
  }
}

// Checks from the far end that the default open is raw 9600 baud with one stop bit and no flow
// control, and that the device is held exclusively.
TEST_F(ComPortTest, OpensRawAtTheDefaultSettingsExclusivelyAndReopens)
{
  Open();
  EXPECT_EQ(Pty.FarSpeed(), 9600u);
  const termios t = Pty.FarSettings();
  EXPECT_EQ(t.c_cflag & (CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_TRUE(Pty.DeviceIsExclusive());
  char c = 'q';
  EXPECT_FALSE(Port.ReadChar(c)); // nothing came: false at once, c untouched
  EXPECT_EQ(c, 'q');

  // Settings take effect at the next open, which closes first and hands the port back.
  Port.SetBaudRate(19200);
  Port.SetFlowControl(fctSoftware);
  ASSERT_EQ(Port.OpenPort(), 0u);
  EXPECT_EQ(Pty.FarSpeed(), 19200u);
  EXPECT_EQ(Pty.FarSettings().c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
  Port.ClosePort();
  EXPECT_FALSE(Port.IsPortOpen());
  EXPECT_FALSE(Pty.DeviceIsExclusive());
}

// The last fctNone follows fctHardware to show that reopening clears CRTSCTS again, not just that
// it starts out clear.
TEST_F(ComPortTest, OnlyHardwareFlowControlTurnsOnTheCtsHandshake)
{
  const struct {
    TFlowControlType Flow;
    tcflag_t Crtscts;
  } cases[] = {{fctNone, 0}, {fctSoftware, 0}, {fctHardware, CRTSCTS}, {fctNone, 0}};
  Port.SetPortName(Pty.DevicePath());
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.Flow));
    Port.SetFlowControl(c.Flow);
    ASSERT_EQ(Port.OpenPort(), 0u);
    EXPECT_EQ(Pty.FarSettings().c_cflag & CRTSCTS, c.Crtscts);
  }
  Port.ClosePort();
}

// The event is set before Open, so the reader has it from the start; later it is swapped and
// removed while the reader runs.
TEST_F(ComPortTest, EveryByteValueCrossesBothWaysAndEachReadSetsTheEvent)
{
  Port.SetIncomingDataEvent(&Data);
  Open();
  const QByteArray all = AllByteValues();
  ASSERT_TRUE(Pty.FarWrite(all));
  EXPECT_TRUE(Receive(all.size()) == all);

  // All three write forms queue in order.
  Port.Write(all.constData(), 100);
  for (int i = 100; i < 200; ++i)
    Port.WriteChar(all[i]);
  Port.WriteString(all.mid(200));
  EXPECT_TRUE(Pty.FarRead(all.size()) == all);

  // A new event reaches the running reader; without one, bytes still arrive.
  TEvent other(false, false);
  Port.SetIncomingDataEvent(&other);
  ASSERT_TRUE(Pty.FarWrite("ab"));
  ASSERT_EQ(other.WaitFor(10000), TWaitResult::wrSignaled);
  Port.SetIncomingDataEvent(nullptr);
  ASSERT_TRUE(Pty.FarWrite("c"));
  QByteArray got;
  ASSERT_TRUE(PumpUntil([&] {
    for (char c; Port.ReadChar(c);)
      got += c;
    return got.size() >= 3;
  }));
  EXPECT_EQ(got, "abc");
}

TEST_F(ComPortTest, OverfullTransmitRingSendsOnlyItsNewestBytes)
{
  Open();
  // 20480 bytes go into the default 16384-byte transmit ring in one call, so the oldest 4096 are
  // overwritten before any are sent.
  const QByteArray block = Pattern(20480);
  Port.Write(block.constData(), static_cast<unsigned>(block.size()));
  // The block went into the ring at once: only its last 16384 bytes were there to send.
  const QByteArray sent = Pty.FarRead(16384);
  EXPECT_TRUE(sent == block.right(16384)) << sent.size();
  // Proves the port still sends normally after the overflow.
  Port.WriteString("END");
  EXPECT_EQ(Pty.FarRead(3), "END");
}

TEST_F(ComPortTest, CloseSendsEveryQueuedByteWhileTheDeviceTakesThem)
{
  const struct {
    quint32 RingSize;
    int Count;
  } cases[] = {
      {16384, 16384},        // fits the tty: sent at once
      {1 << 20, 600 * 1024}, // far more than the tty holds: close waits for the far end
  };
  // The far reader thread starts before Write, so in the 600 KiB case ClosePort can drain the 1
  // MiB ring while the far end keeps emptying the tty; without that reader, close would face a
  // full tty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Count);
    Port.SetOutputBufferSize(c.RingSize);
    Open();
    const QByteArray bytes = Pattern(c.Count);
    QByteArray sent;
    std::thread farReader([&] { sent = Pty.FarRead(c.Count); });
    Port.Write(bytes.constData(), static_cast<unsigned>(bytes.size()));
    Port.ClosePort();
    farReader.join();
    EXPECT_FALSE(Port.IsPortOpen());
    EXPECT_TRUE(sent == bytes) << sent.size();
  }
}

// Nothing reads the far end, so the tty fills and ClosePort must give up and return. What did
// arrive is only a prefix of the block.
TEST_F(ComPortTest, CloseGivesUpOnADeviceThatTakesNothing)
{
  Port.SetOutputBufferSize(1 << 20);
  Open();
  const QByteArray bytes = Pattern(1 << 20); // the far end never reads: the tty fills up
  Port.Write(bytes.constData(), static_cast<unsigned>(bytes.size()));
  Port.ClosePort();
  EXPECT_FALSE(Port.IsPortOpen());
  const QByteArray sent = Pty.FarReadAvailable();
  EXPECT_LT(sent.size(), bytes.size());
  EXPECT_TRUE(bytes.startsWith(sent));
}

// After the far end closes, the reader records EIO while the writer stays at 0 until it has
// something to send. The port stays nominally open, and ClosePort clears both errors.
TEST_F(ComPortTest, HungUpLineEndsEachWorkerWithItsErrnoUntilClose)
{
  Port.SetIncomingDataEvent(&Data);
  Open();
  ASSERT_TRUE(Pty.FarWrite("last"));
  EXPECT_EQ(Receive(4), "last");

  Pty.CloseFar();
  ASSERT_TRUE(PumpUntil([&] { return Port.GetReaderLastError() != 0; }));
  EXPECT_EQ(Port.GetReaderLastError(), static_cast<unsigned>(EIO));
  EXPECT_EQ(Port.GetWriterLastError(), 0u);
  EXPECT_TRUE(Port.IsPortOpen()); // until ClosePort

  Port.WriteString("lost");
  ASSERT_TRUE(PumpUntil([&] { return Port.GetWriterLastError() != 0; }));
  EXPECT_EQ(Port.GetWriterLastError(), static_cast<unsigned>(EIO));
  Port.ClosePort();
  EXPECT_EQ(Port.GetReaderLastError(), 0u);
  EXPECT_EQ(Port.GetWriterLastError(), 0u);
}
