// The radio comm stream against stream-data units of the simulated dongle, over a real
// pseudo-terminal: both handshakes, denials and time-outs, calls made while a connect waits,
// byte streams through a lossy air, the packet split, acknowledgement refusals, listening, the
// peer's own disconnect and reconnect, a unit that vanishes.
#include "BuildTree.h"
#include "Pump.h"
#include "QuentaRFSDCommStream.h"
#include "RadioTestSupport.h"
#include "ShowException.h"
#include "VelkorRFCP.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

const QString Unit1234 =
    QStringLiteral("%1")
        .arg(TVelkorRFCP::TAddressScheme::FormAddress(0, 3, 1234), 16, 16, QLatin1Char('0'))
        .toUpper();

// The payloads (upper-case hex) of the frames the program sent to unit 1234, in order.
QStringList FramesToUnit(TSimulatedDongle& Sim, int Count, const QString& PayloadPrefix)
{
  QStringList frames;
  for (const QString& line : Sim.Lines("air > " + Unit1234 + " " + PayloadPrefix, Count))
    frames << PayloadPrefix + line.section(u' ', 0, 0);
  return frames;
}

QByteArray RandomBytes(int Count)
{
  QByteArray bytes(Count, 0);
  for (char& byte : bytes)
    byte = char(QRandomGenerator::global()->bounded(256));
  return bytes;
}

// Everything the stream receives until Count bytes came or the time is up.
QByteArray ReadAll(TCommStream& Stream, int Count, int TimeoutMs = 60000)
{
  QByteArray got;
  PumpUntil(
      [&] {
        char chunk[512];
        int n;
        while ((n = Stream.ReadData(chunk, sizeof chunk)) > 0)
          got.append(chunk, n);
        return got.size() >= Count;
      },
      TimeoutMs);
  return got;
}

