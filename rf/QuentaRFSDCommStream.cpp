/*
 * Hands every byte and state call to the current processor, fetched under a lock as a shared copy.
 * Without a processor, reads, writes and flushes report that nothing was done. Connect and
 * ListenForConnection go through OpenFresh, which closes the old session, connects the controller
 * and installs a new processor, all while the connect guard is held. Setters store their value for
 * the next processor and pass it to the current one. Abort and cancel requests are latched in
 * flags, so a request that arrives during setup still takes effect.
 */
#include "QuentaRFSDCommStream.h"

#include "MACDongleController.h"

#include <cstring>

TQuentaRFSDCommStream::TQuentaRFSDCommStream(QObject* Owner) : TBytewiseCommStream(Owner) {}

TQuentaRFSDCommStream::~TQuentaRFSDCommStream()
{
  Disconnect();
}

std::shared_ptr<TQuentaRFSDProcessor> TQuentaRFSDCommStream::Processor() const
{
  // Returns a copy taken under the lock. It is null before the first connect or listen.
  std::lock_guard lock(FProcessorLock);
  return FProcessor;
}

void TQuentaRFSDCommStream::ValidateMACDongleController() const
{
  if (!FController)
    throw ECommStream(objectName() + QStringLiteral(": MACDongleController property must point "
                                                    "to a valid TMACDongleController object."));
}

// --- properties -------------------------------------------------------------------------------

void TQuentaRFSDCommStream::SetRequestTimeOut(quint32 Value)
{
  // The value is stored first so that a processor made later by OpenFresh gets it; a running
  // processor gets it at once.
  FRequestTimeOut = Value;
  if (auto processor = Processor())
    processor->SetRequestTimeOut(Value);
}

void TQuentaRFSDCommStream::SetRequestRetries(quint32 Value)
{
  FRequestRetries = Value;
  if (auto processor = Processor())
    processor->SetRequestRetries(Value);
}

void TQuentaRFSDCommStream::SetDisconnectRetries(quint32 Value)
{
  FDisconnectRetries = Value;
  if (auto processor = Processor())
    processor->SetDisconnectRetries(Value);
}

void TQuentaRFSDCommStream::SetMACDongleController(TMACDongleController* Value)
{
  FController = Value;
  if (auto processor = Processor())
    processor->SetMACDongleController(Value);
}

void TQuentaRFSDCommStream::SetOnRemoteDisconnection(TNotifyEvent Handler)
{
  FOnRemoteDisconnection = Handler;
  if (auto processor = Processor())
    processor->SetOnRemoteDisconnection(std::move(Handler));
}

void TQuentaRFSDCommStream::SetOnRemoteConnection(TNotifyEvent Handler)
{
  FOnRemoteConnection = Handler;
  if (auto processor = Processor())
    processor->SetOnRemoteConnection(std::move(Handler));
}

void TQuentaRFSDCommStream::SetOnIncData(TIncDataNotifyEvent Handler)
{
  // The base keeps the handler for GetOnIncData, which OpenFresh hands to every new processor.
  TCommStream::SetOnIncData(Handler);
  if (auto processor = Processor())
    processor->SetOnIncData(std::move(Handler));
}

// --- connecting -------------------------------------------------------------------------------

std::shared_ptr<TQuentaRFSDProcessor> TQuentaRFSDCommStream::OpenFresh()
{
  ValidateMACDongleController();
  // CloseAll stops the previous processor and closes the dongle before the controller is connected
  // again for the new one.
  CloseAll();
  FController->Connect(GetProcessMessagesWhileWaiting());
  // The new processor gets this stream's incoming-data and remote-connection events and handlers,
  // together with the retry and time-out values as they stand now.
  const auto processor = std::make_shared<TQuentaRFSDProcessor>(
      this, FProcessMessagesWhileWaiting,
      TQuentaRFSDProcessor::TNotifyTargets{GetIncDataEvent(), GetOnIncData(),
                                           FRemoteConnectionEvent, FOnRemoteConnection,
                                           FRemoteDisconnectionEvent, FOnRemoteDisconnection},
      FDisconnectRetries, FRequestRetries, FRequestTimeOut, FController);
  {
    // The processor is published only once it is fully built. The old one lives on while any
    // caller still holds a copy.
    std::lock_guard lock(FProcessorLock);
    FProcessor = processor;
  }
  // An abort that came while the dongle was being set up counts as well.
  if (FAbortRequested.load())
    processor->Abort();
  return processor;
}

void TQuentaRFSDCommStream::Connect()
{
  ValidateMACDongleController();
  const TQuentaRFSDConnectGuard::THold hold(FConnectGuard);
  // An earlier Abort counts as a cancel, so a Connect after Abort ends at once. When no abort was
  // requested, a stale cancel left by an earlier call is cleared.
  FCancelRequested.store(FAbortRequested.load());
  std::shared_ptr<TQuentaRFSDProcessor> processor;
  try {
    processor = OpenFresh();
    // A cancel while the dongle was being set up counts as well.
    if (FCancelRequested.load())
      processor->CancelConnect();
    processor->Connect(FDestSerialNo, FConnectTimeOut, GetProcessMessagesWhileWaiting());
  } catch (...) {
    // Any exception from setup or the handshake closes the processor and the dongle before it is
    // rethrown, so a failed Connect leaves nothing open.
    CloseAll();
    throw;
  }
}

void TQuentaRFSDCommStream::CancelConnect()
{
  // The flag is set before the processor is asked. A Connect still inside OpenFresh sees the flag
  // at its check once OpenFresh returns.
  FCancelRequested.store(true);
  if (auto processor = Processor())
    processor->CancelConnect();
}

