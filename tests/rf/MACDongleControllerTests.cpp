// The controller against the simulated dongle over a real pseudo-terminal: the set-up
// conversation and each way it fails, data requests and their confirms, data indications.
#include "Pump.h"
#include "RadioTestSupport.h"
#include "ShowException.h"
#include "VelkorRFCP.h"

#include <QSet>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The address of the mirroring unit with serial 1234 that Start always adds; sends go to it, and
// its echoed replies come back from it.
const uint64_t Unit1234 = TVelkorRFCP::TAddressScheme::FormAddress(0, 3, 1234);

// The handle (byte 26) of a logged data request "MDAR=<hex>".
int HandleOf(const QString& Request)
{
  // "MDAR=" takes five characters and each byte two hex digits, so byte 26 starts at character 57;
  // a pair such as "1F" reads as 31.
  return Request.mid(5 + 2 * 26, 2).toInt(nullptr, 16);
}

// Start builds the simulated dongle before the stack that opens its device path. Loops that
// restart call Stack.reset() before Sim.reset(), so the controller closes while the device still
// exists, which matches the destruction order of the members.
class MACDongleController : public ::testing::Test {
protected:
  // A dongle with Options and one mirroring unit, serial number 1234.
  void Start(const QStringList& Options, uint32_t TimeOut = 300)
  {
    Sim = std::make_unique<TSimulatedDongle>(QStringList{"--unit", "1234"} + Options);
    Stack = std::make_unique<TDongleStack>(Sim->DevicePath());
    // TimeOut goes to SetTimeOut; tests raise it where answers may come late or where only a
    // failure should end a wait.
    Stack->Controller.SetTimeOut(TimeOut);
  }
  TMACDongleController& Controller() { return Stack->Controller; }
  // Collects the data requests the dongle has received. When fewer than Count are logged, it waits
  // up to TimeoutMs for that many and then re-reads the whole log, so the result holds every
  // request, not just the awaited ones.
  QStringList Requests(int Count, int TimeoutMs = 5000)
  {
    QStringList requests;
    for (const QString& line : Sim->Lines("rx ", 0, 0))
      if (line.startsWith("MDAR"))
        requests << line;
    if (requests.size() < Count) {
      Sim->Lines("rx MDAR", Count, TimeoutMs);
      return Requests(Count, 0);
    }
    return requests;
  }

  std::unique_ptr<TSimulatedDongle> Sim;
  std::unique_ptr<TDongleStack> Stack;
};

TEST_F(MACDongleController, ConnectsWithTheWholeConversationAndClosesWithDLDR)
{
  Start({});
  Controller().SetPANID(0x1234);
  Controller().SetChannel(15);
  Controller().Connect(false);
  EXPECT_TRUE(Controller().IsConnected());
  EXPECT_EQ(Controller().MyMACAddress(), 0x0123456789ABCDEFu);
  // Seven commands make up the set-up, ending with DLDR=01; the PAN ID goes low byte first, so
  // 0x1234 becomes 503412, and channel 15 becomes 000F.
  const QStringList received = Sim->Lines("rx ", 7);
  ASSERT_EQ(received.size(), 7);
  EXPECT_EQ(received.mid(0, 5),
            (QStringList{"DVRR", "DMCR", "MSTR=503412", "MSTR=000F", "MSTR=5100"}));
  // The value after 4C changes from connection to connection, so only the prefix is checked.
  EXPECT_TRUE(received[5].startsWith("MSTR=4C")) << received[5].toStdString();
  EXPECT_EQ(received[6], "DLDR=01");
  Controller().Disconnect();
  EXPECT_TRUE(Sim->Lines("rx ", 8).contains("DLDR=00"));
  EXPECT_FALSE(Controller().IsConnected());
}

