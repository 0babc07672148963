// The simulated dongle as the program meets it: framed messages over a real pseudo-terminal, every
// configured fault answered as configured, and an air whose losses a seed reproduces.
#include "GeneratedTests.h"
#include "PtyDongle.h"
#include "SimAir.h"
#include "SimOptions.h"
#include "UnitKinds.h"
#include "UnitScrambler.h"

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
const QByteArray SetUpConversation[][2] = {
    {"DVRR", "DVRC=0B400111"},  {"DMCR", "DMCC=EFCDAB8967452301"}, {"MSTR=50AAE4", "MSTC=0050"},
    {"MSTR=000C", "MSTC=0000"}, {"MSTR=5100", "MSTC=0051"},        {"MSTR=4C07", "MSTC=004C"},
    {"DLDR=01", "DLDC=00"},
};
constexpr quint64 DongleMac = 0x0123456789ABCDEFull;

// A data request from the dongle's own address to a unit (1234: address 00000003000004D2) on PAN
// E4AA, with this handle and payload.
QByteArray DataRequest(quint8 Handle, const QByteArray& Payload, quint32 Unit = 1234)
{
  QByteArray data;
  data.append(char(Payload.size()));
  data += QByteArray::fromHex("000100AAE40303EFCDAB8967452301");
  AppendLittleEndian(data, UnitAddress(Unit), 8);
  data += QByteArray::fromHex("AAE4");
  data.append(char(Handle));
  return "MDAR=" + (data + Payload).toHex().toUpper();
}

