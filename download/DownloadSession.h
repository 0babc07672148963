#pragma once
// One download from the meter, whatever shows it: the port or the radio link to open, the meter
// protocol's exchanges on it (the test list, the selected download), the watches while they run
// (a quiet meter, a lost line, a radio unit that stopped acknowledging), and how each exchange
// ended. The download wizard and dampolog-cli are views of it. The tests received whole before
// a break are kept, and a second download can fetch the ones still missing. QtCore only; runs on
// the UI thread except RequestStop.
#include "CommMethod.h"
#include "Damprtest.h"
#include "MACDongleStack.h"
#include "MeterPorts.h"
#include "MeterProtocol.h"
#include "QueuedNotifier.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <atomic>

// Where the meter is: the method, the port (over the radio the dongle's) and, over the radio,
// the unit and the radio components' settings.
struct TSessionLine {
  TCommMethod Method = TCommMethod::Serial;
  TPortChoice Port;
  QString PortText; // as the user named the port, for messages
  quint32 UnitSerialNo = 0;
  TRadioLinkSettings Radio;
};

// How long the meter may stay quiet before the exchange ends (<= 0: for ever), and whether that
// counts already while the meter is woken up or only once it sends its reply.
struct TSilenceRule {
  qint64 LimitMs = 0;
  bool WhileWakingUp = false;
};

// How an exchange ended.
enum class TSessionEnd {
  Done,
  OpenFailed,    // the port or the radio link could not be opened (Message, Advice)
  ConnectCancel, // Cancel (or Ctrl+C) while the meter was awaited
  Back,          // Back while the meter was awaited
  Aborted,       // Cancel or Ctrl+C during the reply
  LineLost,      // the cable, Bluetooth link or dongle went; its stream said so itself
  MeterSilent,   // nothing arrived for the silence limit while the line and unit were there
  UnitLost,      // the radio unit stopped acknowledging
  InvalidData,   // the meter sent what it must not (Message: the invalid-data text)
};

struct TSessionOutcome {
  TSessionEnd End = TSessionEnd::Done;
  QString Message;
  QString Detail; // the system's own words, where Message is the program's
  QString Advice;
  // The port itself could not be opened (as opposed to the radio link beyond it).
  bool PortRefused = false;
  // The called radio unit never answered (as opposed to one that refused or a dongle that failed).
  bool UnitSilent = false;
  // The line was opened (whatever happened after): the choice of port was a good one.
  bool Opened = false;
  bool Ok() const { return End == TSessionEnd::Done; }
};

// How long the meter may stay quiet while it sends, unless the user chose otherwise; its own
// pauses between tests are far shorter.
inline constexpr qint64 DefaultMeterSilenceMs = 60000;

// "the meter stopped answering (no data for N s)"
QString MeterSilentText(double Seconds);
// The same as a sentence of its own.
QString MeterSilentSentence(double Seconds);

// The text for a download that ended early with Whole of Wanted tests received whole, and where
// they went.
QString PartialDownloadText(int Whole, int Wanted, TSessionEnd End);

// Why a front end asks the session to stop.
enum class TStopRequest {
  Cancel,    // a meter still awaited is given up, a reply under way is broken off
  Back,      // the meter is no longer awaited: its port page comes back
  Interrupt, // Ctrl+C: this exchange and every later one of the session end at once
};

class TDownloadSession : private TMeterView {
public:
  // Data is the data set the exchanges fill; View shows them. Owner keeps the radio components
  // as its children.
  TDownloadSession(TDAMPRTEST& Data, TMeterView& View, QObject* Owner = nullptr);
  ~TDownloadSession() override;

  void SetLine(const TSessionLine& Line) { FLine = Line; }
  const TSessionLine& Line() const { return FLine; }
  void SetSilenceRule(const TSilenceRule& Rule) { FSilence = Rule; }
  const TSilenceRule& SilenceRule() const { return FSilence; }

  // Opens the line, lists the meter's tests, closes the line.
  TSessionOutcome ListTests();
  // Opens the line, downloads the ticked tests, closes the line. After a break the tests that
  // arrived whole are in Received(); a later call with FetchRest downloads only the missing ones
  // and, when it succeeds, leaves the whole set in the data set.
  TSessionOutcome DownloadTests(bool FetchRest = false);

