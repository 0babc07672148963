// The packetiser and the messenger at work: over a real pseudo-terminal, with their threads,
// events and UI calls; their link checks; how they behave when the layer below fails.
#include "MessagePumpWait.h"
#include "PtyPair.h"
#include "Pump.h"
#include "RadioTestSupport.h"
#include "ShowException.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Fixture that builds the three layers unlinked over a pseudo-terminal; each test links only what
// it needs. Members are destroyed in reverse order, so Pty and Memory are destroyed last, after
// every layer that may point at them.
class RadioLayers : public ::testing::Test {
protected:
  RadioLayers()
  {
    // This only names the device; nothing is opened until a test connects the packetiser.
    Stream.SetPortName(Pty.DevicePath());
    // These names prefix the link errors, as in "Packetiser1: CommStream property must point to a
    // valid TCommStream object."
    Packetiser.setObjectName("Packetiser1");
    Messenger.setObjectName("Messenger1");
    Controller.setObjectName("Controller1");
  }
  ~RadioLayers() override
  {
    // Top layer first. The first test shows Disconnect throws nothing on an unlinked layer, so
    // tests that never link the messenger still tear down.
    Messenger.Disconnect();
    Packetiser.Disconnect();
  }

  // The packets the packetiser has queued, as texts, until Count came.
  QStringList ReadPackets(int Count)
  {
    // Each check drains everything queued, so a burst may return more than Count texts, and all of
    // them are kept.
    QStringList texts;
    PumpUntil([&] {
      TCommStreamPacket packet;
      while (Packetiser.ReadPacket(packet))
        texts << QString::fromLatin1(reinterpret_cast<const char*>(packet.data()),
                                     qsizetype(packet.size()));
      return texts.size() >= Count;
    });
    return texts;
  }

  // The tests write and read its far end as the dongle would.
  TPtyPair Pty;
  // Tests that swap the packetiser onto this stream use this member rather than a local, so the
  // stream cannot be destroyed while a layer still refers to it.
  TMemoryStream Memory; // outlives the layers that may point at it
  TSerialCommStream Stream;
  TMACDonglePacketiser Packetiser;
  TMACDongleMessenger Messenger;
  TMACDongleController Controller;
};

TEST_F(RadioLayers, AMissingLinkIsReportedByNameAndOnlyByTheOperationsThatNeedIt)
{
  const QString stream = "Packetiser1: CommStream property must point to a valid TCommStream "
                         "object.";
  const QString packetiser = "Messenger1: CommStreamPacketiser property must point to a valid "
                             "TCommStreamPacketiser object.";
  const QString messenger = "Controller1: MACDongleMessenger property must point to a valid "
                            "TMACDongleMessenger object.";
  // A one-byte packet and a no-data message, used only to reach the link checks.
  TCommStreamPacket packet{'A'};
  TMACDongleMessage message{"DVRR", {}};
  // An empty Error means the action must throw nothing; ThrownText yields empty text in that case.
  const struct {
    const char* What;
    std::function<void()> Action;
    QString Error;
  } cases[] = {
      {"packetiser Connect", [&] { Packetiser.Connect(); }, stream},
      {"packetiser IsConnected", [&] { Packetiser.IsConnected(); }, stream},
      {"packetiser WritePacket", [&] { Packetiser.WritePacket(packet); }, stream},
      {"packetiser Disconnect", [&] { Packetiser.Disconnect(); }, {}},
      {"packetiser ReadPacket", [&] { EXPECT_FALSE(Packetiser.ReadPacket(packet)); }, {}},
      {"packetiser purges",
       [&] {
         // Purging needs no stream, so neither purge throws.
         Packetiser.PurgeRxBuffer();
         Packetiser.PurgeTxBuffer();
       },
       {}},
      {"messenger Connect", [&] { Messenger.Connect(); }, packetiser},
      {"messenger IsConnected", [&] { Messenger.IsConnected(); }, packetiser},
      {"messenger WriteMessage", [&] { Messenger.WriteMessage(message); }, packetiser},
      {"messenger WriteMessage text", [&] { Messenger.WriteMessage("DVRR"); }, packetiser},
      {"messenger Disconnect", [&] { Messenger.Disconnect(); }, {}},
      {"messenger ReadMessage", [&] { EXPECT_FALSE(Messenger.ReadMessage(message)); }, {}},
      {"controller Connect", [&] { Controller.Connect(false); }, messenger},
      {"controller IsConnected", [&] { Controller.IsConnected(); }, messenger},
      {"controller WriteRFPacket",
       [&] {
         // Address 1 with an empty payload passes the size check, so only the missing messenger
         // link can fail.
         Controller.WriteRFPacket({1, {}}, false);
       },
       messenger},
      {"controller Disconnect", [&] { Controller.Disconnect(); }, {}},
  };
  // All cases share one set of unlinked objects; none of them links anything, so their order does
  // not matter.
  for (const auto& c : cases)
    EXPECT_EQ(ThrownText(c.Action), c.Error) << c.What;

  // Linked but never connected: the size check still comes before anything else.
  Controller.SetMACDongleMessenger(&Messenger);
  // The messenger below is itself unlinked, yet 81 bytes throws the size error rather than the
  // link error.
  EXPECT_EQ(ThrownText([&] {
              Controller.WriteRFPacket({1, std::vector<unsigned char>(81)}, false);
            }),
            "Controller1: Cannot send packet larger than the maximum payload size.");
  // 80 bytes passes the size check; with nothing connected below, the write returns false instead
  // of throwing.
  EXPECT_FALSE(Controller.WriteRFPacket({1, std::vector<unsigned char>(80)}, false));
}