// An empty Error marks a conversation that should still succeed. IdentityRequests counts DVRR
// commands: three where the identity goes missing or arrives short, and one where a single answer
// settles it.
TEST_F(MACDongleController, EachFailedStepOfTheConversationSaysWhich)
{
  const struct {
    QStringList Options;
    QString Error;
    int IdentityRequests;
  } cases[] = {
      {{"--identity", "0B400112"}, "The specified device is not a UZBee MACdongle.", 1},
      {{"--identity", "0C400111"}, "The specified device is not a UZBee MACdongle.", 1},
      {{"--no-identity"}, "Cannot detect UZBee MACdongle on the specified device.", 3},
      {{"--identity", "0B4001"}, "Cannot detect UZBee MACdongle on the specified device.", 3},
      {{"--identity-unanswered", "2"}, "", 3},
      {{"--identity", "0B400113", "--mac-command", "DGMC", "--no-link-reply"}, "", 1},
      {{"--no-mac"}, "Failed to retrieve MAC Address from UZBee MACdongle.", 1},
      {{"--refuse", "pan"}, "Failed to set PAN ID on UZBee MACdongle.", 1},
      {{"--unanswered", "pan"}, "Failed to set PAN ID on UZBee MACdongle.", 1},
      {{"--refuse", "channel"}, "Failed to set Channel on UZBee MACdongle.", 1},
      {{"--unanswered", "channel"}, "Failed to set Channel on UZBee MACdongle.", 1},
      {{"--refuse", "promiscuous"}, "Failed to set Promiscuous Mode to Off on UZBee MACdongle.", 1},
      {{"--unanswered", "promiscuous"},
       "Failed to set Promiscuous Mode to Off on UZBee MACdongle.",
       1},
      {{"--refuse", "dsn"}, "Failed to set macDSN on UZBee MACdongle.", 1},
      {{"--unanswered", "dsn"}, "Failed to set macDSN on UZBee MACdongle.", 1},
  };
  for (const auto& c : cases) {
    const std::string what = c.Options.join(' ').toStdString();
    Start(c.Options, 500); // long enough for a loaded machine to answer in time
    EXPECT_EQ(ThrownText([&] { Controller().Connect(false); }), c.Error) << what;
    EXPECT_EQ(Controller().IsConnected(), c.Error.isEmpty()) << what;
    if (c.Error.isEmpty()) {
      EXPECT_EQ(Controller().MyMACAddress(), 0x0123456789ABCDEFu) << what;
    }
    // A failed connection closes with DLDR=00 like any other.
    Sim->Lines(c.Error.isEmpty() ? "rx DLDR=01" : "rx DLDR=00", 1);
    // The wait just before for a DLDR command makes the log complete, so these counts see every
    // command of the conversation.
    const QStringList received = Sim->Lines("rx ", 0, 0);
    EXPECT_EQ(received.count("DVRR"), c.IdentityRequests) << what;
    EXPECT_EQ(received.contains("DLDR=00"), !c.Error.isEmpty()) << what;
    Stack.reset();
    Sim.reset();
  }
}

TEST_F(MACDongleController, PayloadsUpTo80BytesGoOutAndComeBackFromTheUnit)
{
  Start({});
  THandlerCount handler;
  Controller().SetOnIncRFPacket(handler.Handler());
  Controller().Connect(false);
  std::vector<unsigned char> payload(80);
  for (size_t i = 0; i < payload.size(); ++i)
    payload[i] = static_cast<unsigned char>(i * 3);
  EXPECT_TRUE(Controller().WriteRFPacket({Unit1234, payload}, false));
  const QStringList requests = Requests(1);
  ASSERT_EQ(requests.size(), 1);
  // An 80-byte payload gives a 107-byte request, so 27 bytes surround the payload, written as 214
  // hex digits after MDAR=.
  EXPECT_EQ(requests[0].size(), 5 + 2 * 107);

  payload.push_back(0);
  EXPECT_EQ(ThrownText([&] {
              Controller().WriteRFPacket({Unit1234, payload}, false);
            }),
            "MACDongleController: Cannot send packet larger than the maximum payload size.");
  // The unit mirrors the 80-byte packet, so exactly one incoming-packet call is awaited before
  // reading it back.
  ASSERT_TRUE(PumpUntil([&] { return handler.Calls == 1; }));
  TMACDongleRFPacket received;
  ASSERT_TRUE(Controller().ReadRFPacket(received));
  EXPECT_EQ(received.Address, Unit1234);
  payload.pop_back();
  EXPECT_EQ(received.Data, payload);
  EXPECT_FALSE(Controller().ReadRFPacket(received));
  EXPECT_EQ(Requests(1).size(), 1); // the oversized one was never sent
  EXPECT_EQ(handler.LastSender, &Controller());
}

