// The stream-data rules on their own: what each arriving packet makes the dispatch loop do, how
// answers and acknowledgements are recognised, and the bytes each request carries.
#include "QuentaRFSDResendTimer.h"
#include "QuentaRFSDRules.h"

#include <gtest/gtest.h>

using namespace QuentaRFSD;

namespace {

// Peer's address: the stranger's denial below carries it as eight bytes, low byte first (D2 04 00
// 00 03 00 00 00).
constexpr quint64 Peer = 0x00000003000004D2; // unit 1234
// Differs from Peer only in its low word, so every rule keyed to the sender treats it as someone
// else.
constexpr quint64 Stranger = 0x0000000300000929;

using A = TDispatchAction;

// One row of the dispatch table: link state, sender and packet go in; the action and reply bytes
// are expected out. An empty Reply means nothing is sent.
struct TDispatchCase {
  const char* Name;
  TLinkView Link;
  quint64 Sender;
  TPacket Packet;
  TDispatchAction Action;
  TPacket Reply;
};

// A link connected to Peer. Expected is the next data sequence number due, and Pending says
// whether our own bytes still wait to go, which is what turns a disconnect into a refusal.
TLinkView Connected(quint8 Expected = 0, bool Pending = false)
{
  return TLinkView{true, Peer, Expected, Pending};
}

// Value-initialised, so neither connected nor holding a peer: the state before anyone connects.
const TLinkView Listening{};

} // namespace

TEST(StreamDataDispatch, EachArrivingPacketGetsItsActionAndReply)
{
  // Data follows one sequence rule. The due number is delivered and acknowledged with that number.
  // The one before it, including 255 when 0 is due, is acknowledged again but not delivered. A
  // number ahead gets the out-of-sequence reply 9 5 1. A stranger, or anyone while listening, gets
  // 9 5 2.
  const TDispatchCase cases[] = {
      {"connect while listening",
       Listening,
       Peer,
       {9, 2, 0, 1, 2, 3, 4},
       A::AcceptConnection,
       {9, 3, 0, 0}},
      {"peer connects again",
       Connected(5),
       Peer,
       {9, 2, 0, 1, 2, 3, 4},
       A::AcceptConnection,
       {9, 3, 0, 0}},
      {"stranger connects",
       Connected(),
       Stranger,
       {9, 2, 0, 1, 2, 3, 4},
       A::ReplyOnly,
       {9, 3, 0, 1, 0, 0xD2, 0x04, 0, 0, 3, 0, 0, 0}},
      {"connect request one byte short", Listening, Peer, {9, 2, 0, 1, 2, 3}, A::Ignore, {}},
      {"disconnect from the peer", Connected(), Peer, {9, 2, 1}, A::AcceptDisconnect, {9, 3, 1, 0}},
      {"disconnect with bytes pending",
       Connected(0, true),
       Peer,
       {9, 2, 1},
       A::RefuseDisconnectPending,
       {9, 3, 1, 1, 2}},
      {"disconnect from a stranger",
       Connected(),
       Stranger,
       {9, 2, 1},
       A::ReplyOnly,
       {9, 3, 1, 1, 3}},
      {"disconnect while listening", Listening, Peer, {9, 2, 1}, A::ReplyOnly, {9, 3, 1, 1, 3}},
      {"unknown request sub", Connected(), Peer, {9, 2, 7}, A::Ignore, {}},
      {"data in sequence", Connected(7), Peer, {9, 4, 7, 0xAA}, A::Deliver, {9, 5, 0, 7}},
      {"empty data in sequence", Connected(7), Peer, {9, 4, 7}, A::Deliver, {9, 5, 0, 7}},
      {"data repeated", Connected(7), Peer, {9, 4, 6, 0xAA}, A::ReplyOnly, {9, 5, 0, 6}},
      {"255 repeated while 0 is due",
       Connected(0),
       Peer,
       {9, 4, 255, 1},
       A::ReplyOnly,
       {9, 5, 0, 255}},
      {"data ahead of sequence", Connected(7), Peer, {9, 4, 8, 0xAA}, A::ReplyOnly, {9, 5, 1}},
      {"data from a stranger", Connected(), Stranger, {9, 4, 0, 1}, A::ReplyOnly, {9, 5, 2}},
      {"data while listening", Listening, Peer, {9, 4, 0, 1}, A::ReplyOnly, {9, 5, 2}},
      {"data without sequence", Connected(), Peer, {9, 4}, A::Ignore, {}},
      {"acknowledgement from the peer", Connected(), Peer, {9, 5, 1}, A::QueueAcknowledgement, {}},
      {"acknowledgement from a stranger", Connected(), Stranger, {9, 5, 0, 0}, A::Ignore, {}},
      {"short acknowledgement", Connected(), Peer, {9, 5}, A::Ignore, {}},
      {"accepting response", Connected(), Stranger, {9, 3, 1, 0}, A::QueueResponse, {}},
      {"denial missing its address", Connected(), Peer, {9, 3, 0, 1, 0, 1, 2}, A::Ignore, {}},
      {"denial with an unknown reason", Connected(), Peer, {9, 3, 1, 1, 4}, A::Ignore, {}},
      {"connection request is never answered", Listening, Peer, {9, 0}, A::Ignore, {}},
      {"connection response outside a connect", Listening, Peer, {9, 1}, A::Ignore, {}},
      {"other protocol", Connected(), Peer, {8, 4, 0, 1}, A::Ignore, {}},
      {"unlisted type", Connected(), Peer, {9, 6, 0}, A::Ignore, {}},
      {"one byte", Connected(), Peer, {9}, A::Ignore, {}},
  };
  for (const auto& c : cases) {
    // Each row runs through a separate Dispatch call, so the name printed on failure points at the
    // failing row.
    const TDispatch d = Dispatch(c.Link, c.Sender, c.Packet);
    EXPECT_EQ(d.Action, c.Action) << c.Name;
    EXPECT_EQ(d.Reply, c.Reply) << c.Name;
  }
}

