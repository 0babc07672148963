// The simulated dongle as the program meets it: framed messages over a real pseudo-terminal, every
// configured fault answered as configured, and an air whose losses a seed reproduces.
#include "PtyDongle.h"
#include "SimAir.h"

#include <QByteArray>
#include <atomic>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// Wire constants restated rather than imported.
const QByteArray SetUp[][2] = {
    {"DVRR", "DVRC=0B400111"},  {"DMCR", "DMCC=EFCDAB8967452301"}, {"MSTR=50AAE4", "MSTC=0050"},
    {"MSTR=000C", "MSTC=0000"}, {"MSTR=5100", "MSTC=0051"},        {"MSTR=4C07", "MSTC=004C"},
    {"DLDR=01", "DLDC=00"},
};
constexpr quint64 DongleMac = 0x0123456789ABCDEFull;

// A data request from the dongle's own address to unit 1234 (address 00000003000004D2) on PAN
// E4AA, with this handle and payload.
QByteArray DataRequest(quint8 Handle, const QByteArray& Payload)
{
  QByteArray data;
  data.append(char(Payload.size()));
  data += QByteArray::fromHex("000100AAE40303EFCDAB8967452301D204000003000000AAE4");
  data.append(char(Handle));
  return "MDAR=" + (data + Payload).toHex().toUpper();
}

// The simulator on a thread of the test, with the test's end of the terminal.
class DongleLine {
public:
  explicit DongleLine(const std::function<void(TRadioSimOptions&)>& Configure = {})
  {
    if (Configure)
      Configure(FOptions);
    FDongle = std::make_unique<TPtyDongle>(FOptions);
    FDongle->Air().AddUnit(1234,
                           [](TSimUnitHost& Host) { return std::make_unique<TMirrorUnit>(Host); });
    QString error;
    if (!FDongle->Open(error))
      throw std::runtime_error(error.toStdString());
    FThread = std::thread([this] { FDongle->Run(FStop); });
    FFd = open(FDongle->DevicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(FFd, &tio);
    cfmakeraw(&tio);
    tcsetattr(FFd, TCSANOW, &tio);
  }
  ~DongleLine()
  {
    FStop = true;
    FThread.join();
    close(FFd);
  }

  void Send(const QByteArray& Text)
  {
    const QByteArray framed = '+' + Text + '\r';
    ASSERT_EQ(write(FFd, framed.constData(), size_t(framed.size())), framed.size());
  }
  // The next message text from the dongle, read by the line's own rules; empty when none came
  // within the generous bound that keeps a broken simulator from hanging the test.
  QByteArray Next()
  {
    while (FPackets.isEmpty()) {
      pollfd fd{FFd, POLLIN, 0};
      if (poll(&fd, 1, 5000) <= 0)
        return {};
      char buffer[512];
      const ssize_t n = read(FFd, buffer, sizeof buffer);
      if (n <= 0)
        return {};
      for (const QByteArray& packet : FFramer.Feed(buffer, n)) {
        TDongleMessage message;
        if (ParseMessage(packet, message))
          FPackets.append(MessageText(message));
        else
          ++Malformed;
      }
    }
    return FPackets.takeFirst();
  }
  QByteArray Ask(const QByteArray& Text)
  {
    Send(Text);
    return Next();
  }

  int Malformed = 0;

private:
  TRadioSimOptions FOptions;
  std::unique_ptr<TPtyDongle> FDongle;
  std::atomic<bool> FStop{false};
  std::thread FThread;
  int FFd = -1;
  TDongleFramer FFramer;
  QList<QByteArray> FPackets;
};

void ConnectAll(DongleLine& Line)
{
  for (const auto& [request, reply] : SetUp)
    ASSERT_EQ(Line.Ask(request), reply) << request.constData();
}

} // namespace

