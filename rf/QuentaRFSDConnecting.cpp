// The processor's connect and listen calls, and the connection procedure its worker runs.
#include "QuentaRFSDProcessor.h"
#include "VelkorRFCP.h"

#include <QCoreApplication>
#include <algorithm>
#include <random>

using namespace QuentaRFSD;

namespace {

// Marked with QT_TRANSLATE_NOOP so the translation tools collect it under the same context that
// Translated looks it up in at throw time.
const char* const DongleFailedText =
    QT_TRANSLATE_NOOP("TQuentaRFSDProcessor", "Failed to communicate with UZBee MACdongle.");

QString Translated(const char* Source)
{
  return QCoreApplication::translate("TQuentaRFSDProcessor", Source);
}

} // namespace

// Runs on the worker. It makes two handshakes that share one start time, so the connect time-out
// covers both. A return on Terminated leaves the state Connecting. Any exception goes to Execute's
// catch, which makes the processor Failed.
void TQuentaRFSDProcessor::RunConnectionProcedure()
{
  SetState(TQuentaRFSDState::Connecting);
  const qint64 start = NowMs();
  // The cancel event is not cleared here: a cancel that came while the attempt was starting
  // still ends it.
  TMACDongleController* controller = Controller();
  if (!controller)
    throw ECommStream(Translated(DongleFailedText));
  // Packets left from before this attempt are dropped so they cannot be taken as answers.
  controller->PurgeRxBuffer();
  const quint64 target =
      TVelkorRFCP::TAddressScheme::FormAddress(0, 3, static_cast<int>(FDestSerialNo.load()));
  // Read once, so every wait of this attempt uses the same limit.
  const quint32 connectTimeOut = FConnectTimeOut.load();

  AwaitAnswer(
      target, ConnectionRequest(), [](const TPacket& P) { return IsConnectionResponse(P); },
      QCoreApplication::translate(
          "TQuentaRFSDProcessor",
          "Timed out waiting for a valid Connection Response from Ardelo Quenta."),
      start, connectTimeOut);
  if (Terminated())
    return;

  // One pair of seeds for every request of this attempt: the accept does not echo them, so a
  // late accept of an earlier request must mean the same seeds as the last one.
  std::mt19937 random(static_cast<unsigned>(std::random_device{}()) ^
                      static_cast<unsigned>(NowMs()));
  // Each value is 0..65535. seedA becomes our transmit seed and seedB our receive seed.
  const auto seedA = static_cast<quint16>(random() % 65536);
  const auto seedB = static_cast<quint16>(random() % 65536);
  QString denial;
  AwaitAnswer(
      target, StreamDataConnectionRequest(seedA, seedB),
      [&](const TPacket& P) {
        // ParseConnectAnswer fills denial when it reports Denied; that text becomes the thrown
        // message. Any other verdict keeps the wait going.
        switch (ParseConnectAnswer(P, denial)) {
        case TConnectAnswer::Accepted:
          return true;
        case TConnectAnswer::Denied:
          throw ECommStream(denial);
        default:
          return false;
        }
      },
      QCoreApplication::translate(
          "TQuentaRFSDProcessor",
          "Timed out waiting for a valid Stream Data Connection Response from Ardelo "
          "Quenta."),
      start, connectTimeOut);
  if (Terminated())
    return;

  // The receive lock is taken before the transmit hold. Both sequences and scramblers are reset
  // here. FConnected is stored last, so a reader that sees it true also sees the new peer.
  std::lock_guard receive(FReceiveLock);
  TTransmitHold transmit(*this, false);
  FTransmitSequence = 0;
  FReceiveSequence = 0;
  FTransmitScrambler.Init(seedA);
  FReceiveScrambler.Init(seedB);
  FPeer.store(target);
  FConnected.store(true);
}

