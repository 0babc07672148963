#include "DownloadSession.h"

#include "LogCategories.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <limits>

namespace {

// A USB or Bluetooth interface passes bytes only a moment after its port opens.
constexpr int StartUpWaitMs = 1000;
// How long the goodbye to a silent meter's radio unit, and then the close, may each wait.
constexpr qint64 ClosingPatienceMs = 300;

bool SameTest(const TTest& A, const TTest& B)
{
  return A.TestNumber == B.TestNumber && A.TestDate == B.TestDate && A.TestTime == B.TestTime;
}

// Appends the tests of From that Into does not hold yet, in their order.
void AppendNew(QList<TTest>& Into, const QList<TTest>& From)
{
  for (const TTest& test : From)
    if (std::none_of(Into.begin(), Into.end(), [&](const TTest& T) { return SameTest(T, test); }))
      Into.append(test);
}

// The meter block of From with Tests as its tests, marked as a fresh download.
TDAMPRTEST WithTests(const TDAMPRTEST& From, const QList<TTest>& Tests)
{
  TDAMPRTEST set = From;
  set.Tests = Tests;
  set.RecordCount = int(Tests.size());
  set.MarkDownloaded();
  return set;
}

} // namespace

QString MeterSilentText(double Seconds)
{
  //: Completes a sentence such as "the download failed: ..."; %1 is a number of seconds.
  return QCoreApplication::translate("TDownloadSession",
                                     "the meter stopped answering (no data for %1 s)")
      .arg(QLocale().toString(Seconds, 'g', QLocale::FloatingPointShortest));
}

QString MeterSilentSentence(double Seconds)
{
  return QCoreApplication::translate("TDownloadSession",
                                     "The meter stopped answering (no data for %1 s).")
      .arg(QLocale().toString(Seconds, 'g', QLocale::FloatingPointShortest));
}