TEST(RadioSimLine, FramingAndDecodingFollowTheLineRules)
{
  struct Case {
    const char* Bytes;
    QList<QByteArray> Messages; // "!" marks a packet that must not decode
  } cases[] = {
      {"A+AB\r", {"!"}},
      {"+MDAI\r", {"MDAI"}},
      {"+A+MDAI\r", {"MDAI"}},
      {"+MDAI BC\r", {"MDAI"}},
      {"+\r", {"!"}},
      {"+mdac=0a1B\r", {"mdac=0A1B"}},
      {"+MDAC=\r+MDAC=1\r+MDAC=1G\r+MD1C\r+MDACX1\r", {"MDAC", "!", "!", "!", "!"}},
      {"\r +DLDC=00 ", {"DLDC=00"}},
  };
  for (const Case& c : cases) {
    TDongleFramer framer;
    QList<QByteArray> got;
    for (const QByteArray& packet : framer.Feed(c.Bytes, qsizetype(strlen(c.Bytes)))) {
      TDongleMessage message;
      got << (ParseMessage(packet, message) ? MessageText(message) : QByteArray("!"));
    }
    EXPECT_EQ(got, c.Messages) << c.Bytes;
  }
  EXPECT_EQ(FramedMessage({"MSTR", QByteArray::fromHex("000C")}), "+MSTR=000C\r");
  EXPECT_EQ(FramedMessage({"DVRR", {}}, {true, false}), "+DVRR ");
}

TEST(RadioSimLine, AnswersTheWholeSetUpAndMirrorsAFrame)
{
  DongleLine line;
  ConnectAll(line);
  EXPECT_EQ(line.Ask(DataRequest(0x55, QByteArray::fromHex("0900"))),
            "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE455");
  // The mirror's answer, from the unit's address to the dongle's.
  EXPECT_EQ(line.Next(), "MDAI=02000000AAE40303D204000003000000EFCDAB8967452301AAE4FF000900");
}

