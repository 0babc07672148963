#include "QuentaRFSDProcessor.h"

#include "LogCategories.h"
#include "ScopeGuard.h"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

using namespace QuentaRFSD;

namespace {

// Acknowledgements and responses kept for a waiting flush or disconnect.
constexpr size_t PacketQueueLimit = 8;

} // namespace

// ---------------------------------------------------------------------------------------------

TQuentaRFSDProcessor::TQuentaRFSDProcessor(TCommStream* Sender,
                                           const std::atomic<bool>& ProcessMessages,
                                           TNotifyTargets Targets, quint32 DisconnectRetries,
                                           quint32 RequestRetries, quint32 RequestTimeOut,
                                           TMACDongleController* Controller)
    : FSender(Sender), FProcessMessages(ProcessMessages), FController(Controller),
      FRequestTimeOut(RequestTimeOut), FRequestRetries(RequestRetries),
      FDisconnectRetries(DisconnectRetries), FDataEvent(Targets.DataEvent),
      FRemoteConnectionEvent(Targets.RemoteConnectionEvent),
      FRemoteDisconnectionEvent(Targets.RemoteDisconnectionEvent),
      FOnIncData(std::move(Targets.OnIncData)),
      FOnRemoteConnection(std::move(Targets.OnRemoteConnection)),
      FOnRemoteDisconnection(std::move(Targets.OnRemoteDisconnection))
{
  FResendTimer.SetRequestTimeOut(RequestTimeOut);
  Start();
}

TQuentaRFSDProcessor::~TQuentaRFSDProcessor()
{
  Terminate();
  FStopped.SetEvent();
  FWake.SetEvent();
  WaitFor();
  RemoveQueuedCalls();
}

TQuentaRFSDState TQuentaRFSDProcessor::GetState() const
{
  std::shared_lock lock(FStateLock);
  return FState;
}

void TQuentaRFSDProcessor::SetState(TQuentaRFSDState State)
{
  {
    std::unique_lock lock(FStateLock);
    FState = State;
  }
  FStateChanged.SetEvent();
}

void TQuentaRFSDProcessor::SetRequestTimeOut(quint32 Value)
{
  FRequestTimeOut.store(Value);
  FResendTimer.SetRequestTimeOut(Value);
}

std::shared_ptr<const Exception> TQuentaRFSDProcessor::LinkFailure() const
{
  std::lock_guard lock(FFailureLock);
  return FLinkFailure;
}

quint64 TQuentaRFSDProcessor::PeerAddress() const
{
  return FPeer.load();
}

TMACDongleController* TQuentaRFSDProcessor::Controller() const
{
  std::shared_lock lock(FControllerLock);
  return FController;
}

void TQuentaRFSDProcessor::SetMACDongleController(TMACDongleController* Controller)
{
  {
    std::unique_lock lock(FControllerLock);
    FController = Controller;
  }
  FWake.SetEvent(); // the worker waits on the new controller's event from now on
}

void TQuentaRFSDProcessor::SetOnIncData(TIncDataNotifyEvent Handler)
{
  FOnIncData.Set(std::move(Handler));
}

void TQuentaRFSDProcessor::SetOnRemoteConnection(TNotifyEvent Handler)
{
  FOnRemoteConnection.Set(std::move(Handler));
}

void TQuentaRFSDProcessor::SetOnRemoteDisconnection(TNotifyEvent Handler)
{
  FOnRemoteDisconnection.Set(std::move(Handler));
}

void TQuentaRFSDProcessor::StopThread()
{
  Terminate();
  FStopped.SetEvent();
  FWake.SetEvent();
  WaitFor(); // not when called on the worker itself: it only ends there
}

// ---------------------------------------------------------------------------------------------
// The worker.

