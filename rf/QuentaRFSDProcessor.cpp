#include "QuentaRFSDProcessor.h"

#include "QuentaRFSDCommStream.h"
#include "VelkorRFCP.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <random>
#include <shared_mutex>

using namespace QuentaRFSD;

namespace {

using TClock = std::chrono::steady_clock;

// Acknowledgements and responses kept for a waiting flush or disconnect.
constexpr size_t PacketQueueLimit = 8;

qint64 NowMs()
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now().time_since_epoch())
      .count();
}

} // namespace

// ---------------------------------------------------------------------------------------------

// One kind of notification: the stream's event is set, and if a handler is assigned a call of
// it is queued to the UI thread. Pending calls are delivered in order, one per raise.
template <typename THandler> struct TQuentaRFSDProcessor::TNotifier {
  TNotifier(TQuentaRFSDProcessor& Owner, TEvent& Event, THandler Handler)
      : FOwner(Owner), FEvent(Event), FHandler(std::move(Handler))
  {
  }

  void SetHandler(THandler Handler)
  {
    std::unique_lock lock(FHandlerLock);
    FHandler = std::move(Handler);
  }

  template <typename... TArgs> void Raise(TArgs... Args)
  {
    FEvent.SetEvent();
    std::shared_lock handlerLock(FHandlerLock);
    if (!FHandler)
      return;
    {
      std::lock_guard lock(FPendingLock);
      FPending.push_back([Handler = FHandler, Args...] { Handler(Args...); });
    }
    FOwner.Queue([this] { Deliver(); });
  }

  // UI thread. Nothing of the processor is touched after the handler: it may disconnect.
  void Deliver()
  {
    std::function<void()> call;
    {
      std::lock_guard lock(FPendingLock);
      if (FPending.empty())
        return;
      call = std::move(FPending.front());
      FPending.pop_front();
    }
    call();
  }

  TQuentaRFSDProcessor& FOwner;
  TEvent& FEvent;
  TMultiReadExclusiveWriteSynchronizer FHandlerLock;
  THandler FHandler;
  std::mutex FPendingLock;
  std::deque<std::function<void()>> FPending;
};

// Holds the transmit side for one operation; see TPumpedCriticalSection for the waiting.
struct TQuentaRFSDProcessor::TTransmitHold {
  TTransmitHold(TQuentaRFSDProcessor& Owner, bool ProcessMessages) : Lock(Owner.FTransmitLock)
  {
    Lock.Enter(ProcessMessages);
  }
  ~TTransmitHold() { Lock.Leave(); }
  TTransmitHold(const TTransmitHold&) = delete;
  TTransmitHold& operator=(const TTransmitHold&) = delete;

  TPumpedCriticalSection& Lock;
};

// ---------------------------------------------------------------------------------------------

TQuentaRFSDProcessor::TQuentaRFSDProcessor(TQuentaRFSDCommStream* Stream, TNotifyTargets Targets,
                                           quint32 DisconnectRetries, quint32 RequestRetries,
                                           quint32 RequestTimeOut, TMACDongleController* Controller)
    : FStream(Stream), FController(Controller), FRequestTimeOut(RequestTimeOut),
      FRequestRetries(RequestRetries), FDisconnectRetries(DisconnectRetries),
      FDataNotifier(std::make_unique<TNotifier<TIncDataNotifyEvent>>(*this, Targets.DataEvent,
                                                                     Targets.OnIncData)),
      FConnectionNotifier(std::make_unique<TNotifier<TNotifyEvent>>(
          *this, Targets.RemoteConnectionEvent, Targets.OnRemoteConnection)),
      FDisconnectionNotifier(std::make_unique<TNotifier<TNotifyEvent>>(
          *this, Targets.RemoteDisconnectionEvent, Targets.OnRemoteDisconnection))
{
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
  FDataNotifier->SetHandler(std::move(Handler));
}

void TQuentaRFSDProcessor::SetOnRemoteConnection(TNotifyEvent Handler)
{
  FConnectionNotifier->SetHandler(std::move(Handler));
}

void TQuentaRFSDProcessor::SetOnRemoteDisconnection(TNotifyEvent Handler)
{
  FDisconnectionNotifier->SetHandler(std::move(Handler));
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
  } catch (const Exception& E) {
    {
      std::lock_guard lock(FFailureLock);
      FFailure = E.Message();
    }
    SetState(TQuentaRFSDState::Failed);
  } catch (const std::exception& E) {
    {
      std::lock_guard lock(FFailureLock);
      FFailure = QString::fromLocal8Bit(E.what());
    }
    SetState(TQuentaRFSDState::Failed);
  }
}