// Seeds travel low byte first: 0x1234 goes out as 34 12. The requester's first seed becomes our
// receive seed and its second our transmit seed.
TEST(StreamDataDispatch, TheRequestersFirstSeedIsWhatWeReceiveWith)
{
  const TDispatch d = Dispatch(Listening, Peer, StreamDataConnectionRequest(0x1234, 0xABCD));
  ASSERT_EQ(d.Action, A::AcceptConnection);
  EXPECT_EQ(d.ReceiveSeed, 0x1234);
  EXPECT_EQ(d.TransmitSeed, 0xABCD);
  EXPECT_EQ(StreamDataConnectionRequest(0x1234, 0xABCD),
            (TPacket{9, 2, 0, 0x34, 0x12, 0xCD, 0xAB}));
}

TEST(StreamDataAnswers, ConnectAnswersAndTheirDenialTexts)
{
  // Connect answers and the text each one leaves behind; a denial needs its reason byte, and
  // unknown reasons still get a generic text.
  const struct {
    TPacket Packet;
    TConnectAnswer Answer;
    const char* Text;
  } cases[] = {
      {{9, 3, 0, 0}, TConnectAnswer::Accepted, ""},
      {{9, 3, 0, 1, 0},
       TConnectAnswer::Denied,
       "Stream Data Connection Request Denied: The unit is already connected with another "
       "device."},
      {{9, 3, 0, 1, 1},
       TConnectAnswer::Denied,
       "Stream Data Connection Request Denied: The unit is currently busy and cannot service the "
       "connection."},
      {{9, 3, 0, 1, 9},
       TConnectAnswer::Denied,
       "Stream Data Connection Request Denied: Unknown reason."},
      {{9, 3, 0, 1}, TConnectAnswer::None, ""}, // no reason byte: dropped, the wait goes on
      {{9, 3, 1, 0}, TConnectAnswer::None, ""},
      {{9, 3, 0, 2}, TConnectAnswer::None, ""},
      {{9, 1}, TConnectAnswer::None, ""},
  };
  // The text is checked even when the answer is None, so a dropped packet must leave it empty.
  for (const auto& c : cases) {
    QString text;
    EXPECT_EQ(ParseConnectAnswer(c.Packet, text), c.Answer) << int(c.Packet.size());
    EXPECT_EQ(text, QString::fromLatin1(c.Text));
  }
  // Type 1 counts as a connection response whatever follows it; type 0 never does.
  EXPECT_TRUE(IsConnectionResponse({9, 1, 77}));
  EXPECT_FALSE(IsConnectionResponse({9, 0}));
}