// Each case restarts the dongle and sends two one-byte packets. The options disturb the first
// confirm, and a failed, missing or wrongly addressed confirm fails that send alone, while the
// second send still succeeds.
TEST_F(MACDongleController, ASendCountsOnlyItsOwnSuccessfulConfirm)
{
  // Two sends each; whether each succeeds, and whether the second used the next handle.
  const struct {
    QStringList Options;
    bool First, Second;
  } cases[] = {
      {{}, true, true},
      {{"--confirm-fail", "1"}, false, true},
      {{"--confirm-none", "1"}, false, true},
      {{"--confirm-wrong-handle", "1"}, false, true},
      {{"--confirm-wrong-first", "1"}, true, true},
      // Eight confirms of other handles before the right one: the queue keeps the newest eight.
      {{"--confirm-wrong-first", "1", "--confirm-wrong-count", "8"}, true, true},
      {{"--confirm-delay", "100"}, true, true},
  };
  for (const auto& c : cases) {
    const std::string what = c.Options.join(' ').toStdString();
    Start(c.Options, 300);
    Controller().Connect(false);
    EXPECT_EQ(Controller().WriteRFPacket({Unit1234, {1}}, false), c.First) << what;
    EXPECT_EQ(Controller().WriteRFPacket({Unit1234, {2}}, false), c.Second) << what;
    // Both requests are read back so their handles can be compared; the handle is one byte and
    // wraps, so 255 is followed by 0.
    const QStringList requests = Requests(2);
    ASSERT_EQ(requests.size(), 2) << what;
    // The sequence number moves on only after a confirmed send.
    EXPECT_EQ(HandleOf(requests[1]), (HandleOf(requests[0]) + (c.First ? 1 : 0)) % 256) << what;
    Stack.reset();
    Sim.reset();
  }
}

TEST_F(MACDongleController, IndicationsOfOtherPansOrShortAddressesNeverArrive)
{
  // The simulator adds malformed or foreign indications and garbage bytes around the five mirrored
  // replies; only those five may reach the queue.
  Start({"--bad-indications", "pan,pan2,mode,short,status,truncated", "--garbage"});
  THandlerCount handler;
  Controller().SetOnIncRFPacket(handler.Handler());
  Controller().Connect(false);
  for (unsigned char n = 1; n <= 5; ++n)
    ASSERT_TRUE(Controller().WriteRFPacket({Unit1234, {9, n}}, false));
  ASSERT_TRUE(PumpUntil([&] { return handler.Calls == 5; }));
  // Extra time lets any wrongly accepted indication surface before the call count is checked.
  PumpFor(100);
  EXPECT_EQ(handler.Calls, 5); // one UI call per packet, on the UI thread
  EXPECT_TRUE(handler.AllOnUi);
  for (unsigned char n = 1; n <= 5; ++n) {
    TMACDongleRFPacket packet;
    ASSERT_TRUE(Controller().ReadRFPacket(packet));
    EXPECT_EQ(packet.Data, (std::vector<unsigned char>{9, n}));
  }
  TMACDongleRFPacket extra;
  EXPECT_FALSE(Controller().ReadRFPacket(extra));
}