namespace {

// Why a download broke off, each as a whole sentence for one test received and for a number
// of them out of those wanted (%1).
struct TBreakTexts {
  const char* One;
  const char* Some;
};

TBreakTexts BreakTexts(TSessionEnd End)
{
  switch (End) {
  case TSessionEnd::MeterSilent:
    return {QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n test was received before the meter stopped answering"),
            QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n of %1 tests were received before the meter stopped answering")};
  case TSessionEnd::UnitLost:
    return {QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n test was received before the radio unit stopped answering"),
            QT_TRANSLATE_N_NOOP(
                "TDownloadSession",
                "%n of %1 tests were received before the radio unit stopped answering")};
  case TSessionEnd::InvalidData:
    return {QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n test was received before the meter sent invalid data"),
            QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n of %1 tests were received before the meter sent invalid data")};
  case TSessionEnd::Aborted:
  case TSessionEnd::ConnectCancel:
  case TSessionEnd::Back:
    return {QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n test was received before the download was cancelled"),
            QT_TRANSLATE_N_NOOP("TDownloadSession",
                                "%n of %1 tests were received before the download was cancelled")};
  default:
    return {
        QT_TRANSLATE_N_NOOP("TDownloadSession", "%n test was received before the line was lost"),
        QT_TRANSLATE_N_NOOP("TDownloadSession",
                            "%n of %1 tests were received before the line was lost")};
  }
}

} // namespace

QString PartialDownloadText(int Whole, int Wanted, TSessionEnd End)
{
  const TBreakTexts texts = BreakTexts(End);
  // One test received is said without the number wanted; the missing ones are counted where
  // they are named.
  if (Whole == 1)
    return QCoreApplication::translate("TDownloadSession", texts.One, nullptr, Whole);
  return QCoreApplication::translate("TDownloadSession", texts.Some, nullptr, Whole).arg(Wanted);
}

TDownloadSession::TDownloadSession(TDAMPRTEST& Data, TMeterView& View, QObject* Owner)
    : FData(Data), FView(View), FProtocol(Data, FRequests, *this), FRadio(Owner)
{
  FSilenceTimer.setSingleShot(true);
  QObject::connect(&FSilenceTimer, &QTimer::timeout, [this] { Watch(); });
}

TDownloadSession::~TDownloadSession()
{
  Close();
}

void TDownloadSession::Close()
{
  FSilenceTimer.stop();
  FOpen = false;
  FRadio.Stream.Disconnect();
  FRadio.Dongle.Stream.Disconnect();
}

void TDownloadSession::CancelRadioConnect()
{
  if (FConnecting)
    FRadio.Stream.CancelConnect();
}

void TDownloadSession::RequestStop(TStopRequest Reason)
{
  // The interrupt is marked before the flags, so an exchange starting at this moment either
  // sees it or has its flags set after its reset.
  if (Reason == TStopRequest::Interrupt) {
    FInterrupted = true;
    // Asked to end now: over the radio the abort, the goodbye and the close wait a moment each,
    // not the unit's full patience, which a vanished unit would take whole.
    if (Radio())
      FRadio.Stream.LimitPatience(ClosingPatienceMs);
  }
  if (Reason == TStopRequest::Back)
    FRequests.BackRequested = true;
  else
    FRequests.CancelConnectRequested = true;
  FRequests.AbortRequested = true;
  FRequests.StopRequested = true;
  CancelRadioConnect();
  // From another thread: the protocol may be asleep in the event loop with nothing to wake it.
  FWake.Post([] {});
}

// Only the start of an exchange clears a stop; an interrupt stays.
void TDownloadSession::ResetRequests()
{
  FRequests.BackRequested = false;
  FRequests.CancelConnectRequested = false;
  FRequests.AbortRequested = false;
  FRequests.StopRequested = false;
  if (FInterrupted) {
    FRequests.CancelConnectRequested = true;
    FRequests.AbortRequested = true;
    FRequests.StopRequested = true;
  }
}

void TDownloadSession::DropPartial()
{
  FReceived = TDAMPRTEST();
  FMissingRows.clear();
  FWanted = 0;
}

TSessionOutcome TDownloadSession::ListTests()
{
  DropPartial();
  return Run(TExchange::TestList);
}

TSessionOutcome TDownloadSession::DownloadTests(bool FetchRest)
{
  FFetchingRest = FetchRest && HasPartial();
  FRowsAsked.clear();
  if (FFetchingRest) {
    FRowsAsked = FMissingRows;
  } else {
    DropPartial();
    for (int row = 0; row < FView.TestRowCount(); ++row)
      if (FView.IsTestRowTicked(row))
        FRowsAsked << row;
  }
  const TSessionOutcome outcome = Run(TExchange::SelectedTests);
  FFetchingRest = false;
  return outcome;
}

TCommStream& TDownloadSession::ActiveStream()
{
  return Radio() ? static_cast<TCommStream&>(FRadio.Stream) : FRadio.Dongle.Stream;
}

TSessionOutcome TDownloadSession::Run(TExchange What)
{
  FStopReason = TSessionEnd::Done;
  FInvalidData.clear();
  FTransferring = false;
  FReplyStarted = false;
  FSelectionAppeared = false;
  ResetRequests();
  if (FInterrupted) {
    TSessionOutcome outcome;
    outcome.End = TSessionEnd::ConnectCancel;
    return outcome;
  }
  if (!FOpen) {
    const TSessionOutcome opened = Open();
    if (!opened.Ok())
      return opened;
  }
  Alive();
  Watch();
  if (NeedsStartUpWait(FLine.Method))
    StartUpWait();
  const bool legacyBefore = FProtocol.LegacyFirmware();
  const bool ok = What == TExchange::TestList ? FProtocol.DownloadTestList(FLine.Method)
                                              : FProtocol.DownloadSelectedTests(FLine.Method);
  FSelectionAppeared =
      ok && What == TExchange::SelectedTests && legacyBefore && !FProtocol.LegacyFirmware();
  // A stop asked for after the last line still counts: it was asked for, so it is kept.
  TSessionOutcome outcome =
      Finish(ok && FStopReason == TSessionEnd::Done && !FRequests.StopRequested);
  outcome.Opened = true;
  qCDebug(lcDownload) << (What == TExchange::TestList ? "test list" : "selected tests")
                      << "ended:" << int(outcome.End) << outcome.Message;
  if (What == TExchange::SelectedTests)
    KeepWholeTests(outcome.Ok());
  return outcome;
}

// The port for the cable methods, the dongle's port and the link to the unit over the radio.
TSessionOutcome TDownloadSession::Open()
{
  TSerialCommStream& serial = FRadio.Dongle.Stream;
  serial.SetPortName(FLine.Port.DevicePath);
  if (FLine.Port.DevicePath.isEmpty())
    serial.SetComPortNo(FLine.Port.ComPortNo);
  serial.SetBaudRate(9600);
  serial.SetFlowControl(FLine.Method == TCommMethod::USB ? fctHardware : fctNone);
  serial.SetParity(ptNone);
  serial.SetStopBits(sbtOne);
  TSessionOutcome outcome;
  if (Radio()) {
    outcome = OpenRadio();
  } else {
    serial.SetOnIncData([this](TCommStream*, int Count) {
      if (Count > 0)
        Alive();
    });
    outcome.Detail = ConnectPort(serial, &outcome.Advice);
    if (!outcome.Detail.isEmpty()) {
      outcome.End = TSessionEnd::OpenFailed;
      outcome.Message = OpenFailedMessage(FLine.PortText);
      outcome.PortRefused = true;
    }
  }
  if (!outcome.Ok())
    return outcome;
  FOpen = true;
  FProtocol.SetStream(&ActiveStream());
  return outcome;
}

TSessionOutcome TDownloadSession::OpenRadio()
{
  FRadio.Link(FLine.UnitSerialNo, FLine.Radio);
  FRadio.Stream.SetOnIncData([this](TCommStream*, int Count) {
    if (Count > 0)
      Alive();
  });
  TSessionOutcome outcome;
  FConnectClock.start();
  FConnecting = true;
  try {
    FRadio.Stream.Connect();
  } catch (...) {
    const std::shared_ptr<const Exception> failure = CurrentException();
    outcome.Message = failure->Message();
    outcome.Advice = SerialOpenAdvice(*failure);
    outcome.PortRefused = dynamic_cast<const EOSError*>(failure.get()) != nullptr;
    outcome.UnitSilent = dynamic_cast<const EUnitNoAnswer*>(failure.get()) != nullptr;
  }
  FConnecting = false;
  FConnectClock.invalidate();
  if (outcome.Message.isEmpty())
    return outcome;
  outcome.End = FRequests.CancelConnectRequested ? TSessionEnd::ConnectCancel
                : FRequests.BackRequested        ? TSessionEnd::Back
                                                 : TSessionEnd::OpenFailed;
  return outcome;
}

// Asleep in the event loop; Back, Cancel and Ctrl+C end it early.
void TDownloadSession::StartUpWait()
{
  // A coarse timer may fire a little before its interval; the loop then sleeps again with
  // nothing left to wake it. So the timer is re-armed, precisely, for what is left each time.
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  QElapsedTimer clock;
  clock.start();
  for (qint64 left = StartUpWaitMs; left > 0 && !FRequests.StopRequested;
       left = StartUpWaitMs - clock.elapsed()) {
    wake.start(int(left));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

// Whatever the meter is still sending, it is told to stop before the line closes. Over the
// radio the abort is also the probe: a unit that does not acknowledge it has gone.
TSessionOutcome TDownloadSession::Finish(bool Succeeded)
{
  FSilenceTimer.stop();
  FTransferring = false;
  const bool lineGone = FRadio.Dongle.Stream.LineLost() || ActiveStream().LineLost();
  const bool unitGone = Radio() && FRadio.Stream.PeerStoppedAnswering();
  if (!Succeeded && !lineGone && !unitGone && ActiveStream().IsConnected())
    FProtocol.SendAbort();
  TSessionOutcome outcome;
  outcome.End = Succeeded ? TSessionEnd::Done : WhyEnded();
  if (outcome.End == TSessionEnd::InvalidData)
    outcome.Message = FInvalidData;
  else if (outcome.End == TSessionEnd::UnitLost)
    outcome.Message = QCoreApplication::translate("TRadioLink", UnitNotAcknowledgedText);
  FOpen = false;
  try {
    // A pulled dongle: its port is closed first, so the radio stream's closing handshake fails
    // at once instead of waiting for answers that cannot come.
    if (Radio() && FRadio.Dongle.Stream.LineLost())
      FRadio.Dongle.Stream.Disconnect();
    ActiveStream().Disconnect();
  } catch (...) {
    // Closing after the flow may fail on a vanished device; nothing is left to do about it.
  }
  return outcome;
}

TSessionEnd TDownloadSession::WhyEnded()
{
  if (!FProtocol.LastErrorCode().isEmpty())
    return TSessionEnd::InvalidData;
  // A lost dongle is the line's loss, whatever the unit beyond it seems to do.
  if (FProtocol.LineLost() || FStopReason == TSessionEnd::LineLost ||
      FRadio.Dongle.Stream.LineLost())
    return TSessionEnd::LineLost;
  // Silent for the limit, then no acknowledgement of the goodbye either: still the meter's
  // silence, as over a cable.
  if (FStopReason == TSessionEnd::MeterSilent)
    return FStopReason;
  // Interrupted, the unit's last acknowledgements are not waited for: no sign of its loss.
  if (Radio() && !FInterrupted && FRadio.Stream.PeerStoppedAnswering())
    return TSessionEnd::UnitLost;
  if (FStopReason != TSessionEnd::Done)
    return FStopReason;
  if (FRequests.CancelConnectRequested && !FReplyStarted)
    return TSessionEnd::ConnectCancel;
  if (FRequests.BackRequested)
    return TSessionEnd::Back;
  return TSessionEnd::Aborted;
}

// After a selected download: the whole tests of a broken one join what was kept before; a
// second part that completes makes the data set whole again, in the meter's order.
void TDownloadSession::KeepWholeTests(bool Completed)
{
  if (Completed) {
    if (FFetchingRest) {
      QList<TTest> all = FReceived.Tests;
      AppendNew(all, FData.Tests);
      FData = WithTests(FData, all);
    }
    DropPartial();
    return;
  }
  const int whole = FProtocol.WholeTests();
  if (whole == 0 && !FFetchingRest)
    return;
  if (FProtocol.LegacyFirmware()) {
    // Older firmware sends every test, whatever was asked for.
    FRowsAsked.clear();
    for (int row = 0; row < FData.RecordCount; ++row)
      FRowsAsked << row;
  }
  if (!FFetchingRest)
    FWanted = int(FRowsAsked.size());
  QList<TTest> kept = FReceived.Tests;
  AppendNew(kept, FData.Tests.mid(0, whole));
  FReceived = WithTests(FData, kept);
  FMissingRows = FProtocol.LegacyFirmware()
                     ? FRowsAsked.mid(int(kept.size()))
                     : FRowsAsked.mid(std::min<int>(whole, FRowsAsked.size()));
}

void TDownloadSession::Alive()
{
  FActivity.restart();
}

void TDownloadSession::StopFor(TSessionEnd Reason)
{
  FStopReason = Reason;
  // The meter has been silent for the whole limit already: over the radio a flush under way, the
  // goodbye and the close wait a moment each, not the unit's full patience, so the end comes as
  // over a cable.
  if (Radio() && Reason == TSessionEnd::MeterSilent)
    FRadio.Stream.LimitPatience(ClosingPatienceMs);
  // Ends a wake-up handshake too; the view is sent back to the port page.
  RequestStop(TStopRequest::Back);
}

// The line, the radio unit and the meter's silence, looked at whenever the protocol lets the UI
// run and when the silence limit passes.
void TDownloadSession::Watch()
{
  if (FStopReason != TSessionEnd::Done || !FOpen)
    return;
  // A cable's loss ends the exchange once the protocol has read what arrived before it; a lost
  // dongle takes the radio stream with it, which cannot say so itself.
  if (Radio() && FRadio.Dongle.Stream.LineLost())
    return StopFor(TSessionEnd::LineLost);
  if (Radio() && FRadio.Stream.PeerStoppedAnswering())
    return StopFor(TSessionEnd::UnitLost);
  if (FSilence.LimitMs <= 0 || (!FTransferring && !FSilence.WhileWakingUp))
    return;
  const qint64 left = FSilence.LimitMs - FActivity.elapsed();
  if (left <= 0)
    return StopFor(TSessionEnd::MeterSilent);
  // One past the limit, so the look the timer wakes finds it passed.
  if (!FSilenceTimer.isActive())
    FSilenceTimer.start(int(std::min<qint64>(left + 1, std::numeric_limits<int>::max())));
}

void TDownloadSession::ShowPage(TMeterPage Page)
{
  FTransferring = true;
  FReplyStarted = true;
  FSilenceTimer.stop();
  Watch();
  FView.ShowPage(Page);
}

bool TDownloadSession::IsTestRowTicked(int Row) const
{
  return FFetchingRest ? FRowsAsked.contains(Row) : FView.IsTestRowTicked(Row);
}

void TDownloadSession::ShowInvalidData(const QString& Message)
{
  FInvalidData = Message;
  FView.ShowInvalidData(Message);
}

void TDownloadSession::ProcessMessages()
{
  FView.ProcessMessages();
  Watch();
}
