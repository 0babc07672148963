// The download session against the simulated meter: a break inside a test keeps the tests that
// arrived whole before it, and a second part fetches only the missing ones (older firmware sends
// them all again, and nothing is kept twice); a stop asked for at any turn is never lost.
#include "DownloadSession.h"
#include "MeterTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class DownloadSessionTest : public ::testing::Test {
protected:
  // A session on Meter's terminal with a short silence limit, its test list read.
  void ListTests(const TSimulatedMeter& Meter)
  {
    Session = std::make_unique<TDownloadSession>(Data, View);
    TSessionLine line;
    line.PortText = Meter.DevicePath();
    line.Port = ParsePortText(line.PortText);
    Session->SetLine(line);
    Session->SetSilenceRule({1500, false});
    ASSERT_TRUE(Session->ListTests().Ok());
  }
  void Tick(std::initializer_list<int> Rows)
  {
    View.Ticked = QList<bool>(View.Rows.size(), false);
    for (int row : Rows)
      View.Ticked[row] = true;
  }
  static QList<quint32> Numbers(const TDAMPRTEST& Set)
  {
    QList<quint32> numbers;
    for (const TTest& test : Set.Tests)
      numbers << test.TestNumber;
    return numbers;
  }

  // Runs Exchange with a stop asked for at its Turn-th pump; false when it had fewer turns.
  bool StopAtTurn(int Turn, TStopRequest Reason, const std::function<TSessionOutcome()>& Exchange,
                  TSessionOutcome& Outcome)
  {
    bool asked = false;
    View.Pumps = 0;
    View.OnPump = [&](TRecordingView& V) {
      if (V.Pumps == Turn && !asked) {
        asked = true;
        Session->RequestStop(Reason);
      }
    };
    Outcome = Exchange();
    View.OnPump = nullptr;
    return asked;
  }

  TDAMPRTEST Data;
  TRecordingView View;
  std::unique_ptr<TDownloadSession> Session;
};

} // namespace