TEST_F(RadioLayers, PacketsArriveWholeHoweverTheLineDeliversThem)
{
  THandlerCount handler;
  Packetiser.SetCommStream(&Stream);
  Packetiser.SetOnIncPacket(handler.Handler());
  Packetiser.Connect();
  EXPECT_TRUE(Packetiser.IsConnected());
  // Three packets in one burst, then a packet a byte at a time with a stray byte before it.
  ASSERT_TRUE(Pty.FarWrite("+AB\r+\r+CD "));
  EXPECT_EQ(ReadPackets(3), (QStringList{"AB", "", "CD"}));
  // Each byte is written alone and followed by a pump, so the reader sees the packet spread over
  // several reads.
  for (const char byte : QByteArray("x+EF\r")) {
    ASSERT_TRUE(Pty.FarWrite(QByteArray(1, byte)));
    PumpFor(2);
  }
  EXPECT_EQ(ReadPackets(1), QStringList{"EF"});
  // Four calls: three from the burst and one for "EF"; the stray "x" raises none.
  ASSERT_TRUE(PumpUntil([&] { return handler.Calls == 4; }));
  // This extra pumping gives any surplus UI call time to arrive before the count is checked again.
  PumpFor(20);
  EXPECT_EQ(handler.Calls, 4); // one UI call per packet, none more
  EXPECT_TRUE(handler.AllOnUi);
  EXPECT_EQ(handler.LastSender, &Packetiser);
}

TEST_F(RadioLayers, EveryPacketSetsTheEventOnceAndTheHandlerCanComeLater)
{
  Packetiser.SetCommStream(&Stream);
  Packetiser.Connect();
  ASSERT_TRUE(Pty.FarWrite("+A\r+B\r+C\r"));
  // A waiter that drains after each wake-up sees every packet exactly once.
  QStringList texts;
  int wakes = 0;
  // Several packets may arrive before one wake-up, so each wake drains the queue completely; that
  // is why wakes is only bounded by 3.
  while (texts.size() < 3 &&
         Packetiser.GetIncPacketEvent().WaitFor(5000) == TWaitResult::wrSignaled) {
    ++wakes;
    TCommStreamPacket packet;
    while (Packetiser.ReadPacket(packet))
      texts << QString(QChar(packet[0]));
  }
  EXPECT_EQ(texts, (QStringList{"A", "B", "C"}));
  EXPECT_LE(wakes, 3);

  // A handler assigned now is not called for what came before it.
  THandlerCount handler;
  Packetiser.SetOnIncPacket(handler.Handler());
  // The three packets above are already queued; pumping shows no late call is made for them.
  PumpFor(20);
  EXPECT_EQ(handler.Calls, 0);
  ASSERT_TRUE(Pty.FarWrite("+D\r"));
  EXPECT_TRUE(PumpUntil([&] { return handler.Calls == 1; }));
}

TEST_F(RadioLayers, WrittenPacketsAreFramedAndAnEmptyOneFails)
{
  Packetiser.SetCommStream(&Stream);
  Packetiser.Connect();
  EXPECT_TRUE(Packetiser.WritePacket(Bytes("MDAI")));
  // Six bytes: the start byte, the four letters and the end byte.
  EXPECT_EQ(Pty.FarRead(6), QByteArray("+MDAI\r"));
  EXPECT_FALSE(Packetiser.WritePacket({}));
  // An empty packet still puts the start byte on the line but not the end byte, and WritePacket
  // reports failure.
  EXPECT_EQ(Pty.FarRead(1, 200), QByteArray("+"));
  // The second read gets nothing within its wait: no end byte follows.
  EXPECT_EQ(Pty.FarRead(1, 200), QByteArray());
}