void TQuentaRFSDProcessor::Execute()
{
  try {
    SetState(TQuentaRFSDState::Idle);
    while (!Terminated()) {
      const int index = TEvent::WaitForAny(
          std::array<TEvent*, 3>{&FConnectRequest, &FListenRequest, &FWake}, TEvent::INFINITE);
      if (Terminated())
        break;
      if (index == 0) {
        FConnectRequest.ResetEvent();
        RunConnectionProcedure();
        if (!Terminated())
          RunDispatchLoop();
      } else if (index == 1) {
        FListenRequest.ResetEvent();
        FConnected.store(false);
        RunDispatchLoop();
      }
    }
    SetState(TQuentaRFSDState::Stopped);
  } catch (...) {
    {
      const std::shared_ptr<const Exception> failure = CurrentException();
      std::lock_guard lock(FFailureLock);
      FFailure = failure->Message();
      FUnitSilent = dynamic_cast<const EUnitNoAnswer*>(failure.get()) != nullptr;
    }
    SetState(TQuentaRFSDState::Failed);
  }
}

void TQuentaRFSDProcessor::RunDispatchLoop()
{
  SetState(FConnected.load() ? TQuentaRFSDState::Connected : TQuentaRFSDState::Listening);
  while (!Terminated()) {
    TMACDongleController* controller = Controller();
    if (!controller) {
      FWake.WaitFor(TEvent::INFINITE);
      continue;
    }
    const int index = TEvent::WaitForAny(
        std::array<TEvent*, 2>{&controller->GetIncRFPacketEvent(), &FWake}, TEvent::INFINITE);
    if (index != 0)
      continue;
    if (auto failure = controller->ReaderFailure()) {
      LoseLink(std::move(failure));
      return;
    }
    // The lock is not held while dispatching: a flush holds the transmit side while it asks
    // for the controller, and accepting a connection takes the transmit side.
    TMACDongleRFPacket packet;
    while (!Terminated() && Controller() == controller && controller->ReadRFPacket(packet))
      DispatchPacket(*controller, packet);
  }
}

void TQuentaRFSDProcessor::LoseLink(std::shared_ptr<const Exception> Failure)
{
  {
    std::lock_guard lock(FFailureLock);
    FLinkFailure = Failure;
    FFailure = Failure->Message();
    FUnitSilent = false;
  }
  FConnected.store(false);
  SetState(TQuentaRFSDState::Failed);
  FLinkLost.SetEvent();
  FAcknowledgementArrived.SetEvent();
  FResponseArrived.SetEvent();
  NotifyData(0);
}

void TQuentaRFSDProcessor::DispatchPacket(TMACDongleController& Controller,
                                          const TMACDongleRFPacket& Packet)
{
  // A duplicate, a stale acknowledgement or a denial still shows the peer is there.
  if (Packet.Address == FPeer.load())
    FLastHeardMs.store(NowMs());
  TLinkView link;
  link.Connected = FConnected.load();
  link.Peer = FPeer.load();
  link.ReceiveSequence = FReceiveSequence;
  // A packet in flight counts, though the queue may be empty while its flush waits.
  link.TransmitPending = FTransmitCount.load() > 0 || FFlushRunning.load() || FWriteRunning.load();
  const TDispatch decision = Dispatch(link, Packet.Address, Packet.Data);
  switch (decision.Action) {
  case TDispatchAction::Ignore:
    return;
  case TDispatchAction::ReplyOnly:
    break;
  case TDispatchAction::AcceptConnection: {
    const bool wasConnected = link.Connected;
    AcceptConnection(decision, Packet.Address, wasConnected);
    Reply(Controller, Packet.Address, decision.Reply);
    if (!wasConnected)
      Announce(FRemoteConnectionEvent, FOnRemoteConnection, static_cast<QObject*>(FSender));
    return;
  }
  case TDispatchAction::RefuseDisconnectPending:
    Reply(Controller, Packet.Address, decision.Reply);
    QueuePendingFlush();
    return;
  case TDispatchAction::AcceptDisconnect:
    FConnected.store(false);
    Reply(Controller, Packet.Address, decision.Reply);
    SetState(TQuentaRFSDState::Listening);
    Announce(FRemoteDisconnectionEvent, FOnRemoteDisconnection, static_cast<QObject*>(FSender));
    return;
  case TDispatchAction::QueueResponse:
    FResponses.PushBounded(Packet, PacketQueueLimit);
    FResponseArrived.SetEvent();
    return;
  case TDispatchAction::QueueAcknowledgement:
    FAcknowledgements.PushBounded(Packet, PacketQueueLimit);
    FAcknowledgementArrived.SetEvent();
    return;
  case TDispatchAction::Deliver: {
    const int count = static_cast<int>(Packet.Data.size()) - 3;
    std::vector<unsigned char> plain(Packet.Data.begin() + 3, Packet.Data.end());
    for (unsigned char& byte : plain)
      byte = FReceiveScrambler.Descramble(byte);
    FReceiveBytes.Append(plain.data(), count);
    ++FReceiveSequence;
    FReceiveScrambler.NextPacket();
    NotifyData(count);
    break;
  }
  }
  Reply(Controller, Packet.Address, decision.Reply);
}