void TQuentaRFSDCommStream::ListenForConnection()
{
  ValidateMACDongleController();
  const TQuentaRFSDConnectGuard::THold hold(FConnectGuard);
  try {
    // The guard covers only the setup. It is released when this returns, while the processor goes
    // on listening.
    OpenFresh()->ListenForConnection();
  } catch (...) {
    CloseAll();
    throw;
  }
}

bool TQuentaRFSDCommStream::IsListeningForConnection()
{
  const auto processor = Processor();
  return processor && processor->GetState() == TQuentaRFSDState::Listening;
}

void TQuentaRFSDCommStream::Disconnect()
{
  switch (FConnectGuard.User()) {
  case TQuentaRFSDConnectGuard::TUser::ThisThread:
    // Called from a handler while this thread's Connect waits: that Connect ends with the
    // abort text and closes everything itself.
    CancelConnect();
    return;
  case TQuentaRFSDConnectGuard::TUser::OtherThread:
    // The other thread's Connect is cancelled and then awaited, so CloseAll does not run while
    // that Connect still uses the processor.
    CancelConnect();
    FConnectGuard.WaitUntilFree();
    break;
  case TQuentaRFSDConnectGuard::TUser::None:
    break;
  }
  CloseAll();
}

void TQuentaRFSDCommStream::CloseAll()
{
  // The processor stays through its handshake and after it, stopped: what the unit sent until
  // the close is still read from it. The next connect replaces it.
  if (const auto processor = Processor()) {
    // The disconnect handshake runs while the processor still works; it is stopped only
    // afterwards. The controller is closed last, once the handshake no longer needs it.
    processor->Disconnect(true, GetProcessMessagesWhileWaiting());
    processor->Stop();
  }
  if (FController)
    FController->Disconnect();
}

bool TQuentaRFSDCommStream::IsConnected()
{
  ValidateMACDongleController();
  const auto processor = Processor();
  // Both conditions must hold: a processor still in the Connected state over a disconnected
  // controller counts as not connected.
  return FController->IsConnected() && processor &&
         processor->GetState() == TQuentaRFSDState::Connected;
}

std::shared_ptr<const Exception> TQuentaRFSDCommStream::LineFailure()
{
  // The processor's link failure comes first; otherwise the controller's reader failure, which
  // covers the layers below it. The result is null when neither has failed or no controller is
  // set.
  if (const auto processor = Processor())
    if (auto failure = processor->LinkFailure())
      return failure;
  return FController ? FController->ReaderFailure() : nullptr;
}

bool TQuentaRFSDCommStream::LineLost()
{
  return LineFailure() != nullptr;
}

bool TQuentaRFSDCommStream::PeerStoppedAnswering() const
{
  const auto processor = Processor();
  return processor && processor->PeerStoppedAnswering();
}

void TQuentaRFSDCommStream::Abort()
{
  // The flag outlives the current processor: OpenFresh aborts every later processor, and Connect
  // turns the flag into a cancel.
  FAbortRequested.store(true);
  CancelConnect();
  if (const auto processor = Processor())
    processor->Abort();
}

void TQuentaRFSDCommStream::LimitPatience(qint64 Ms)
{
  // The limit belongs to the current processor, so the next connect's processor starts without it.
  if (const auto processor = Processor())
    processor->LimitPatience(Ms);
}

bool TQuentaRFSDCommStream::OutOfSequence() const
{
  const auto processor = Processor();
  return processor && processor->OutOfSequence();
}

qint64 TQuentaRFSDCommStream::AcknowledgedBytes() const
{
  const auto processor = Processor();
  // The count is 0 before any connection.
  return processor ? processor->AcknowledgedBytes() : 0;
}

bool TQuentaRFSDCommStream::PeerReconnected() const
{
  const auto processor = Processor();
  return processor && processor->PeerReconnected();
}

// --- bytes ------------------------------------------------------------------------------------

bool TQuentaRFSDCommStream::Read(unsigned char& Data)
{
  const auto processor = Processor();
  return processor && processor->Read(Data);
}

int TQuentaRFSDCommStream::ReadData(void* const Buffer, const int Count)
{
  const auto processor = Processor();
  return processor ? processor->ReadData(Buffer, Count) : 0;
}

bool TQuentaRFSDCommStream::Write(unsigned char Data)
{
  const auto processor = Processor();
  // The process-messages-while-waiting setting is read afresh at each call and passed to the
  // processor.
  return processor && processor->Write(Data, GetProcessMessagesWhileWaiting());
}

int TQuentaRFSDCommStream::WriteData(const void* const Data, const int Count)
{
  const auto processor = Processor();
  return processor ? processor->WriteData(static_cast<const unsigned char*>(Data), Count,
                                          GetProcessMessagesWhileWaiting())
                   : 0;
}

int TQuentaRFSDCommStream::WriteString(const char* Text)
{
  // A null text writes nothing and returns 0. Otherwise strlen counts the bytes up to the
  // terminator, which itself is not sent.
  return Text ? WriteData(Text, static_cast<int>(std::strlen(Text))) : 0;
}

int TQuentaRFSDCommStream::WriteString(const QByteArray& Text)
{
  return WriteData(Text.constData(), static_cast<int>(Text.size()));
}

bool TQuentaRFSDCommStream::Flush()
{
  const auto processor = Processor();
  return processor && processor->Flush(GetProcessMessagesWhileWaiting());
}

void TQuentaRFSDCommStream::PurgeRxBuffer()
{
  // Without a processor there is nothing to clear.
  if (const auto processor = Processor())
    processor->PurgeRxBuffer();
}

void TQuentaRFSDCommStream::PurgeTxBuffer()
{
  if (const auto processor = Processor())
    processor->PurgeTxBuffer();
}