TEST_F(RadioLayers, QueuedPacketsGoWithTheConnectionAndAPurge)
{
  TCommStreamPacket packet;
  // Reading from an unlinked, unconnected packetiser returns false rather than throwing.
  EXPECT_FALSE(Packetiser.ReadPacket(packet));
  Packetiser.SetCommStream(&Stream);
  Packetiser.Connect();
  ASSERT_TRUE(Pty.FarWrite("+A\r+B\r"));
  // Polls the event without blocking until the first packet is queued.
  ASSERT_TRUE(PumpUntil(
      [&] { return Packetiser.GetIncPacketEvent().WaitFor(0) == TWaitResult::wrSignaled; }));
  // Gives "B" time to be queued too, so the purge has queued packets to discard.
  PumpFor(20);
  Packetiser.PurgeRxBuffer();
  EXPECT_FALSE(Packetiser.ReadPacket(packet));
  ASSERT_TRUE(Pty.FarWrite("+C\r"));
  EXPECT_EQ(ReadPackets(1), QStringList{"C"});
  ASSERT_TRUE(Pty.FarWrite("+D\r"));
  // "D" is given time to be queued before the disconnect, which must then discard it.
  PumpFor(50);
  Packetiser.Disconnect();
  EXPECT_FALSE(Packetiser.ReadPacket(packet));
}

TEST_F(RadioLayers, TheReaderMovesToANewStreamWithoutItsHalfPacket)
{
  TMemoryStream& memory = Memory;
  // The memory stream is connected by hand because the packetiser's Connect below opens only the
  // serial stream.
  memory.Connect();
  Packetiser.SetCommStream(&Stream);
  Packetiser.Connect();
  // "+HALF" has no end byte, so the reader holds a half-gathered packet when the stream is
  // swapped.
  ASSERT_TRUE(Pty.FarWrite("+HALF"));
  PumpFor(50);
  Packetiser.SetCommStream(&memory);
  // "WAY\r" would close the old half packet; on the new stream it is only bytes outside a packet,
  // so "NEW" alone is framed.
  memory.Feed("WAY\r+NEW\r");
  EXPECT_EQ(ReadPackets(1), QStringList{"NEW"});
  ASSERT_TRUE(Pty.FarWrite("+OLD\r")); // the old stream is no longer read
  PumpFor(50);
  TCommStreamPacket packet;
  EXPECT_FALSE(Packetiser.ReadPacket(packet));
  Packetiser.SetCommStream(&Stream);
}

TEST_F(RadioLayers, APartlyAcceptedPacketIsNotClosedAsIfWhole)
{
  TMemoryStream& memory = Memory;
  // The stream accepts only 3 of the 6 framed bytes "+MDAI\r".
  memory.AcceptLimit = 3;
  Packetiser.SetCommStream(&memory);
  Packetiser.Connect();
  EXPECT_FALSE(Packetiser.WritePacket(Bytes("MDAI")));
  EXPECT_EQ(memory.Written(), QByteArray("+MD")); // no end byte: the receiver drops the fragment
  Packetiser.Disconnect();
}

TEST_F(RadioLayers, MessagesAreDecodedAndMalformedPacketsDroppedSilently)
{
  THandlerCount handler;
  Packetiser.SetCommStream(&Stream);
  Messenger.SetCommStreamPacketiser(&Packetiser);
  Messenger.SetOnIncMessage(handler.Handler());
  Messenger.Connect();
  EXPECT_TRUE(Packetiser.IsConnected()); // connecting the messenger connects the layers below
  // Of these six packets, "+MDA", "+MDAC=1G" and "+MD1C" are malformed; the three well-formed ones
  // include "+DVRC=…" ended by a blank.
  ASSERT_TRUE(Pty.FarWrite("+mdac=0a1B\r+MDA\r+MDAC=1G\r+MD1C\r+DVRC=0B400111 +MDAI\r"));
  std::vector<TMACDongleMessage> messages;
  ASSERT_TRUE(PumpUntil([&] {
    TMACDongleMessage message;
    while (Messenger.ReadMessage(message))
      messages.push_back(message);
    // The loop waits for both the queued messages and the UI calls, since they arrive on different
    // paths.
    return messages.size() >= 3 && handler.Calls >= 3;
  }));
  EXPECT_EQ(messages,
            (std::vector<TMACDongleMessage>{
                {"mdac", {0x0A, 0x1B}}, {"DVRC", {0x0B, 0x40, 0x01, 0x11}}, {"MDAI", {}}}));
  PumpFor(20);
  // After extra pumping still three calls: dropped packets raise no handler call.
  EXPECT_EQ(handler.Calls, 3);
  EXPECT_TRUE(handler.AllOnUi);
  EXPECT_EQ(handler.LastSender, &Messenger);

  EXPECT_TRUE(Messenger.WriteMessage(TMACDongleMessage{"MSTR", {0x00, 0x0C}}));
  EXPECT_TRUE(Messenger.WriteMessage("DVRR"));
  // 17 bytes: 11 for the MSTR frame and 6 for the DVRR frame, in the order written.
  EXPECT_EQ(Pty.FarRead(17), QByteArray("+MSTR=000C\r+DVRR\r"));
  Messenger.Disconnect();
  EXPECT_FALSE(Packetiser.IsConnected());
}