void TQuentaRFSDProcessor::AcceptConnection(const TDispatch& Decision, quint64 Sender, bool Again)
{
  {
    std::lock_guard receive(FReceiveLock);
    FReceiveSequence = 0;
    // A peer that starts again drops what it sent before; a new connection while listening
    // leaves the last one's unread bytes to be read first.
    if (Again)
      FReceiveBytes.Clear();
    FReceiveScrambler.Init(Decision.ReceiveSeed);
  }
  if (Again)
    FPeerReconnected.store(true);
  FPeer.store(Sender);
  // Not waiting for the transmit side: a flush may hold it across its acknowledgement wait, and
  // only this thread can end that wait.
  ResetTransmitSide(Decision.TransmitSeed);
  FConnected.store(true);
  SetState(TQuentaRFSDState::Connected);
}

void TQuentaRFSDProcessor::ResetTransmitSide(quint16 Seed)
{
  {
    std::lock_guard lock(FTransmitResetLock);
    FTransmitResetSeed = Seed;
    FTransmitReset.store(true);
  }
  if (FTransmitLock.TryEnter()) {
    ApplyTransmitReset();
    FTransmitLock.Leave();
  } else {
    FAcknowledgementArrived.SetEvent();
  }
}

void TQuentaRFSDProcessor::ApplyTransmitReset()
{
  std::lock_guard lock(FTransmitResetLock);
  if (!FTransmitReset.exchange(false))
    return;
  FTransmitSequence = 0;
  FTransmitBytes.clear();
  FTransmitCount.store(0);
  FTransmitScrambler.Init(FTransmitResetSeed);
}

void TQuentaRFSDProcessor::Reply(TMACDongleController& Controller, quint64 To,
                                 const TPacket& Packet)
{
  // A lost reply is made good by the requester's own retry. No pump on this thread.
  if (!Packet.empty())
    Controller.WriteRFPacket(TMACDongleRFPacket{To, Packet}, false);
}

void TQuentaRFSDProcessor::NotifyData(int Count)
{
  Announce(FDataEvent, FOnIncData, FSender, Count);
}

// The event is set, and a call of the handler (if one is assigned) queued to the UI thread.
// Arrivals, connections and disconnections share one queue: their handlers run in the order the
// worker saw them.
template <typename THandler, typename... TArgs>
void TQuentaRFSDProcessor::Announce(TEvent& Event, const TSharedHandler<THandler>& Handler,
                                    TArgs... Args)
{
  Event.SetEvent();
  if (THandler handler = Handler.Get())
    FNotifier.Post([handler = std::move(handler), Args...] { handler(Args...); });
}

void TQuentaRFSDProcessor::QueuePendingFlush()
{
  Queue([this] { Flush(FProcessMessages.load()); });
}

// ---------------------------------------------------------------------------------------------
// Callers' side.

bool TQuentaRFSDProcessor::Read(unsigned char& Data)
{
  return FReceiveBytes.Pop(Data);
}

int TQuentaRFSDProcessor::ReadData(void* const Buffer, const int Count)
{
  return FReceiveBytes.Take(Buffer, Count);
}

void TQuentaRFSDProcessor::PurgeRxBuffer()
{
  FReceiveBytes.Clear();
}

void TQuentaRFSDProcessor::PurgeTxBuffer()
{
  TTransmitHold lock(*this, false);
  FTransmitBytes.clear();
  FTransmitCount.store(0);
}

bool TQuentaRFSDProcessor::Write(unsigned char Data, bool ProcessMessages)
{
  return WriteData(&Data, 1, ProcessMessages) == 1;
}