TEST_F(DownloadSessionTest, ABreakInsideATestKeepsTheWholeTestsBeforeIt)
{
  const struct {
    const char* Kind;
    TSessionEnd End;
  } cases[] = {
      {"hangup", TSessionEnd::LineLost},
      {"stall", TSessionEnd::MeterSilent},
      {"spoil", TSessionEnd::InvalidData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    TSimulatedMeter meter({"--generate", "5", "--break-in-test", "3", "--break-kind", c.Kind});
    ListTests(meter);
    Tick({0, 1, 3, 4});
    const TSessionOutcome outcome = Session->DownloadTests();
    EXPECT_EQ(outcome.End, c.End);
    // Tests 1 and 2 arrived whole; test 4, cut half-way, is never kept.
    EXPECT_EQ(Numbers(Session->Received()), (QList<quint32>{1, 2}));
    EXPECT_EQ(Session->Received().RecordCount, 2);
    EXPECT_EQ(Session->Received().SerialNumber, "SIM-0042"); // the meter block goes with them
    EXPECT_EQ(Session->Wanted(), 4);
    EXPECT_EQ(Session->MissingRows(), (QList<int>{3, 4}));
    EXPECT_FALSE(Session->SerialStream().IsConnected());
  }
}

TEST_F(DownloadSessionTest, SecondPartsFetchOnlyTheMissingTestsAndEndInTheMetersOrder)
{
  // Every selected download stalls in its second test: each part brings one more whole test.
  TSimulatedMeter meter({"--generate", "5", "--break-in-test", "2", "--break-kind", "stall"});
  ListTests(meter);
  Tick({0, 1, 2, 4});
  TSessionOutcome outcome = Session->DownloadTests();
  QList<QList<quint32>> kept;
  for (int part = 0; part < 5 && !outcome.Ok(); ++part) {
    EXPECT_EQ(outcome.End, TSessionEnd::MeterSilent);
    kept << Numbers(Session->Received());
    outcome = Session->DownloadTests(true);
  }
  ASSERT_TRUE(outcome.Ok());
  EXPECT_EQ(kept, (QList<QList<quint32>>{{1}, {1, 2}, {1, 2, 3}}));
  EXPECT_EQ(Numbers(Data), (QList<quint32>{1, 2, 3, 5}));
  EXPECT_EQ(Data.RecordCount, 4);
  EXPECT_FALSE(Session->HasPartial());
}

TEST_F(DownloadSessionTest, ACompleteDownloadOrABreakBeforeTheFirstTestKeepsNothingApart)
{
  for (const char* breakIn : {"1", "9"}) {
    SCOPED_TRACE(breakIn);
    TSimulatedMeter meter({"--generate", "3", "--break-in-test", breakIn});
    ListTests(meter);
    Tick({0, 1, 2});
    const bool whole = QLatin1String(breakIn) == QLatin1String("9");
    EXPECT_EQ(Session->DownloadTests().Ok(), whole);
    EXPECT_TRUE(Session->Received().Tests.isEmpty());
    EXPECT_FALSE(Session->HasPartial());
    if (whole) {
      EXPECT_EQ(Numbers(Data), (QList<quint32>{1, 2, 3}));
    }
  }
}

TEST_F(DownloadSessionTest, OlderFirmwareSendsEverythingAgainAndNothingArrivesTwice)
{
  // Without test selection every part brings all tests, and this one breaks in each part's third.
  TSimulatedMeter meter(
      {"--generate", "5", "--firmware", "2", "--break-in-test", "3", "--break-kind", "stall"});
  ListTests(meter);
  Tick({0, 4});
  TSessionOutcome outcome = Session->DownloadTests();
  EXPECT_EQ(outcome.End, TSessionEnd::MeterSilent);
  EXPECT_EQ(Numbers(Session->Received()), (QList<quint32>{1, 2}));
  EXPECT_EQ(Session->Wanted(), 5); // what the meter sends, not what was ticked
  EXPECT_EQ(Session->MissingRows(), (QList<int>{2, 3, 4}));
  outcome = Session->DownloadTests(true);
  EXPECT_EQ(outcome.End, TSessionEnd::MeterSilent);
  EXPECT_EQ(Numbers(Session->Received()), (QList<quint32>{1, 2}));
  EXPECT_EQ(Session->MissingRows(), (QList<int>{2, 3, 4}));
}

TEST_F(DownloadSessionTest, AStopAskedForAtAnyTurnOfAnExchangeEndsIt)
{
  TSimulatedMeter meter({"--generate", "3"});
  ListTests(meter);
  Tick({0, 2});
  const struct {
    const char* Name;
    std::function<TSessionOutcome()> Exchange;
  } exchanges[] = {
      {"test list", [this] { return Session->ListTests(); }},
      {"selected tests", [this] { return Session->DownloadTests(); }},
  };
  for (const auto& exchange : exchanges) {
    for (TStopRequest reason : {TStopRequest::Cancel, TStopRequest::Back}) {
      SCOPED_TRACE(std::string(exchange.Name) + (reason == TStopRequest::Back ? ", Back" : ""));
      // Every turn the front end gets, from the wake-up to the last line, until the exchange
      // runs out of turns: each stop ends it, whatever step the protocol was at.
      int stopped = 0;
      TSessionOutcome outcome;
      for (int turn = 1; turn < 400 && StopAtTurn(turn, reason, exchange.Exchange, outcome);
           ++turn) {
        ++stopped;
        EXPECT_FALSE(outcome.Ok()) << "stop at turn " << turn << " was lost";
        EXPECT_TRUE(outcome.End == TSessionEnd::ConnectCancel ||
                    outcome.End == TSessionEnd::Aborted || outcome.End == TSessionEnd::Back)
            << "turn " << turn << ": " << int(outcome.End);
      }
      EXPECT_GE(stopped, 3);
      // The next exchange starts afresh: the stop belonged to the one it ended.
      if (exchange.Name == std::string("test list")) {
        EXPECT_TRUE(Session->ListTests().Ok());
        Tick({0, 2});
      } else {
        EXPECT_TRUE(Session->DownloadTests().Ok());
      }
    }
  }
  // An interrupt ends every later exchange as well, before anything is opened.
  Session->RequestStop(TStopRequest::Interrupt);
  const TSessionOutcome after = Session->ListTests();
  EXPECT_EQ(after.End, TSessionEnd::ConnectCancel);
  EXPECT_FALSE(after.Opened);
}