// The simulator on a thread of the test, with the test's end of the terminal.
class DongleLine {
public:
  explicit DongleLine(const std::function<void(TRadioSimOptions&)>& Configure = {},
                      const QStringList& Units = {"1234"})
  {
    if (Configure)
      Configure(FOptions);
    GenerateTests(FMeterData, 2);
    FDongle = std::make_unique<TPtyDongle>(FOptions);
    QString error;
    for (const QString& text : Units) {
      TUnitDescription description;
      const bool parsed = TUnitDescription::Parse(text, description, error);
      const TUnitFactory make = UnitFactory(description, {&FMeterData, &FMeterOptions, 1}, error);
      if (!parsed || !make)
        throw std::runtime_error(error.toStdString());
      FDongle->Air().AddUnit(description.SerialNo, make);
    }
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
  // The next message text from the dongle, read by the line's own rules; "none" when nothing came
  // within the generous bound that keeps a broken simulator from hanging the test.
  QByteArray Next() { return MessageText(NextMessage()); }
  TDongleMessage NextMessage()
  {
    while (FPackets.isEmpty()) {
      pollfd fd{FFd, POLLIN, 0};
      if (poll(&fd, 1, 5000) <= 0)
        return {"none", {}};
      char buffer[512];
      const ssize_t n = read(FFd, buffer, sizeof buffer);
      if (n <= 0)
        return {"none", {}};
      for (const QByteArray& packet : FFramer.Feed(buffer, n)) {
        TDongleMessage message;
        if (ParseMessage(packet, message))
          FPackets.append(message);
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
  TDAMPRTEST FMeterData;
  TSimOptions FMeterOptions;
  std::unique_ptr<TPtyDongle> FDongle;
  std::atomic<bool> FStop{false};
  std::thread FThread;
  int FFd = -1;
  TDongleFramer FFramer;
  QList<TDongleMessage> FPackets;
};

void ConnectAll(DongleLine& Line)
{
  for (const auto& [request, reply] : SetUpConversation)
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
    air.FromDongle(-1, frame);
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

namespace {

QByteArray Bytes(std::initializer_list<int> Values)
{
  QByteArray bytes;
  for (const int value : Values)
    bytes.append(char(value));
  return bytes;
}

// The program's side of a stream to one unit, written from the protocol alone: its frames go out
// as data requests, the unit's come back as indications.
class StreamPeer {
public:
  explicit StreamPeer(DongleLine& Line, quint32 Unit = 1234) : FLine(Line), FUnit(Unit) {}

  void Send(const QByteArray& Payload) { FLine.Send(DataRequest(FHandle++, Payload, FUnit)); }
  // The next frame from the unit, confirms skipped; "none" when nothing came.
  QByteArray Frame()
  {
    for (;;) {
      const TDongleMessage message = FLine.NextMessage();
      if (message.Command == "MDAC")
        continue;
      if (message.Command != "MDAI")
        return "none";
      EXPECT_EQ(LittleEndianAt(message.Data, 8, 8), UnitAddress(FUnit));
      return message.Data.mid(28, quint8(message.Data[0]));
    }
  }
  QByteArray Ask(const QByteArray& Payload)
  {
    Send(Payload);
    return Frame();
  }
  void Connect(quint16 A, quint16 B)
  {
    ASSERT_EQ(Ask(Bytes({9, 0})), Bytes({9, 1}));
    ASSERT_EQ(Ask(Bytes({9, 2, 0, A & 0xFF, A >> 8, B & 0xFF, B >> 8})), Bytes({9, 3, 0, 0}));
    Seeded(A, B);
  }
  void Seeded(quint16 Transmit, quint16 Receive)
  {
    FTransmit.Init(Transmit);
    FReceive.Init(Receive);
    FSequence = 0;
  }
  // A data packet with the next sequence number, scrambled.
  QByteArray Data(const QByteArray& Plain)
  {
    QByteArray packet = Bytes({9, 4, FSequence++});
    for (const char byte : Plain)
      packet.append(char(FTransmit.Scramble(quint8(byte))));
    FTransmit.NextPacket();
    return packet;
  }
  // The plain bytes of the unit's data packet.
  QByteArray Plain(const QByteArray& Packet)
  {
    QByteArray plain;
    for (qsizetype i = 3; i < Packet.size(); ++i)
      plain.append(char(FReceive.Descramble(quint8(Packet[i]))));
    FReceive.NextPacket();
    return plain;
  }

private:
  DongleLine& FLine;
  quint32 FUnit;
  quint8 FHandle = 0;
  quint8 FSequence = 0;
  TUnitScrambler FTransmit;
  TUnitScrambler FReceive;
};

} // namespace

TEST(RadioSimUnit, ScramblerFollowsItsDefinition)
{
  // Seed 0: first rotation 3, no key, no second rotation, no inversion; chained through the
  // previous coded byte.
  TUnitScrambler coder;
  coder.Init(0);
  EXPECT_EQ(coder.Scramble(0x01), 0x08);
  EXPECT_EQ(coder.Scramble(0x01), 0x48);
  // 65535 advances to 0, and the chaining byte carries over.
  TUnitScrambler wrapped;
  wrapped.Init(65535);
  wrapped.NextPacket();
  TUnitScrambler fresh;
  fresh.Init(0);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(wrapped.Scramble(quint8(i * 37)), fresh.Scramble(quint8(i * 37)));
  // Round trips across packets, for a spread of seeds.
  for (const quint16 seed : {1, 0x1234, 0xBEEF, 0xFFFE}) {
    TUnitScrambler a, b;
    a.Init(seed);
    b.Init(seed);
    for (int packet = 0; packet < 3; ++packet) {
      for (int i = 0; i < 77; ++i)
        ASSERT_EQ(b.Descramble(a.Scramble(quint8(i * 11 + packet))), quint8(i * 11 + packet));
      a.NextPacket();
      b.NextPacket();
    }
  }
}

TEST(RadioSimUnit, EchoUnitCarriesAStreamBothWays)
{
  DongleLine line({}, {"1234:echo:timeout=10000"});
  ConnectAll(line);
  StreamPeer peer(line);
  peer.Connect(0x1234, 0xBEEF);
  const QByteArray first = peer.Data("hello");
  EXPECT_EQ(peer.Ask(first), Bytes({9, 5, 0, 0}));
  const QByteArray echo = peer.Frame();
  ASSERT_EQ(echo.left(3), Bytes({9, 4, 0}));
  EXPECT_EQ(peer.Plain(echo), "hello");
  peer.Send(Bytes({9, 5, 0, 0}));
  // A repeat is acknowledged again but not delivered (so not echoed); a gap is refused.
  EXPECT_EQ(peer.Ask(first), Bytes({9, 5, 0, 0}));
  EXPECT_EQ(peer.Ask(Bytes({9, 4, 5})), Bytes({9, 5, 1}));
  EXPECT_EQ(peer.Ask(Bytes({9, 2, 1})), Bytes({9, 3, 1, 0}));
  EXPECT_EQ(peer.Ask(peer.Data("x")), Bytes({9, 5, 2}));
}

TEST(RadioSimUnit, SettingsShapeTheUnitsAnswers)
{
  const QByteArray request = Bytes({9, 2, 0, 1, 2, 3, 4});
  const QByteArray empty = Bytes({9, 4, 0});
  const QByteArray close = Bytes({9, 2, 1});
  struct Case {
    const char* Unit;
    QList<std::pair<QByteArray, QByteArray>> Exchanges; // "-": no answer
  } cases[] = {
      {"1234:sink:deny=busy", {{request, Bytes({9, 3, 0, 1, 1})}}},
      {"1234:sink:deny=other,other=0x0000000300000063",
       {{request, Bytes({9, 3, 0, 1, 0, 0x63, 0, 0, 0, 3, 0, 0, 0})}}},
      {"1234:sink:deny=none,denials=1",
       {{request, Bytes({9, 3, 0, 1})}, {request, Bytes({9, 3, 0, 0})}}},
      {"1234:sink:silent=1", {{Bytes({9, 0}), "-"}, {close, Bytes({9, 3, 1, 1, 3})}}},
      {"1234:sink:silent=2",
       {{Bytes({9, 0}), Bytes({9, 1})}, {request, "-"}, {close, Bytes({9, 3, 1, 1, 3})}}},
      {"1234:sink:refuse=1",
       {{request, Bytes({9, 3, 0, 0})}, {empty, Bytes({9, 5, 1})}, {empty, Bytes({9, 5, 0, 0})}}},
      {"1234:sink:drop=1+3",
       {{request, Bytes({9, 3, 0, 0})},
        {empty, "-"},
        {empty, Bytes({9, 5, 0, 0})},
        {empty, "-"},
        {close, Bytes({9, 3, 1, 0})}}},
      {"1234:sink:vanish=0",
       {{request, Bytes({9, 3, 0, 0})}, {Bytes({9, 4, 0, 1}), "-"}, {close, "-"}, {request, "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Unit);
    DongleLine line({}, {c.Unit, "99"});
    ConnectAll(line);
    StreamPeer peer(line);
    for (const auto& [sent, expected] : c.Exchanges) {
      peer.Send(sent);
      if (expected != "-") {
        EXPECT_EQ(peer.Frame(), expected) << sent.toHex().constData();
      }
    }
    // Unit 99 mirrors: its answer comes first only when unit 1234 said nothing more.
    StreamPeer mirror(line, 99);
    EXPECT_EQ(mirror.Ask("sync"), "sync");
  }
}

TEST(RadioSimUnit, InitiatingUnitSendsItsDataThenClosesWhenAllowed)
{
  // A time-out far beyond the test's answers, so the unit never asks twice.
  DongleLine line({}, {"1234:initiate:size=100,start=0,timeout=10000", "99"});
  ConnectAll(line);
  StreamPeer peer(line);
  const QByteArray open = peer.Frame();
  ASSERT_EQ(open.size(), 7);
  ASSERT_EQ(open.left(3), Bytes({9, 2, 0}));
  // The unit's first seed drives its sending, so the program receives with it.
  peer.Seeded(quint16(LittleEndianAt(open, 5, 2)), quint16(LittleEndianAt(open, 3, 2)));
  peer.Send(Bytes({9, 3, 0, 0}));
  QByteArray received;
  for (int sequence = 0; sequence < 2; ++sequence) {
    const QByteArray data = peer.Frame();
    ASSERT_EQ(data.left(3), Bytes({9, 4, sequence}));
    received += peer.Plain(data);
    peer.Send(Bytes({9, 5, 0, sequence}));
  }
  ASSERT_EQ(received.size(), 100);
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(quint8(received[i]), i % 251);
  // Refused while the program still has bytes to send: the unit takes them and asks again.
  EXPECT_EQ(peer.Frame(), Bytes({9, 2, 1}));
  peer.Send(Bytes({9, 3, 1, 1, 2}));
  EXPECT_EQ(peer.Ask(peer.Data("bye")), Bytes({9, 5, 0, 0}));
  EXPECT_EQ(peer.Frame(), Bytes({9, 2, 1}));
  peer.Send(Bytes({9, 3, 1, 0}));
  StreamPeer mirror(line, 99);
  EXPECT_EQ(mirror.Ask("sync"), "sync");
}

TEST(RadioSimUnit, MeterUnitServesTheMeterConversation)
{
  DongleLine line({}, {"1234:meter"});
  ConnectAll(line);
  StreamPeer peer(line);
  peer.Connect(7, 9);
  EXPECT_EQ(peer.Ask(peer.Data("INIT_DAMPR+DATALOGGER\r")), Bytes({9, 5, 0, 0}));
  const QByteArray reply = peer.Frame();
  ASSERT_EQ(reply.left(3), Bytes({9, 4, 0}));
  EXPECT_EQ(peer.Plain(reply), "Ready>\r");
}

TEST(RadioSimLine, IndicatesOnlyWhileTheLinkIsUpAndOnlyFramesForItself)
{
  DongleLine line({}, {"1234", "99"});
  for (const auto& [request, reply] : SetUpConversation) {
    if (request != "DLDR=01") {
      ASSERT_EQ(line.Ask(request), reply);
    }
  }
  StreamPeer unit(line), mirror(line, 99);
  // Link down: the frame goes out and is confirmed, but its mirror image is not indicated. (The
  // mirror answers at once, so by its confirm the answer was heard or dropped.)
  unit.Send("lost");
  EXPECT_TRUE(line.Next().startsWith("MDAC=00"));
  ASSERT_EQ(line.Ask("DLDR=01"), "DLDC=00");
  EXPECT_EQ(mirror.Ask("first"), "first");
  // Another PAN ID than the dongle's: not indicated, until promiscuous mode lets everything in.
  ASSERT_EQ(line.Ask("MSTR=503412"), "MSTC=0050");
  unit.Send("elsewhere");
  EXPECT_TRUE(line.Next().startsWith("MDAC=00"));
  ASSERT_EQ(line.Ask("MSTR=5101"), "MSTC=0051");
  EXPECT_EQ(unit.Ask("heard"), "heard");
}

TEST(RadioSimUnit, OwnPacketsAreResentOrReorderedAsConfigured)
{
  // The first data frames of an initiating unit with 200 bytes (three packets), by sequence
  // number, when the program acknowledges nothing.
  const struct {
    const char* Settings;
    QList<int> Sequences;
  } cases[] = {
      {"", {0, 0, 0}},
      {"reorder=1", {1, 0, 0}},
      {"reorder=2", {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Settings);
    DongleLine line({},
                    {QStringLiteral("1234:initiate:size=200,start=0,timeout=20,") + c.Settings});
    ConnectAll(line);
    StreamPeer peer(line);
    ASSERT_EQ(peer.Frame().left(3), Bytes({9, 2, 0}));
    peer.Send(Bytes({9, 3, 0, 0}));
    QList<int> sequences;
    while (sequences.size() < c.Sequences.size()) {
      const QByteArray frame = peer.Frame();
      if (frame.left(3) == Bytes({9, 2, 0}))
        continue; // asked again before the answer came
      ASSERT_EQ(frame.left(2), Bytes({9, 4}));
      sequences << quint8(frame[2]);
    }
    EXPECT_EQ(sequences, c.Sequences);
  }
}

TEST(RadioSimUnit, CloseAndReconnectComeOnceAfterTheConnection)
{
  const QByteArray request = Bytes({9, 2, 0, 1, 2, 3, 4});
  for (const char* unit : {"1234:sink:close=0", "1234:sink:reconnect=0"}) {
    SCOPED_TRACE(unit);
    DongleLine line({}, {unit, "99"});
    ConnectAll(line);
    StreamPeer peer(line);
    ASSERT_EQ(peer.Ask(request), Bytes({9, 3, 0, 0}));
    const QByteArray asked = peer.Frame();
    if (QByteArray(unit).contains("close")) {
      EXPECT_EQ(asked, Bytes({9, 2, 1}));
      peer.Send(Bytes({9, 3, 1, 0}));
    } else {
      // A new connection with the unit's own seeds; answering it must not make it ask again.
      ASSERT_EQ(asked.size(), 7);
      EXPECT_EQ(asked.left(3), Bytes({9, 2, 0}));
      peer.Send(Bytes({9, 3, 0, 0}));
      EXPECT_EQ(peer.Ask(Bytes({9, 4, 0})), Bytes({9, 5, 0, 0}));
    }
    StreamPeer mirror(line, 99);
    EXPECT_EQ(mirror.Ask("sync"), "sync");
  }
}