int TQuentaRFSDProcessor::WriteData(const unsigned char* Data, int Count, bool ProcessMessages)
{
  if (!Data || Count <= 0 || GetState() != TQuentaRFSDState::Connected)
    return 0;
  TTransmitHold lock(*this, ProcessMessages);
  FWriteRunning.store(true);
  const TScopeExit running([this] { FWriteRunning.store(false); });
  int written = 0;
  for (; written < Count; ++written) {
    // A full packet's worth goes out before the next byte is queued.
    if (FTransmitBytes.size() >= static_cast<size_t>(MaxStreamDataPayload) &&
        !Flush(ProcessMessages))
      break;
    FTransmitBytes.push_back(Data[written]);
    FTransmitCount.store(static_cast<int>(FTransmitBytes.size()));
  }
  return written;
}

bool TQuentaRFSDProcessor::SendOnce(const TMACDongleRFPacket& Packet, bool ProcessMessages)
{
  TMACDongleController* controller = Controller();
  return controller && controller->WriteRFPacket(Packet, ProcessMessages);
}

bool TQuentaRFSDProcessor::WaitForQueue(TEvent& Event, int TimeoutMs, bool ProcessMessages)
{
  if (Terminated())
    return false;
  TEvent* events[] = {&Event, &FStopped, &FLinkLost, &FAbort};
  return WaitForAnyProcessingMessages(events, std::max(TimeoutMs, 0), ProcessMessages) == 0;
}

// Pops Queue until Judge accepts or refuses a packet, Deadline() has passed (None) or the exchange
// is abandoned: the thread stopped, the layers below failed, the peer closed or connected afresh.
template <typename TJudge, typename TDeadline>
TQuentaRFSDProcessor::TAnswer
TQuentaRFSDProcessor::AwaitAnswerPacket(TFIFOMACDongleRFPacketBuffer& Queue, TEvent& Arrived,
                                        TDeadline Deadline, bool ProcessMessages, TJudge Judge)
{
  for (;;) {
    TMACDongleRFPacket packet;
    if (Queue.Pop(packet)) {
      if (const TAnswer answer = Judge(packet); answer != TAnswer::None)
        return answer;
      continue;
    }
    if (Terminated() || FLinkLost.WaitFor(0) == TWaitResult::wrSignaled || Aborted() ||
        FTransmitReset.load() || GetState() != TQuentaRFSDState::Connected)
      return TAnswer::Stopped;
    const qint64 left = Deadline() - NowMs();
    if (left <= 0)
      return TAnswer::None;
    WaitForQueue(Arrived, ClampedWaitMs(left), ProcessMessages);
  }
}

template <typename TJudge>
TQuentaRFSDProcessor::TAnswer
TQuentaRFSDProcessor::Exchange(const TMACDongleRFPacket& Packet,
                               TFIFOMACDongleRFPacketBuffer& Queue, TEvent& Arrived,
                               quint32 Retries, bool WhileHeard, bool ProcessMessages, TJudge Judge)
{
  const qint64 start = NowMs();
  const qint64 retriesPatience =
      TQuentaRFSDResendTimer::PatienceMs(FRequestTimeOut.load(), Retries);
  // Looked at again at every wake: a frame heard or a limit set meanwhile counts at once.
  const auto giveUp = [&] {
    const qint64 from = WhileHeard ? std::max(start, FLastHeardMs.load()) : start;
    return from + std::min(retriesPatience, FPatienceLimitMs.load());
  };
  for (int resends = 0;; ++resends) {
    const qint64 sent = NowMs();
    SendOnce(Packet, ProcessMessages);
    const qint64 resendAt = sent + FResendTimer.WaitMs(resends);
    const TAnswer answer = AwaitAnswerPacket(
        Queue, Arrived, [&] { return std::min(resendAt, giveUp()); }, ProcessMessages, Judge);
    // An answer after a resend may belong to either sending: it measures nothing.
    if (answer == TAnswer::Accepted && resends == 0)
      FResendTimer.Measured(NowMs() - sent);
    if (answer != TAnswer::None || NowMs() >= giveUp()) {
      if (answer == TAnswer::None)
        qCDebug(lcRf) << "no answer after" << resends << "resends in" << NowMs() - start << "ms";
      return answer;
    }
    qCDebug(lcRf) << "resend" << resends + 1 << "after" << NowMs() - sent << "ms";
  }
}