TEST(RadioSimLine, EachFaultIsAnsweredAsConfigured)
{
  // Each exchange: what the test sends and what must come back; "-" means no answer, shown by
  // the answer to the message after it.
  struct Case {
    const char* Name;
    std::function<void(TRadioSimOptions&)> Configure;
    QList<std::pair<QByteArray, QByteArray>> Exchanges;
  } cases[] = {
      {"wrong identity",
       [](TRadioSimOptions& o) { o.Identity = QByteArray::fromHex("0B400112"); },
       {{"DVRR", "DVRC=0B400112"}}},
      {"first two identity requests unanswered",
       [](TRadioSimOptions& o) { o.IdentityUnanswered = 2; },
       {{"DVRR", "-"}, {"DVRR", "-"}, {"DVRR", "DVRC=0B400111"}}},
      {"no identity",
       [](TRadioSimOptions& o) { o.IdentityUnanswered = -1; },
       {{"DVRR", "-"}, {"DMCR", "DMCC=EFCDAB8967452301"}}},
      {"no MAC address",
       [](TRadioSimOptions& o) { o.NoMacAddress = true; },
       {{"DMCR", "-"}, {"DVRR", "DVRC=0B400111"}}},
      {"MAC address as DGMC",
       [](TRadioSimOptions& o) { o.MacCommand = "DGMC"; },
       {{"DMCR", "DGMC=EFCDAB8967452301"}}},
      {"channel refused",
       [](TRadioSimOptions& o) { o.Refused = {daChannel}; },
       {{"MSTR=50AAE4", "MSTC=0050"}, {"MSTR=000C", "MSTC=E800"}}},
      {"sequence number unanswered",
       [](TRadioSimOptions& o) { o.Unanswered = {daDataSequence}; },
       {{"MSTR=4C07", "-"}, {"MSTR=5100", "MSTC=0051"}}},
      {"unknown setting", {}, {{"MSTR=9901", "MSTC=F499"}}},
      {"no link reply",
       [](TRadioSimOptions& o) { o.NoLinkReply = true; },
       {{"DLDR=01", "-"}, {"DVRR", "DVRC=0B400111"}}},
      {"second request's confirm fails",
       [](TRadioSimOptions& o) { TSelection::Parse("2", o.ConfirmFail); },
       {{DataRequest(1, {}), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE401"},
        {DataRequest(2, {}), "MDAC=E9000100AAE40303EFCDAB8967452301D204000003000000AAE402"}}},
      {"confirm with another handle only",
       [](TRadioSimOptions& o) { TSelection::Parse("all", o.ConfirmWrongHandle); },
       {{DataRequest(0xFF, {}), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE400"}}},
      {"no confirm for the first request",
       [](TRadioSimOptions& o) { TSelection::Parse("1", o.ConfirmNone); },
       {{DataRequest(7, {}), "-"},
        {DataRequest(8, {}), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE408"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    DongleLine line(c.Configure);
    for (const auto& [sent, expected] : c.Exchanges) {
      line.Send(sent);
      if (expected != "-") {
        EXPECT_EQ(line.Next(), expected) << sent.constData();
      }
    }
  }
}

TEST(RadioSimLine, LineFaultsStillCarryEveryRealMessage)
{
  DongleLine line([](TRadioSimOptions& o) {
    o.Garbage = true;
    o.BlankEnd = true;
    o.LowerCaseHex = true;
    o.BadIndications = {biPanId, biShort};
    TSelection::Parse("1", o.ConfirmWrongFirst);
    o.ConfirmWrongCount = 2;
  });
  ConnectAll(line);
  line.Send(DataRequest(0x10, QByteArray::fromHex("0901")));
  EXPECT_EQ(line.Next(), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE411");
  EXPECT_EQ(line.Next(), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE412");
  EXPECT_EQ(line.Next(), "MDAC=00000100AAE40303EFCDAB8967452301D204000003000000AAE410");
  EXPECT_EQ(line.Next(), "MDAI=02000000ABE40303D204000003000000EFCDAB8967452301AAE4FF000901");
  EXPECT_EQ(line.Next(), "MDAI=03000000AAE40303D204000003000000EFCDAB8967452301AAE4FF000901");
  EXPECT_EQ(line.Next(), "MDAI=02000000AAE40303D204000003000000EFCDAB8967452301AAE4FF000901");
  EXPECT_GT(line.Malformed, 4);
}

namespace {

// Counts which of the frames sent to it arrive.
class CountingUnit : public TSimUnit {
public:
  CountingUnit(TSimUnitHost& Host, QList<int>& Arrived) : TSimUnit(Host), FArrived(Arrived) {}
  void Receive(quint64, const QByteArray& Payload) override { FArrived << Payload.toInt(); }

private:
  QList<int>& FArrived;
};

QList<int> Arrivals(quint32 Seed, double Loss, double Duplicate)
{
  TRadioSimOptions options;
  options.Seed = Seed;
  options.LossPercent = Loss;
  options.DuplicatePercent = Duplicate;
  TSimScheduler scheduler;
  TSimAir air(options, scheduler);
  QList<int> arrived;
  air.AddUnit(7, [&](TSimUnitHost& Host) { return std::make_unique<CountingUnit>(Host, arrived); });
  for (int i = 0; i < 1000; ++i) {
    TAirFrame frame;
    frame.Source = DongleMac;
    frame.Destination = UnitAddress(7);
    frame.Payload = QByteArray::number(i);
    air.FromDongle(frame);
  }
  scheduler.RunDue();
  return arrived;
}

} // namespace

TEST(RadioSimAir, ASeedReproducesItsLossesAndDuplicates)
{
  const QList<int> first = Arrivals(42, 10, 5);
  EXPECT_EQ(Arrivals(42, 10, 5), first);
  EXPECT_NE(Arrivals(43, 10, 5), first);
  const QSet<int> distinct(first.begin(), first.end());
  // About 100 lost and 45 duplicated of 1000; in order, each at most twice.
  EXPECT_GT(1000 - distinct.size(), 60);
  EXPECT_LT(1000 - distinct.size(), 140);
  EXPECT_GT(first.size() - distinct.size(), 20);
  EXPECT_LT(first.size() - distinct.size(), 80);
  EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
  EXPECT_EQ(Arrivals(42, 0, 0).size(), 1000);
}