void TQuentaRFSDProcessor::RunConnectionProcedure()
{
  SetState(TQuentaRFSDState::Connecting);
  const qint64 start = NowMs();
  // The cancel event is not cleared here: a cancel that came while the attempt was starting
  // still ends it.
  TMACDongleController* controller = Controller();
  if (!controller)
    throw ECommStream(QStringLiteral("Failed to communicate with UZBee MACdongle."));
  controller->PurgeRxBuffer();
  const quint64 target =
      TVelkorRFCP::TAddressScheme::FormAddress(0, 3, static_cast<int>(FDestSerialNo.load()));
  const quint32 connectTimeOut = FConnectTimeOut.load();

  AwaitAnswer(
      target, [] { return ConnectionRequest(); },
      [](const TPacket& P) { return IsConnectionResponse(P); },
      QStringLiteral("Timed out waiting for a valid Connection Response from Ardelo Quenta."),
      start, connectTimeOut);
  if (Terminated())
    return;

  std::mt19937 random(static_cast<unsigned>(std::random_device{}()) ^
                      static_cast<unsigned>(NowMs()));
  quint16 seedA = 0;
  quint16 seedB = 0;
  QString denial;
  AwaitAnswer(
      target,
      [&] {
        seedA = static_cast<quint16>(random() % 65536);
        seedB = static_cast<quint16>(random() % 65536);
        return StreamDataConnectionRequest(seedA, seedB);
      },
      [&](const TPacket& P) {
        switch (ParseConnectAnswer(P, denial)) {
        case TConnectAnswer::Accepted:
          return true;
        case TConnectAnswer::Denied:
          throw ECommStream(denial);
        default:
          return false;
        }
      },
      QStringLiteral("Timed out waiting for a valid Stream Data Connection Response from Ardelo "
                     "Quenta."),
      start, connectTimeOut);
  if (Terminated())
    return;

  std::lock_guard receive(FReceiveLock);
  TTransmitHold transmit(*this, false);
  FTransmitSequence = 0;
  FReceiveSequence = 0;
  FTransmitScrambler.Init(seedA);
  FReceiveScrambler.Init(seedB);
  FPeer.store(target);
  FConnected.store(true);
}

void TQuentaRFSDProcessor::AwaitAnswer(quint64 Target, const std::function<TPacket()>& Request,
                                       const std::function<bool(const TPacket&)>& Answer,
                                       const QString& TimeOutText, qint64 StartMs,
                                       quint32 ConnectTimeOut)
{
  for (;;) {
    TMACDongleController* controller = Controller();
    if (!controller || !controller->WriteRFPacket(TMACDongleRFPacket{Target, Request()}, false))
      throw ECommStream(QStringLiteral("Failed to communicate with UZBee MACdongle."));
    const qint64 periodEnd = NowMs() + FRequestTimeOut.load();
    for (;;) {
      if (Terminated())
        return;
      const qint64 now = NowMs();
      if (now >= periodEnd)
        break; // ask again
      if (ConnectTimeOut != NoConnectTimeOut && now - StartMs >= ConnectTimeOut)
        throw ECommStream(TimeOutText);
      qint64 wait = periodEnd - now;
      if (ConnectTimeOut != NoConnectTimeOut)
        wait = std::min<qint64>(wait, StartMs + ConnectTimeOut - now);
      const int index = TEvent::WaitForAny(
          std::array<TEvent*, 3>{&controller->GetIncRFPacketEvent(), &FCancel, &FWake},
          static_cast<int>(std::max<qint64>(wait, 0)));
      if (index == 1) {
        FCancel.ResetEvent();
        throw ECommStream(QStringLiteral("Connection attempt aborted."));
      }
      if (index != 0)
        continue;
      // Every packet waiting is looked at: one event may stand for several.
      TMACDongleRFPacket packet;
      while (controller->ReadRFPacket(packet))
        if (packet.Address == Target && Answer(packet.Data))
          return;
    }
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
    // The lock is not held while dispatching: a flush holds the transmit side while it asks
    // for the controller, and accepting a connection takes the transmit side.
    TMACDongleRFPacket packet;
    while (!Terminated() && Controller() == controller && controller->ReadRFPacket(packet))
      DispatchPacket(*controller, packet);
  }
}