class QuentaRFSDStream : public ::testing::Test {
protected:
  // A dongle with the given units and options; the stream for unit 1234, quick to give up.
  // Without Log the dongle keeps quiet, for transfers whose log nobody would read.
  void Start(const QStringList& Arguments, bool Log = true)
  {
    // Top layer first: the stream still points at the old controller.
    Stream.reset();
    Stack.reset();
    Sim.reset();
    Quiet.reset();
    QString device;
    if (Log) {
      Sim = std::make_unique<TSimulatedDongle>(Arguments);
      device = Sim->DevicePath();
    } else {
      Quiet = std::make_unique<TChildProcess>(QString::fromLocal8Bit(RADIO_SIM_PATH), Arguments);
      device = Quiet->ReadLine(5000);
    }
    Stack = std::make_unique<TDongleStack>(device);
    Stream = std::make_unique<TQuentaRFSDCommStream>();
    Stream->setObjectName("QuentaRFSDCommStream");
    Stream->SetMACDongleController(&Stack->Controller);
    Stream->SetDestSerialNo(1234);
    Stream->SetRequestTimeOut(100);
    Stream->SetConnectTimeOut(5000);
  }
  QString Out(const QString& Name) const { return Dir.filePath(Name); }
  QByteArray Contents(const QString& Name) const
  {
    QFile file(Out(Name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Closed all the way down: no processor, and the dongle let go.
  void ExpectClosed()
  {
    EXPECT_FALSE(Stream->IsConnected());
    EXPECT_FALSE(Stream->IsListeningForConnection());
    EXPECT_FALSE(Stack->Controller.IsConnected());
  }

  QTemporaryDir Dir;
  // Declared bottom first, so the stream goes first.
  std::unique_ptr<TSimulatedDongle> Sim;
  std::unique_ptr<TChildProcess> Quiet;
  std::unique_ptr<TDongleStack> Stack;
  std::unique_ptr<TQuentaRFSDCommStream> Stream;
};

} // namespace

TEST_F(QuentaRFSDStream, WithoutAConnectionNothingThrowsAndNothingIsTaken)
{
  TQuentaRFSDCommStream stream;
  stream.setObjectName("Radio");
  unsigned char byte = 7;
  char buffer[4];
  EXPECT_FALSE(stream.Read(byte));
  EXPECT_EQ(byte, 7);
  EXPECT_EQ(stream.ReadData(buffer, 4), 0);
  EXPECT_FALSE(stream.Write(1));
  EXPECT_FALSE(stream.Flush());
  EXPECT_EQ(stream.WriteString("abc"), 0);
  stream.PurgeRxBuffer();
  stream.PurgeTxBuffer();
  stream.Disconnect();
  const QString missing =
      "Radio: MACDongleController property must point to a valid TMACDongleController object.";
  EXPECT_EQ(ThrownText([&] { stream.Connect(); }), missing);
  EXPECT_EQ(ThrownText([&] { stream.ListenForConnection(); }), missing);
  EXPECT_EQ(ThrownText([&] { stream.IsConnected(); }), missing);
}

TEST_F(QuentaRFSDStream, ConnectsWithBothPhasesAndClosesWithTheHandshake)
{
  Start({"--unit", "1234:sink"});
  Stream->Connect();
  EXPECT_TRUE(Stream->IsConnected());
  EXPECT_EQ(FramesToUnit(*Sim, 1, "0900"), QStringList{"0900"});
  const QStringList request = FramesToUnit(*Sim, 1, "090200");
  ASSERT_EQ(request.size(), 1);
  EXPECT_EQ(request[0].size(), 14); // two seeds of two bytes each
  Stream->Disconnect();
  EXPECT_EQ(FramesToUnit(*Sim, 1, "090201"), QStringList{"090201"});
  ExpectClosed();
  EXPECT_FALSE(Sim->Lines("unit 1234 disconnected", 1).isEmpty());
}

TEST_F(QuentaRFSDStream, DenialsAndSilenceEndTheConnectWithTheirTextsAndKinds)
{
  const struct {
    const char* Unit;
    quint32 ConnectTimeOut;
    const char* Text;
    bool NoAnswer; // told apart by its class, not its text
  } cases[] = {
      {"1234:sink:deny=other", 5000,
       "Stream Data Connection Request Denied: The unit is already connected with another "
       "device.",
       false},
      // A denial without its reason byte is no answer: the wait goes on to the time-out.
      {"1234:sink:deny=none", 800,
       "Timed out waiting for a valid Stream Data Connection Response from Ardelo Quenta.", true},
      {"1234:sink:silent=1", 800,
       "Timed out waiting for a valid Connection Response from Ardelo Quenta.", true},
      {"1234:sink:silent=2", 800,
       "Timed out waiting for a valid Stream Data Connection Response from Ardelo Quenta.", true},
      {"99:sink", 800, "Timed out waiting for a valid Connection Response from Ardelo Quenta.",
       true},
  };
  for (const auto& c : cases) {
    Start({"--unit", c.Unit});
    Stream->SetConnectTimeOut(c.ConnectTimeOut);
    bool noAnswer = false;
    EXPECT_EQ(ThrownText([&] {
                try {
                  Stream->Connect();
                } catch (const EUnitNoAnswer&) {
                  noAnswer = true;
                  throw;
                }
              }),
              c.Text)
        << c.Unit;
    EXPECT_EQ(noAnswer, c.NoAnswer) << c.Unit;
    ExpectClosed();
  }
}

// What may happen while a Connect waits (the unit never answers): each case ends the waiting
// Connect with its text and leaves the stream closed; calls made meanwhile are refused with theirs.
TEST_F(QuentaRFSDStream, CallsWhileAConnectWaitsNeverPullItsProcessorAway)
{
  // The refused call's text; then the waiting Connect is cancelled.
  const auto refusedThenCancel = [](void (*Call)(TQuentaRFSDCommStream&)) {
    return [Call](TQuentaRFSDCommStream& S) {
      const QString text = ThrownText([&] { Call(S); });
      S.CancelConnect();
      return text;
    };
  };
  const char* const reentrant =
      "Reentrant call (by the same thread) to TQuenRFSDProcessor::Connect method detected.";
  const struct {
    const char* Name;
    std::function<QString(TQuentaRFSDCommStream&)> During;
    const char* DuringText;
  } cases[] = {
      {"cancel", [](TQuentaRFSDCommStream& S) { return ThrownText([&] { S.CancelConnect(); }); },
       ""},
      {"connect again", refusedThenCancel([](TQuentaRFSDCommStream& S) { S.Connect(); }),
       reentrant},
      {"listen", refusedThenCancel([](TQuentaRFSDCommStream& S) { S.ListenForConnection(); }),
       reentrant},
      {"disconnect", [](TQuentaRFSDCommStream& S) { return ThrownText([&] { S.Disconnect(); }); },
       ""},
      {"connect from another thread",
       [](TQuentaRFSDCommStream& S) {
         QString text;
         std::thread([&] { text = ThrownText([&] { S.Connect(); }); }).join();
         S.CancelConnect();
         return text;
       },
       "Another thread is already attempting to establish a new connection using this "
       "resource."},
  };
  for (const auto& c : cases) {
    Start({"--unit", "1234:sink:silent=1"});
    Stream->SetConnectTimeOut(TQuentaRFSDCommStream::NoConnectTimeOut);
    QString during = "not run";
    QTimer::singleShot(300, [&] { during = c.During(*Stream); });
    EXPECT_EQ(ThrownText([&] { Stream->Connect(); }), "Connection attempt aborted.") << c.Name;
    EXPECT_EQ(during, c.DuringText) << c.Name;
    ExpectClosed();
  }
}

TEST_F(QuentaRFSDStream, BytesBothWaysArriveExactAndInOrderThroughALossyAir)
{
  // More than 256 packets each way, so both sequence numbers wrap.
  Start({"--unit", "1234:echo:timeout=50,retries=50", "--loss", "10", "--seed", "7"}, false);
  Stream->SetRequestTimeOut(50);
  Stream->SetRequestRetries(50);
  Stream->Connect();
  const QByteArray sent = RandomBytes(300 * 77 + 5);
  QByteArray echoed;
  Stream->SetOnIncData([&](TCommStream* Sender, int) {
    char chunk[512];
    int n;
    while ((n = Sender->ReadData(chunk, sizeof chunk)) > 0)
      echoed.append(chunk, n);
  });
  EXPECT_EQ(Stream->WriteData(sent.constData(), int(sent.size())), sent.size());
  EXPECT_TRUE(Stream->Flush());
  EXPECT_TRUE(PumpUntil([&] { return echoed.size() >= sent.size(); }, 120000));
  EXPECT_TRUE(echoed == sent) << echoed.size();
  Stream->Disconnect();
}

TEST_F(QuentaRFSDStream, The78thByteWaitsForTheNextPacketWithTheNextSequenceNumber)
{
  Start({"--unit", "1234:sink:out=" + Out("sink")});
  Stream->Connect();
  const QByteArray bytes = RandomBytes(78);
  for (const char byte : bytes)
    ASSERT_TRUE(Stream->Write(static_cast<unsigned char>(byte)));
  QStringList packets = FramesToUnit(*Sim, 1, "0904");
  ASSERT_EQ(packets.size(), 1);
  EXPECT_TRUE(packets[0].startsWith("090400"));
  EXPECT_EQ(packets[0].size(), 2 * 80);
  EXPECT_TRUE(Stream->Flush());
  EXPECT_FALSE(Stream->Flush()); // nothing left
  packets = FramesToUnit(*Sim, 2, "0904");
  ASSERT_EQ(packets.size(), 2);
  EXPECT_TRUE(packets[1].startsWith("090401"));
  EXPECT_EQ(packets[1].size(), 2 * 4);
  Stream->Disconnect();
  EXPECT_EQ(Contents("sink"), bytes);
}

TEST_F(QuentaRFSDStream, ARefusedPacketFailsTheFlushAndGoesAgainUnchanged)
{
  Start({"--unit", "1234:sink:refuse=1,out=" + Out("sink")});
  Stream->SetRequestRetries(5);
  Stream->Connect();
  EXPECT_EQ(Stream->WriteString("hello"), 5);
  EXPECT_FALSE(Stream->Flush());
  EXPECT_TRUE(Stream->OutOfSequence());
  EXPECT_EQ(Stream->AcknowledgedBytes(), 0);
  EXPECT_TRUE(Stream->Flush());
  EXPECT_FALSE(Stream->OutOfSequence());
  EXPECT_EQ(Stream->AcknowledgedBytes(), 5);
  const QStringList packets = FramesToUnit(*Sim, 2, "0904");
  ASSERT_EQ(packets.size(), 2);
  EXPECT_EQ(packets[0], packets[1]);
  Stream->Disconnect();
  EXPECT_EQ(Contents("sink"), "hello");
}

TEST_F(QuentaRFSDStream, RepeatedAndReorderedPacketsAreDeliveredOnceAndInOrder)
{
  Start({"--unit", "1234:initiate:size=1000,start=100,repeat=2+5,reorder=3+7,timeout=50"});
  Stream->ListenForConnection();
  QByteArray expected;
  for (int i = 0; i < 1000; ++i)
    expected.append(char(i % 251));
  EXPECT_TRUE(ReadAll(*Stream, 1000) == expected);
  // Both kinds were answered as they should be: the early one refused, the repeat acknowledged.
  EXPECT_EQ(Sim->Lines("air > " + Unit1234 + " 090501", 2).size(), 2);
  EXPECT_FALSE(Sim->Lines("air > " + Unit1234 + " 09050001", 2).size() < 2);
  Stream->Disconnect();
}

TEST_F(QuentaRFSDStream, ListeningTakesEachOfTheUnitsSessionsAndKeepsItsBytesUntilRead)
{
  Start({"--unit", "1234:initiate:size=500,start=100,sessions=2,gap=50"});
  THandlerCount connected, disconnected;
  Stream->SetOnRemoteConnection(connected.Handler());
  Stream->SetOnRemoteDisconnection(disconnected.Handler());
  Stream->ListenForConnection();
  EXPECT_TRUE(PumpUntil([&] { return Stream->IsListeningForConnection(); }));
  // Nothing is read until both sessions have ended.
  EXPECT_TRUE(PumpUntil([&] { return disconnected.Calls == 2; }));
  PumpFor(200);
  EXPECT_EQ(connected.Calls, 2);
  EXPECT_EQ(disconnected.Calls, 2);
  EXPECT_TRUE(connected.AllOnUi && disconnected.AllOnUi);
  EXPECT_EQ(connected.LastSender, Stream.get());
  QByteArray session;
  for (int i = 0; i < 500; ++i)
    session.append(char(i % 251));
  EXPECT_TRUE(ReadAll(*Stream, 1000, 1000) == session + session);
  EXPECT_TRUE(Stream->IsListeningForConnection());
  Stream->Disconnect();
  ExpectClosed();
}

TEST_F(QuentaRFSDStream, ThePeersCloseWaitsForOurPendingBytes)
{
  Start({"--unit", "1234:initiate:size=20000,start=100,out=" + Out("unit")});
  THandlerCount disconnected;
  Stream->SetOnRemoteDisconnection(disconnected.Handler());
  // Queued, not flushed: the unit's close finds them pending. Its 20 KB leave the UI thread time
  // to queue them even on a loaded machine.
  Stream->SetOnRemoteConnection([&](QObject*) { Stream->WriteString("pending!"); });
  Stream->ListenForConnection();
  EXPECT_TRUE(PumpUntil([&] { return disconnected.Calls > 0; }, 20000));
  // Every reply to the unit's disconnect requests (it may ask again before our bytes went out).
  const QStringList replies = Sim->Lines("air > " + Unit1234 + " 090301", 10, 500);
  ASSERT_GE(replies.size(), 2);
  EXPECT_EQ(replies.first(), "0102"); // refused: data pending
  EXPECT_EQ(replies.last(), "00");    // accepted once it went out
  EXPECT_EQ(Contents("unit"), "pending!");
  EXPECT_EQ(disconnected.Calls, 1);
  Stream->Disconnect();
}

TEST_F(QuentaRFSDStream, APeerConnectingAgainResetsTheLinkWithoutNotice)
{
  Start({"--unit", "1234:echo:reconnect=200"});
  THandlerCount connected;
  Stream->SetOnRemoteConnection(connected.Handler());
  Stream->Connect();
  EXPECT_TRUE(Stream->WriteString("before") == 6 && Stream->Flush());
  EXPECT_EQ(ReadAll(*Stream, 6), "before");
  ASSERT_EQ(Sim->Lines("unit 1234 connected", 2, 5000).size(), 2);
  // Fresh sequence numbers and scramblers on both sides: the bytes still come back whole.
  const QByteArray after = RandomBytes(200);
  EXPECT_TRUE(Stream->WriteData(after.constData(), 200) == 200 && Stream->Flush());
  EXPECT_TRUE(ReadAll(*Stream, 200) == after);
  EXPECT_EQ(connected.Calls, 0);
  EXPECT_TRUE(Stream->IsConnected());
  Stream->Disconnect();
}

TEST_F(QuentaRFSDStream, AVanishedUnitFailsTheWriteAndTheCloseWithinTheirRetries)
{
  Start({"--unit", "1234:sink:vanish=200"});
  Stream->Connect();
  const QByteArray bytes = RandomBytes(1000);
  const int written = Stream->WriteData(bytes.constData(), int(bytes.size()));
  EXPECT_LT(written, 1000);
  EXPECT_GE(written, 154);
  EXPECT_TRUE(Stream->PeerStoppedAnswering());
  Stream->Disconnect(); // unanswered, so forced
  ExpectClosed();
}

TEST_F(QuentaRFSDStream, ResendsOnASlowLossyAirNeverMixUpSeedsOrBytes)
{
  // Resends quicker than the air answers: connect accepts and acknowledgements arrive for
  // requests already sent again, some twice, so both ends must keep to one pair of seeds and
  // deliver each packet once.
  const struct {
    const char* Name;
    QStringList Air;
    quint32 RequestTimeOut;
    quint32 Retries;
  } cases[] = {
      {"late", {"--delay", "15", "--loss", "30", "--seed", "1"}, 20, 50},
      {"late2", {"--delay", "15", "--loss", "30", "--seed", "4", "--duplicate", "10"}, 20, 50},
      {"defaults", {"--delay", "5", "--loss", "10", "--seed", "3", "--duplicate", "10"}, 1000, 3},
  };
  for (const auto& c : cases) {
    Start(QStringList{"--unit", QString("1234:sink:out=") + Out(c.Name)} + c.Air, false);
    Stream->SetRequestTimeOut(c.RequestTimeOut);
    Stream->SetRequestRetries(c.Retries);
    Stream->SetConnectTimeOut(20000);
    Stream->Connect();
    const QByteArray sent = RandomBytes(3000);
    EXPECT_EQ(Stream->WriteData(sent.constData(), int(sent.size())), sent.size()) << c.Name;
    EXPECT_TRUE(Stream->Flush()) << c.Name;
    Stream->Disconnect();
    PumpUntil([&] { return Contents(c.Name).size() >= sent.size(); }, 10000);
    EXPECT_TRUE(Contents(c.Name) == sent) << c.Name << " " << Contents(c.Name).size();
  }
}

TEST_F(QuentaRFSDStream, APulledDongleEndsEveryWaitWithTheLineLostMessage)
{
  QStringList shown;
  SetApplicationShowException([&](const Exception& E) { shown << E.Message(); });
  for (const bool listening : {false, true}) {
    shown.clear();
    Start({"--unit", "1234:sink", "--delay", "20"}, false);
    std::vector<int> notified;
    Stream->SetOnIncData([&](TCommStream*, int Count) { notified.push_back(Count); });
    if (listening)
      Stream->ListenForConnection();
    else
      Stream->Connect();
    Quiet->Signal(SIGKILL);
    if (!listening) {
      // Unanswered while the dongle goes: the flush ends with the line, not its retries.
      const QByteArray bytes = RandomBytes(5000);
      EXPECT_LT(Stream->WriteData(bytes.constData(), int(bytes.size())), 5000);
      EXPECT_FALSE(Stream->Flush());
      EXPECT_FALSE(Stream->PeerStoppedAnswering());
    }
    EXPECT_TRUE(PumpUntil([&] { return !notified.empty() && !shown.isEmpty(); }, 10000));
    EXPECT_EQ(notified.back(), 0) << listening;
    ASSERT_TRUE(Stream->LineFailure()) << listening;
    EXPECT_TRUE(Stream->LineFailure()->Message().contains("was lost")) << listening;
    EXPECT_TRUE(Stream->LineLost());
    EXPECT_FALSE(Stream->IsConnected());
    Stream->Disconnect();
    EXPECT_TRUE(Stream->LineLost()); // until the next connect
    PumpFor(50);
    EXPECT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_EQ(shown.value(0), Stream->LineFailure()->Message());
  }
  SetApplicationShowException({});
}

TEST_F(QuentaRFSDStream, ThePeersCloseOrReconnectNeverCatchesAPacketInFlight)
{
  // The unit asks to close 600 ms in, while one long write keeps a packet in flight: refused
  // until every byte went. Then a unit that drops our packets asks to connect again while a
  // flush waits for its acknowledgement: the flush ends at once (the unit dropped the link's
  // state), instead of holding the reconnect until its own patience runs out.
  const struct {
    const char* Name;
    QString Unit;
    int Size;
    bool Complete;
  } cases[] = {
      // 20,000 bytes take seconds on this air: the close comes well inside them, after the
      // write has begun even on a slow build, and the unit keeps asking however long it takes.
      {"close", "1234:sink:close=600,retries=1000,out=" + Out("close"), 20000, true},
      {"reconnect", "1234:sink:drop=2-,reconnect=300", 2000, false},
  };
  for (const auto& c : cases) {
    Start({"--unit", c.Unit, "--delay", "5"}, false);
    Stream->SetRequestTimeOut(1000);
    Stream->SetRequestRetries(1000); // a stall would outlast the wait below by far
    Stream->Connect();
    const QByteArray sent = RandomBytes(c.Size);
    auto written = std::async(std::launch::async, [&] {
      return Stream->WriteData(sent.constData(), int(sent.size())) == sent.size() &&
             Stream->Flush();
    });
    ASSERT_EQ(written.wait_for(std::chrono::seconds(60)), std::future_status::ready) << c.Name;
    EXPECT_EQ(written.get(), c.Complete) << c.Name;
    if (c.Complete)
      EXPECT_TRUE(PumpUntil([&] { return Contents(c.Name) == sent; }, 10000)) << c.Name;
    else
      EXPECT_TRUE(Stream->IsConnected()) << c.Name; // the unit's new connection
    Stream->Disconnect();
  }
}