  // Any thread, at any moment: the one way to stop an exchange. The stop holds until the next
  // exchange starts (an interrupt for the session's life), so none is lost to the protocol's
  // own steps; a radio connect under way is given up and a wait in the event loop wakes.
  void RequestStop(TStopRequest Reason);
  // A stop was asked for in the exchange under way (or the last one).
  bool StopRequested() const { return FRequests.StopRequested; }
  // Ends the session's line at once (the window closes).
  void Close();

  // The meter was found to offer test selection after all (it was taken for older firmware):
  // its list comes next.
  bool SelectionAppeared() const { return FSelectionAppeared; }
  // After a broken download: the tests received whole so far with their meter block, how many
  // were asked for, and the list rows (0-based) still missing.
  const TDAMPRTEST& Received() const { return FReceived; }
  int Wanted() const { return FWanted; }
  const QList<int>& MissingRows() const { return FMissingRows; }
  bool HasPartial() const { return !FReceived.Tests.isEmpty() && !FMissingRows.isEmpty(); }
  void DropPartial();

  // The quiet time that ended the last exchange.
  double QuietSeconds() const { return double(FSilence.LimitMs) / 1000; }
  // When the radio connect attempt gives up; invalid while none runs.
  const QElapsedTimer& ConnectClock() const { return FConnectClock; }

  TMeterProtocol& Protocol() { return FProtocol; }
  TSerialCommStream& SerialStream() { return FRadio.Dongle.Stream; }
  TRadioUnitLink& RadioLink() { return FRadio; }

private:
  enum class TExchange { TestList, SelectedTests };

  TSessionOutcome Run(TExchange What);
  TSessionOutcome Open();
  TSessionOutcome OpenRadio();
  void StartUpWait();
  TCommStream& ActiveStream();
  bool Radio() const { return FLine.Method == TCommMethod::Radio; }
  TSessionOutcome Finish(bool Succeeded);
  TSessionEnd WhyEnded();
  void KeepWholeTests(bool FetchedRest);
  void Alive();
  void Watch();
  void StopFor(TSessionEnd Reason);
  void CancelRadioConnect();
  void ResetRequests();

  // The front end's view, with the watches added and the selection of a second part.
  void SetLabel(TMeterLabel Label, const QString& Text) override { FView.SetLabel(Label, Text); }
  void SetProgressRange(int Maximum) override { FView.SetProgressRange(Maximum); }
  void SetProgressPosition(int Position) override { FView.SetProgressPosition(Position); }
  void ShowPage(TMeterPage Page) override;
  void ShowPortPage(TCommMethod Method) override { FView.ShowPortPage(Method); }
  void UpdateButtons() override { FView.UpdateButtons(); }
  void CloseWizard() override { FView.CloseWizard(); }
  void ClearTestList() override { FView.ClearTestList(); }
  void AddTestRow(const QStringList& Columns) override { FView.AddTestRow(Columns); }
  int TestRowCount() const override { return FView.TestRowCount(); }
  bool IsTestRowTicked(int Row) const override;
  void ShowTestIdentity(const QString& ExaminerID, const QString& Registration) override
  {
    FView.ShowTestIdentity(ExaminerID, Registration);
  }
  void ShowInvalidData(const QString& Message) override;
  void ProcessMessages() override;

  TDAMPRTEST& FData;
  TMeterRequests FRequests;
  std::atomic<bool> FInterrupted{false};
  TMeterView& FView;
  TMeterProtocol FProtocol;
  TRadioUnitLink FRadio;
  TSessionLine FLine;
  TSilenceRule FSilence;
  bool FOpen = false;
  std::atomic<bool> FConnecting{false};
  bool FTransferring = false;
  // The meter's reply began: a Cancel from then on breaks it off rather than giving it up.
  bool FReplyStarted = false;
  bool FSelectionAppeared = false;
  TSessionEnd FStopReason = TSessionEnd::Done;
  QString FInvalidData;
  QElapsedTimer FActivity;
  QElapsedTimer FConnectClock;
  QTimer FSilenceTimer;
  // A second part asks for these rows only.
  bool FFetchingRest = false;
  QList<int> FMissingRows;
  QList<int> FRowsAsked;
  TDAMPRTEST FReceived;
  int FWanted = 0;
  // Wakes an exchange asleep in the event loop when a stop comes from another thread.
  TQueuedNotifier FWake;
};