// Each pass of the outer loop sends once. The inner loop waits until the resend period ends or the
// overall limit from StartMs is reached. Because StartMs is shared, the second handshake only gets
// what the first left over.
void TQuentaRFSDProcessor::AwaitAnswer(quint64 Target, const TPacket& Request,
                                       const std::function<bool(const TPacket&)>& Answer,
                                       const QString& TimeOutText, qint64 StartMs,
                                       quint32 ConnectTimeOut)
{
  // A dongle pulled out ends the attempt with its own message.
  const auto throwIfLinkFailed = [](TMACDongleController* Controller) {
    if (auto failure = Controller ? Controller->ReaderFailure() : nullptr)
      throw ECommStream(failure->Message());
  };
  for (int resends = 0;; ++resends) {
    TMACDongleController* controller = Controller();
    const qint64 sent = NowMs();
    // A reader failure's own message wins over the generic dongle text.
    if (!controller || !controller->WriteRFPacket(TMACDongleRFPacket{Target, Request}, false)) {
      throwIfLinkFailed(controller);
      throw ECommStream(Translated(DongleFailedText));
    }
    // The period's length comes from FResendTimer and depends on how many resends came before.
    const qint64 periodEnd = sent + FResendTimer.WaitMs(resends);
    for (;;) {
      if (Terminated())
        return;
      const qint64 now = NowMs();
      if (now >= periodEnd)
        break; // ask again
      // With NoConnectTimeOut only the resend periods bound the wait.
      if (ConnectTimeOut != NoConnectTimeOut && now - StartMs >= ConnectTimeOut)
        throw EUnitNoAnswer(TimeOutText);
      qint64 wait = periodEnd - now;
      // Example: StartMs 1000, limit 5000, now 5500, periodEnd 6200 gives a wait of min(700, 500)
      // = 500.
      if (ConnectTimeOut != NoConnectTimeOut)
        wait = std::min<qint64>(wait, StartMs + ConnectTimeOut - now);
      const int index = TEvent::WaitForAny(
          std::array<TEvent*, 3>{&controller->GetIncRFPacketEvent(), &FCancel, &FWake},
          ClampedWaitMs(wait));
      // Index 0 is a packet, 1 is a cancel and 2 is a wake. The cancel is reset before throwing,
      // so the next attempt is not ended at once.
      if (index == 1) {
        FCancel.ResetEvent();
        throw ECommStream(
            QCoreApplication::translate("TQuentaRFSDProcessor", "Connection attempt aborted."));
      }
      // A wake only re-checks Terminated and the times.
      if (index != 0)
        continue;
      throwIfLinkFailed(controller);
      // Every packet waiting is looked at: one event may stand for several.
      TMACDongleRFPacket packet;
      // Packets from other addresses, or ones Answer rejects, are discarded.
      while (controller->ReadRFPacket(packet))
        if (packet.Address == Target && Answer(packet.Data)) {
          // Only an answer to the first sending is a true round trip. After a resend it may answer
          // either sending, so the time is only an estimate.
          if (resends == 0)
            FResendTimer.Measured(NowMs() - sent);
          else
            FResendTimer.Estimated(NowMs() - sent);
          return;
        }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The connect and listen calls.

void TQuentaRFSDConnectGuard::Enter()
{
  // A same-thread re-entry gets past TryEnter and is told apart by FRunning.
  if (!FLock.TryEnter())
    throw ECommStream(QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Another thread is already attempting to establish a new "
                                "connection using this resource."));
  if (FRunning) {
    // Drops the extra entry, so the outer call keeps its single hold.
    FLock.Leave();
    throw ECommStream(QCoreApplication::translate("TQuentaRFSDProcessor",
                                                  "Reentrant call (by the same thread) to "
                                                  "TQuenRFSDProcessor::Connect method detected."));
  }
  FRunning = true;
}

void TQuentaRFSDConnectGuard::Leave()
{
  FRunning = false;
  FLock.Leave();
}

// OtherThread when the lock cannot be taken; ThisThread when this thread holds a running call.
TQuentaRFSDConnectGuard::TUser TQuentaRFSDConnectGuard::User()
{
  if (!FLock.TryEnter())
    return TUser::OtherThread;
  const bool running = FRunning;
  FLock.Leave();
  return running ? TUser::ThisThread : TUser::None;
}

void TQuentaRFSDConnectGuard::WaitUntilFree()
{
  // Blocks until the holder leaves, then frees the lock at once.
  FLock.Enter();
  FLock.Leave();
}

void TQuentaRFSDProcessor::Connect(quint32 DestSerialNo, quint32 ConnectTimeOut,
                                   bool ProcessMessages)
{
  // The guard is held for the whole wait, including any message pumping.
  const TQuentaRFSDConnectGuard::THold hold(FConnectGuard);

  if (GetState() != TQuentaRFSDState::Idle)
    throw ECommStream(QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Can only establish a new connection when this resource is "
                                "in an idle state."));
  FDestSerialNo.store(DestSerialNo);
  FConnectTimeOut.store(ConnectTimeOut);
  // The worker's Execute loop resets this event and runs RunConnectionProcedure.
  FConnectRequest.SetEvent();
  TQuentaRFSDState state;
  TEvent* changed[] = {&FStateChanged};
  // Idle is waited through too, because the worker may not have picked up the request yet. The
  // call returns normally only on Connected or Listening.
  while ((state = GetState()) == TQuentaRFSDState::Idle || state == TQuentaRFSDState::Connecting)
    WaitForAnyProcessingMessages(changed, TEvent::INFINITE, ProcessMessages);
  if (state == TQuentaRFSDState::Failed) {
    std::lock_guard lock(FFailureLock);
    // FUnitSilent keeps a unit that never answered apart from other failures.
    if (FUnitSilent)
      throw EUnitNoAnswer(FFailure);
    throw Exception(FFailure);
  }
  if (state == TQuentaRFSDState::Stopped)
    throw ECommStream(
        QCoreApplication::translate("TQuentaRFSDProcessor", "Connection attempt aborted."));
}

void TQuentaRFSDProcessor::CancelConnect()
{
  // Only AwaitAnswer waits on this event. That wait resets it when it ends the attempt.
  FCancel.SetEvent();
}

void TQuentaRFSDProcessor::ListenForConnection()
{
  switch (GetState()) {
  // The state stays Idle until the worker starts its dispatch loop.
  case TQuentaRFSDState::Idle:
    FListenRequest.SetEvent();
    return;
  case TQuentaRFSDState::Listening:
    return;
  case TQuentaRFSDState::Connecting:
    throw ECommStream(QCoreApplication::translate(
        "TQuentaRFSDProcessor",
        "Cannot service incoming Stream Data connection requests while this resource is already "
        "actively attempting to establish connection with another device."));
  case TQuentaRFSDState::Connected:
    throw ECommStream(QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Stream Data connection has already been established, any "
                                "new incoming connection requests will be denied."));
  default:
    throw ECommStream(QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Can only listen for incoming Stream Data connection "
                                "requests when this resource is in an idle state."));
  }
}