TEST_F(MACDongleController, FramesKeepThePanOfTheirConnection)
{
  Start({});
  Controller().Connect(false);
  Controller().SetPANID(0x1111);
  ASSERT_TRUE(Controller().WriteRFPacket({Unit1234, {1}}, false));
  const QStringList requests = Requests(1);
  ASSERT_EQ(requests.size(), 1);
  // Both PAN positions, characters 8 and 48 of the hex, still hold AAE4 after SetPANID(0x1111), so
  // the change waits for the next Connect.
  EXPECT_EQ(requests[0].mid(5 + 8, 4), "AAE4");
  EXPECT_EQ(requests[0].mid(5 + 48, 4), "AAE4");
  TMACDongleRFPacket packet;
  EXPECT_TRUE(PumpUntil([&] { return Controller().ReadRFPacket(packet); }));
  // The next connection takes the new PAN ID; the sequence number is drawn afresh.
  Controller().Connect(false);
  EXPECT_EQ(Sim->Lines("rx MSTR=501111", 1).size(), 1);
}

TEST_F(MACDongleController, SendersOnSeveralThreadsEachGetTheirOwnConfirm)
{
  // A 5 ms confirm delay makes the four senders overlap; three worker threads and the UI thread
  // send five packets each, twenty in all.
  Start({"--confirm-delay", "5"}, 2000);
  Controller().Connect(false);
  std::atomic<int> confirmed{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < 3; ++t)
    senders.emplace_back([&, t] {
      for (int i = 0; i < 5; ++i)
        if (Controller().WriteRFPacket({Unit1234, {static_cast<unsigned char>(t)}}, false))
          ++confirmed;
    });
  // The UI thread sends too, keeping its events running meanwhile.
  for (int i = 0; i < 5; ++i)
    if (Controller().WriteRFPacket({Unit1234, {7}}, true))
      ++confirmed;
  for (auto& sender : senders)
    sender.join();
  EXPECT_EQ(confirmed, 20);
  QStringList requests = Requests(20);
  QSet<int> handles;
  for (const QString& request : requests)
    handles.insert(HandleOf(request));
  EXPECT_EQ(handles.size(), 20); // each confirmed send moved the sequence number on
}

TEST_F(MACDongleController, WaitingOnTheUiThreadKeepsItsEventsRunning)
{
  // The 150 ms confirm delay and one unanswered identity request keep both calls waiting long
  // enough for the 10 ms timer to tick during each.
  Start({"--confirm-delay", "150", "--identity-unanswered", "1"}, 1000);
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(10);
  Controller().Connect(true);
  const int ticksWhileConnecting = ticks;
  EXPECT_GT(ticksWhileConnecting, 0);
  EXPECT_TRUE(Controller().WriteRFPacket({Unit1234, {1}}, true));
  EXPECT_GT(ticks, ticksWhileConnecting);
}

TEST_F(MACDongleController, AReaderThatDiesEndsTheWaitsOfSendsAtOnce)
{
  // A time-out of 600000 leaves the reader's failure as the only thing that can end the waits
  // promptly; the empty show-exception handler below silences the report that the dying reader
  // raises.
  Start({}, 600000);
  Controller().Connect(false);
  // The packetiser's reader moves to a stream that breaks on its first read; the failure
  // climbs through the messenger's reader to the controller's.
  SetApplicationShowException([](const Exception&) {});
  TMemoryStream broken;
  broken.Connect();
  broken.ThrowOnRead = true;
  Stack->Packetiser.SetCommStream(&broken);
  broken.Feed("+");
  EXPECT_EQ(Controller().GetIncRFPacketEvent().WaitFor(600000), TWaitResult::wrSignaled);
  ASSERT_TRUE(Controller().ReaderFailure());
  EXPECT_EQ(Controller().ReaderFailure()->Message(), "The memory stream broke.");
  // The real stream goes back before the send, which must now fail at once because the reader has
  // failed.
  Stack->Packetiser.SetCommStream(&Stack->Stream);
  EXPECT_FALSE(Controller().WriteRFPacket({Unit1234, {1}}, false));
  // Lets queued UI calls run before the report handler is restored.
  PumpFor(20);
  SetApplicationShowException({});
}

} // namespace