void TQuentaRFSDProcessor::DispatchPacket(TMACDongleController& Controller,
                                          const TMACDongleRFPacket& Packet)
{
  TLinkView link;
  link.Connected = FConnected.load();
  link.Peer = FPeer.load();
  link.ReceiveSequence = FReceiveSequence;
  link.TransmitPending = FTransmitCount.load() > 0;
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
      FConnectionNotifier->Raise(static_cast<QObject*>(FStream));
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
    FDisconnectionNotifier->Raise(static_cast<QObject*>(FStream));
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
  std::lock_guard receive(FReceiveLock);
  TTransmitHold transmit(*this, false);
  FReceiveSequence = 0;
  FTransmitSequence = 0;
  // A peer that starts again drops what it sent before; a new connection while listening leaves
  // the last one's unread bytes to be read first.
  if (Again)
    FReceiveBytes.Clear();
  FTransmitBytes.clear();
  FTransmitCount.store(0);
  FReceiveScrambler.Init(Decision.ReceiveSeed);
  FTransmitScrambler.Init(Decision.TransmitSeed);
  FPeer.store(Sender);
  FConnected.store(true);
  SetState(TQuentaRFSDState::Connected);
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
  FDataNotifier->Raise(static_cast<TCommStream*>(FStream), Count);
}

void TQuentaRFSDProcessor::QueuePendingFlush()
{
  Queue([this] { Flush(FStream->GetProcessMessagesWhileWaiting()); });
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
  int written = 0;
  for (; written < Count; ++written) {
    // A full packet's worth goes out before the next byte is queued.
    if (FTransmitBytes.size() >= static_cast<size_t>(MaxStreamDataPayload) &&
        !Flush(ProcessMessages))
      break;
    FTransmitBytes.push_back(Data[written]);
  }
  FTransmitCount.store(static_cast<int>(FTransmitBytes.size()));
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
  TEvent* events[] = {&Event, &FStopped};
  return WaitForAnyProcessingMessages(events, std::max(TimeoutMs, 0), ProcessMessages) == 0;
}

// Pops Queue until Judge accepts or refuses a packet, one request period has passed (None) or the
// thread stopped; sleeps on Arrived meanwhile.
template <typename TJudge>
TQuentaRFSDProcessor::TAnswer
TQuentaRFSDProcessor::AwaitAnswerPacket(TFIFOMACDongleRFPacketBuffer& Queue, TEvent& Arrived,
                                        bool ProcessMessages, TJudge Judge)
{
  const qint64 deadline = NowMs() + FRequestTimeOut.load();
  for (;;) {
    TMACDongleRFPacket packet;
    if (Queue.Pop(packet)) {
      if (const TAnswer answer = Judge(packet); answer != TAnswer::None)
        return answer;
      continue;
    }
    if (Terminated())
      return TAnswer::Stopped;
    const qint64 left = deadline - NowMs();
    if (left <= 0)
      return TAnswer::None;
    WaitForQueue(Arrived, static_cast<int>(left), ProcessMessages);
  }
}