bool TQuentaRFSDProcessor::Flush(bool ProcessMessages)
{
  if (GetState() != TQuentaRFSDState::Connected || Aborted())
    return false;
  TTransmitHold lock(*this, ProcessMessages);
  // A flush started from a handler while this thread's own flush waits would send the same
  // sequence number twice.
  if (FFlushRunning.load() || FTransmitBytes.empty())
    return false;
  FFlushRunning.store(true);
  const TScopeExit running([this] { FFlushRunning.store(false); });

  const size_t count = std::min(FTransmitBytes.size(), static_cast<size_t>(MaxStreamDataPayload));
  TQuentaRFSDScrambler scrambler = FTransmitScrambler;
  TMACDongleRFPacket packet{FPeer.load(), StreamDataHeader(FTransmitSequence)};
  for (size_t i = 0; i < count; ++i)
    packet.Data.push_back(scrambler.Scramble(FTransmitBytes[i]));

  FAcknowledgements.Clear();
  bool answered = false;
  bool outOfSequence = false;
  const TScopeExit refusal([&] { FOutOfSequence.store(outOfSequence); });
  const TAnswer answer =
      Exchange(packet, FAcknowledgements, FAcknowledgementArrived, FRequestRetries.load(), true,
               ProcessMessages, [&](const TMACDongleRFPacket& Ack) {
                 answered = true;
                 switch (JudgeAcknowledgement(Ack.Data, FTransmitSequence)) {
                 case TAckVerdict::Acknowledged:
                   return TAnswer::Accepted;
                 case TAckVerdict::OutOfSequence:
                   outOfSequence = true;
                   return TAnswer::Refused;
                 case TAckVerdict::Refused:
                   return TAnswer::Refused;
                 default:
                   return TAnswer::None;
                 }
               });
  if (answer == TAnswer::Accepted) {
    // Only what went out: a handler may have queued more bytes meanwhile.
    FTransmitBytes.erase(FTransmitBytes.begin(),
                         FTransmitBytes.begin() + static_cast<std::ptrdiff_t>(count));
    FTransmitCount.store(static_cast<int>(FTransmitBytes.size()));
    ++FTransmitSequence;
    FAcknowledgedBytes.fetch_add(qint64(count));
    FTransmitScrambler = scrambler;
    FTransmitScrambler.NextPacket();
    FPeerSilent.store(false);
    return true;
  }
  if (answer == TAnswer::None)
    FPeerSilent.store(!answered);
  return false;
}

void TQuentaRFSDProcessor::LimitPatience(qint64 Ms)
{
  FPatienceLimitMs.store(Ms);
  FAcknowledgementArrived.SetEvent();
  FResponseArrived.SetEvent();
}

void TQuentaRFSDProcessor::Abort()
{
  FAbort.SetEvent();
  FCancel.SetEvent();
  FAcknowledgementArrived.SetEvent();
  FResponseArrived.SetEvent();
}

bool TQuentaRFSDProcessor::Disconnect(bool Force, bool ProcessMessages)
{
  FResponses.Clear();
  if (GetState() != TQuentaRFSDState::Connected)
    return true;
  const quint64 peer = FPeer.load();
  const TAnswer answer = Exchange(
      TMACDongleRFPacket{peer, StreamDataDisconnectRequest()}, FResponses, FResponseArrived,
      // A unit that refuses the close for data it still sends answers, but the close is ours:
      // it is forced after its retries all the same.
      FDisconnectRetries.load(), false, ProcessMessages, [&](const TMACDongleRFPacket& Response) {
        return Response.Address == peer && EndsDisconnectHandshake(Response.Data)
                   ? TAnswer::Accepted
                   : TAnswer::None;
      });
  if (answer == TAnswer::Accepted || (Force && answer == TAnswer::None)) {
    StopThread();
    return true;
  }
  // The peer closed first, or the layers below are gone: nothing left to close.
  return GetState() != TQuentaRFSDState::Connected;
}
