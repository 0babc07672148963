#include "CommStream.h"
#include "FIFOByteBuffer.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

// A stream whose only path is Write, refusing from a given byte on; it records what it took.
class TRecordingStream : public TBytewiseCommStream {
public:
  explicit TRecordingStream(int RefuseFrom = -1) : FRefuseFrom(RefuseFrom) {}
  QByteArray Taken;
  int Offered = 0;

  void Connect() override {}
  void Disconnect() override {}
  bool IsConnected() override { return true; }
  bool Read(unsigned char&) override { return false; }
  bool Write(unsigned char Data) override
  {
    if (FRefuseFrom >= 0 && Offered++ >= FRefuseFrom)
      return false;
    Taken.append(static_cast<char>(Data));
    return true;
  }
  bool Flush() override { return true; }
  void PurgeRxBuffer() override {}
  void PurgeTxBuffer() override {}
  int ReadData(void* const, const int) override { return 0; }

private:
  int FRefuseFrom;
};

} // namespace

TEST(BytewiseWrites, StopAtTheFirstRefusedByteAndCountWhatWentBefore)
{
  TRecordingStream s(2);
  EXPECT_EQ(s.WriteData("12345", 5), 2);
  EXPECT_EQ(s.Taken, "12");
  EXPECT_EQ(s.Offered, 3); // bytes four and five were never offered

  TRecordingStream c(1);
  EXPECT_EQ(c.WriteString("abc"), 1);
  TRecordingStream u(0);
  EXPECT_EQ(u.WriteString(QString("abc")), 0);
  EXPECT_EQ(u.Offered, 1);
}

TEST(BytewiseWrites, EachStringKindSendsItsOwnUnits)
{
  TRecordingStream s;
  EXPECT_EQ(s.WriteString(""), 0);
  EXPECT_EQ(s.WriteString(QString()), 0);
  EXPECT_EQ(s.WriteString(QByteArray()), 0);
  EXPECT_EQ(s.WriteData(nullptr, 3), 0);
  EXPECT_TRUE(s.Taken.isEmpty());

  // A C string stops at its terminator; an 8-bit string keeps an embedded zero.
  EXPECT_EQ(s.WriteString("ab\0cd"), 2);
  EXPECT_EQ(s.WriteString(QByteArray("x\0y", 3)), 3);
  // UTF-16 units are cut to their low byte, no code-page conversion: U+0141 goes as 0x41.
  EXPECT_EQ(s.WriteString(QString(QChar(0x0141)) + QChar(0x00E9)), 2);
  EXPECT_EQ(s.Taken, QByteArray("abx\0y\x41\xE9", 7));
}

TEST(FIFOByteBuffer, KeepsOrderAcrossEveryKindOfAppend)
{
  TFIFOByteBuffer q;
  char buffer[32];
  EXPECT_EQ(q.Take(buffer, 32), 0); // never held anything
  EXPECT_EQ(q.Append("ab\0z"), 2);
  EXPECT_EQ(q.Append(QByteArray("c\0d", 3)), 3);
  EXPECT_EQ(q.Append("ef", 2), 2);
  EXPECT_EQ(q.Append(nullptr, 5), 0);
  EXPECT_EQ(q.Append(static_cast<const char*>(nullptr)), 0);
  q.Push('g');
  const QByteArray local = QString::fromUtf8("\xC3\xA9").toLocal8Bit();
  EXPECT_EQ(q.Append(QString::fromUtf8("\xC3\xA9")), local.size());
  EXPECT_EQ(q.Size(), 8 + local.size());

  unsigned char byte = 0;
  ASSERT_TRUE(q.Pop(byte));
  EXPECT_EQ(byte, 'a');
  EXPECT_EQ(q.Take(buffer, 3), 3);
  EXPECT_EQ(QByteArray(buffer, 3), QByteArray("bc\0", 3));
  EXPECT_EQ(q.Take(buffer, 0), 0);
  EXPECT_EQ(q.Take(buffer, 32), 4 + local.size());
  EXPECT_EQ(QByteArray(buffer, 4 + local.size()), QByteArray("defg") + local);
  byte = 0x77;
  EXPECT_FALSE(q.Pop(byte));
  EXPECT_EQ(byte, 0x77);

  q.Append("xyz", 3);
  q.Clear();
  EXPECT_EQ(q.Size(), 0);
}

TEST(FIFOByteBuffer, InterleavedAppendsAndTakesMatchASimpleQueue)
{
  // Uneven blocks in and out make the queue drop taken bytes at every possible point.
  TFIFOByteBuffer q;
  std::deque<unsigned char> model;
  unsigned char next = 0;
  for (int round = 0; round < 2000; ++round) {
    unsigned char block[64];
    const int in = (round * 37) % 64;
    for (int i = 0; i < in; ++i)
      model.push_back(block[i] = next++);
    q.Append(block, in);
    const int out = (round * 53) % 61;
    const int taken = q.Take(block, out);
    ASSERT_EQ(taken, std::min<int>(out, static_cast<int>(model.size())));
    for (int i = 0; i < taken; ++i, model.pop_front())
      ASSERT_EQ(block[i], model.front());
    unsigned char byte;
    if (round % 3 == 0 && q.Pop(byte)) {
      ASSERT_EQ(byte, model.front());
      model.pop_front();
    }
    ASSERT_EQ(q.Size(), static_cast<int>(model.size()));
  }
}