bool TQuentaRFSDProcessor::Flush(bool ProcessMessages)
{
  if (GetState() != TQuentaRFSDState::Connected)
    return false;
  TTransmitHold lock(*this, ProcessMessages);
  // A flush started from a handler while this thread's own flush waits would send the same
  // sequence number twice.
  if (FFlushRunning || FTransmitBytes.empty())
    return false;
  FFlushRunning = true;
  struct TRunning {
    bool& Flag;
    ~TRunning() { Flag = false; }
  } running{FFlushRunning};

  const size_t count = std::min(FTransmitBytes.size(), static_cast<size_t>(MaxStreamDataPayload));
  TQuentaRFSDScrambler scrambler = FTransmitScrambler;
  TMACDongleRFPacket packet{FPeer.load(), StreamDataHeader(FTransmitSequence)};
  for (size_t i = 0; i < count; ++i)
    packet.Data.push_back(scrambler.Scramble(FTransmitBytes[i]));

  FAcknowledgements.Clear();
  bool answered = false;
  const quint32 attempts = std::max<quint32>(FRequestRetries.load(), 1);
  for (quint32 attempt = 0; attempt < attempts; ++attempt) {
    SendOnce(packet, ProcessMessages);
    const TAnswer answer =
        AwaitAnswerPacket(FAcknowledgements, FAcknowledgementArrived, ProcessMessages,
                          [&](const TMACDongleRFPacket& Ack) {
                            answered = true;
                            switch (JudgeAcknowledgement(Ack.Data, FTransmitSequence)) {
                            case TAckVerdict::Acknowledged:
                              return TAnswer::Accepted;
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
      FTransmitScrambler = scrambler;
      FTransmitScrambler.NextPacket();
      FPeerSilent.store(false);
      return true;
    }
    if (answer != TAnswer::None)
      return false; // refused, or the thread stopped
  }
  FPeerSilent.store(!answered);
  return false;
}

bool TQuentaRFSDProcessor::Disconnect(bool Force, bool ProcessMessages)
{
  FResponses.Clear();
  const quint32 attempts = std::max<quint32>(FDisconnectRetries.load(), 1);
  for (quint32 attempt = 0; attempt < attempts; ++attempt) {
    if (GetState() != TQuentaRFSDState::Connected)
      return true;
    const quint64 peer = FPeer.load();
    SendOnce(TMACDongleRFPacket{peer, StreamDataDisconnectRequest()}, ProcessMessages);
    const TAnswer answer = AwaitAnswerPacket(
        FResponses, FResponseArrived, ProcessMessages, [&](const TMACDongleRFPacket& Response) {
          return Response.Address == peer && EndsDisconnectHandshake(Response.Data)
                     ? TAnswer::Accepted
                     : TAnswer::None;
        });
    if (answer == TAnswer::Accepted) {
      StopThread();
      return true;
    }
    if (answer == TAnswer::Stopped)
      return false;
  }
  if (Force)
    StopThread();
  return Force;
}

// ---------------------------------------------------------------------------------------------
// The connect and listen calls.

void TQuentaRFSDConnectGuard::Enter()
{
  if (!FLock.TryEnter())
    throw ECommStream(QStringLiteral("Another thread is already attempting to establish a new "
                                     "connection using this resource."));
  if (FRunning) {
    FLock.Leave();
    throw ECommStream(QStringLiteral("Reentrant call (by the same thread) to "
                                     "TQuenRFSDProcessor::Connect method detected."));
  }
  FRunning = true;
}

void TQuentaRFSDConnectGuard::Leave()
{
  FRunning = false;
  FLock.Leave();
}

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
  FLock.Enter();
  FLock.Leave();
}

void TQuentaRFSDProcessor::Connect(quint32 DestSerialNo, quint32 ConnectTimeOut,
                                   bool ProcessMessages)
{
  const TQuentaRFSDConnectGuard::THold hold(FConnectGuard);

  if (GetState() != TQuentaRFSDState::Idle)
    throw ECommStream(QStringLiteral("Can only establish a new connection when this resource is "
                                     "in an idle state."));
  FDestSerialNo.store(DestSerialNo);
  FConnectTimeOut.store(ConnectTimeOut);
  FConnectRequest.SetEvent();
  TQuentaRFSDState state;
  TEvent* changed[] = {&FStateChanged};
  while ((state = GetState()) == TQuentaRFSDState::Idle || state == TQuentaRFSDState::Connecting)
    WaitForAnyProcessingMessages(changed, TEvent::INFINITE, ProcessMessages);
  if (state == TQuentaRFSDState::Failed) {
    std::lock_guard lock(FFailureLock);
    throw Exception(FFailure);
  }
  if (state == TQuentaRFSDState::Stopped)
    throw ECommStream(QStringLiteral("Connection attempt aborted."));
}

void TQuentaRFSDProcessor::CancelConnect()
{
  FCancel.SetEvent();
}

void TQuentaRFSDProcessor::ListenForConnection()
{
  switch (GetState()) {
  case TQuentaRFSDState::Idle:
    FListenRequest.SetEvent();
    return;
  case TQuentaRFSDState::Listening:
    return;
  case TQuentaRFSDState::Connecting:
    throw ECommStream(QStringLiteral(
        "Cannot service incoming Stream Data connection requests while this resource is already "
        "actively attempting to establish connection with another device."));
  case TQuentaRFSDState::Connected:
    throw ECommStream(QStringLiteral("Stream Data connection has already been established, any "
                                     "new incoming connection requests will be denied."));
  default:
    throw ECommStream(QStringLiteral("Can only listen for incoming Stream Data connection "
                                     "requests when this resource is in an idle state."));
  }
}