TEST(StreamDataAnswers, AcknowledgementsAndDisconnectResponses)
{
  const struct {
    TPacket Packet;
    TAckVerdict Verdict;
  } acks[] = {
      {{9, 5, 0, 3}, TAckVerdict::Acknowledged}, {{9, 5, 0, 4}, TAckVerdict::Unrelated},
      {{9, 5, 0}, TAckVerdict::Unrelated},       {{9, 5, 1}, TAckVerdict::OutOfSequence},
      {{9, 5, 2}, TAckVerdict::Refused},         {{9, 5, 3}, TAckVerdict::Unrelated},
  };
  // With 3 as the number awaited: sub 0 carrying 3 acknowledges, sub 0 with another number or none
  // is unrelated, sub 1 is out of sequence, sub 2 a refusal, and sub 3 unrelated.
  for (const auto& c : acks)
    EXPECT_EQ(JudgeAcknowledgement(c.Packet, 3), c.Verdict) << int(c.Packet[2]);

  // Only an accepted disconnect or a denial with reason 3 ends the handshake. Reasons 2 and 1, a
  // connect response, or a missing reason byte leave it waiting.
  const struct {
    TPacket Packet;
    bool Ends;
  } responses[] = {
      {{9, 3, 1, 0}, true},     {{9, 3, 1, 1, 3}, true}, {{9, 3, 1, 1, 2}, false},
      {{9, 3, 1, 1, 1}, false}, {{9, 3, 0, 0}, false},   {{9, 3, 1, 1}, false},
  };
  for (const auto& c : responses)
    EXPECT_EQ(EndsDisconnectHandshake(c.Packet), c.Ends) << c.Packet.size();
}

TEST(StreamDataResendTimer, WaitsFollowTheMeasuredRoundTripWithinFloorAndCeiling)
{
  // The request time-out is the ceiling, and the wait before any round trip. Example: a first
  // sample of 30 gives 30 + 4 * 15 = 90, and a second 30 gives 30 + 4 * 45 / 4 = 75. Each resend
  // doubles the wait, at most twice.
  const struct {
    const char* Name;
    quint32 RequestTimeOut;
    std::vector<qint64> RoundTrips;
    int Resends;
    qint64 Wait;
    // Answers to resent requests, after the round trips.
    std::vector<qint64> Estimates = {};
  } cases[] = {
      {"nothing measured: the request time-out", 1000, {}, 0, 1000},
      {"... also for a resend", 1000, {}, 3, 1000},
      {"first sample: rtt + 4 * rtt/2", 1000, {30}, 0, 90},
      {"steady round trips shrink the variation", 1000, std::vector<qint64>(40, 30), 0, 30},
      {"never under the floor", 1000, std::vector<qint64>(40, 1), 0,
       TQuentaRFSDResendTimer::FloorMs},
      {"never over the ceiling", 100, {300}, 0, 100},
      {"a resend doubles", 1000, {30}, 1, 180},
      {"two doublings at most", 1000, {30}, 5, 360},
      {"doubled up to the ceiling only", 200, {30}, 2, 200},
      {"a later round trip moves the estimate", 1000, {30, 30}, 0, 30 + 4 * 30 * 3 / 8},
      {"a zero time-out still waits", 0, {}, 0, 1},
      {"a resent handshake's answer is the first estimate", 1000, {}, 0, 90, {30}},
      {"... but never after a measurement", 1000, {30}, 0, 90, {300}},
  };
  for (const auto& c : cases) {
    // A fresh timer per case, so no estimate leaks between rows.
    TQuentaRFSDResendTimer timer;
    timer.SetRequestTimeOut(c.RequestTimeOut);
    for (const qint64 roundTrip : c.RoundTrips)
      timer.Measured(roundTrip);
    // Estimated only seeds the timer while nothing has been measured; the last row shows a later
    // estimate of 300 changing nothing.
    for (const qint64 roundTrip : c.Estimates)
      timer.Estimated(roundTrip);
    EXPECT_EQ(timer.WaitMs(c.Resends), c.Wait) << c.Name;
  }
}

TEST(StreamDataResendTimer, PatienceAndWaitsNeverOverflow)
{
  // Three retries of 1000 ms give 3000 ms, and zero retries still allow one full time-out.
  EXPECT_EQ(TQuentaRFSDResendTimer::PatienceMs(1000, 3), 3000);
  EXPECT_EQ(TQuentaRFSDResendTimer::PatienceMs(1000, 0), 1000);
  // A product near 3e9 * 4e9 must not wrap to zero or below.
  EXPECT_GT(TQuentaRFSDResendTimer::PatienceMs(3000000000u, 0xFFFFFFFFu), 0);
  // ClampedWaitMs bounds any wait to the int range, 0 to INT_MAX.
  EXPECT_EQ(ClampedWaitMs(3000000000LL), INT_MAX);
  EXPECT_EQ(ClampedWaitMs(-5), 0);
  TQuentaRFSDResendTimer timer;
  timer.SetRequestTimeOut(3000000000u);
  // Before any round trip the wait is the time-out itself, even above INT_MAX; narrowing it is
  // left to ClampedWaitMs.
  EXPECT_EQ(timer.WaitMs(), 3000000000LL);
}