TEST_F(RadioLayers, AFailedReaderStopsEveryLayerAboveItAndIsShownOnce)
{
  QStringList shown;
  // Captures what would be shown to the user, so the test can count it.
  SetApplicationShowException([&](const Exception& E) { shown << E.Message(); });
  TMemoryStream& memory = Memory;
  Packetiser.SetCommStream(&memory);
  Messenger.SetCommStreamPacketiser(&Packetiser);
  Messenger.Connect();
  // The failure is armed after Connect, so connecting succeeds and the reader fails on its first
  // read of fed data.
  memory.ThrowOnRead = true;
  memory.Feed("+DVRC\r");
  // Both the packet and the message events are set, so whoever sleeps on them looks again.
  EXPECT_EQ(Messenger.GetIncMessageEvent().WaitFor(10000), TWaitResult::wrSignaled);
  ASSERT_TRUE(Packetiser.ReaderFailure());
  ASSERT_TRUE(Messenger.ReaderFailure());
  EXPECT_EQ(Messenger.ReaderFailure()->Message(), "The memory stream broke.");
  // The failure reaches the UI later, hence the pump; the extra pumping after it checks it is not
  // shown twice.
  EXPECT_TRUE(PumpUntil([&] { return !shown.isEmpty(); }));
  PumpFor(50);
  EXPECT_EQ(shown, QStringList{"The memory stream broke."});
  // Restores the default so later tests show nothing through this lambda.
  SetApplicationShowException({});
  // A new connection starts afresh.
  memory.ThrowOnRead = false;
  Messenger.Connect();
  // Reconnecting clears the recorded failure.
  EXPECT_FALSE(Messenger.ReaderFailure());
}

TEST(RadioWaits, AnEventSetByAnotherThreadEndsAWaitThatKeepsTheUiRunning)
{
  TEvent event(false, false);
  bool uiRan = false;
  // The timer can run only if the wait pumps the event loop, so uiRan proves the UI kept running.
  QTimer::singleShot(0, [&] { uiRan = true; });
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    event.SetEvent();
  });
  TEvent* events[] = {&event};
  // 0 is the index of the signalled event in the array.
  EXPECT_EQ(WaitForAnyProcessingMessages(events, 10000, true), 0);
  setter.join();
  EXPECT_TRUE(uiRan);
  // Time-outs and already-set events, with and without the pump.
  for (const bool pump : {false, true}) {
    // The successful wait above left the event unset, so a 20 ms wait times out with -1.
    EXPECT_EQ(WaitForAnyProcessingMessages(events, 20, pump), -1) << pump;
    event.SetEvent();
    // A zero time-out still reports an event that is already set.
    EXPECT_EQ(WaitForAnyProcessingMessages(events, 0, pump), 0) << pump;
  }
}

TEST(RadioWaits, AUiThreadWaitingForASectionKeepsTheUiRunning)
{
  TPumpedCriticalSection section;
  TEvent held(true, false);
  std::thread holder([&] {
    section.Enter(false);
    held.SetEvent();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    section.Leave();
  });
  // Blocks until the other thread owns the section, so the Enter below must wait for it.
  held.WaitFor(TEvent::INFINITE);
  bool uiRan = false;
  QTimer::singleShot(0, [&] { uiRan = true; });
  // The holder keeps the section for about 100 ms; entering with true pumps meanwhile, which lets
  // the timer run.
  section.Enter(true);
  EXPECT_TRUE(uiRan);
  section.Leave();
  holder.join();
}

} // namespace
