#pragma once
// The stream-data protocol engine: one worker thread per connection attempt or listening period.
// It opens the connection (Connection Request, then the Stream Data Connection Request with the
// two scrambler seeds), dispatches every RF packet while connected or listening, and serves the
// stop-and-wait writes, flushes and the disconnect handshake of its comm stream.
//
// Threads: the worker runs the connection procedure, the dispatch loop and the notifications.
// Every public operation may be called from the user-interface thread (and Read, ReadData,
// Write, Flush and the purges from any thread) while the worker runs; handlers only ever run on
// the user-interface thread.
//
// The processor knows its comm stream only as the sender its handlers are given; it asks nothing
// of it.
#include "CommStream.h"
#include "CriticalSection.h"
#include "Event.h"
#include "FIFOByteBuffer.h"
#include "MACDongleController.h"
#include "MessagePumpWait.h"
#include "NotifyEvent.h"
#include "QuentaRFSDResendTimer.h"
#include "QuentaRFSDRules.h"
#include "QuentaRFSDScrambler.h"
#include "QueuedNotifier.h"
#include "Thread.h"

#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The called unit never gave a valid answer within the connect time: it is off, out of range,
// or another unit. Told apart by its class, whatever its text says.
class EUnitNoAnswer : public ECommStream {
public:
  using ECommStream::ECommStream;
  Exception* Clone() const override { return new EUnitNoAnswer(*this); }
  [[noreturn]] void Raise() const override { throw *this; }
};

// Keeps a second connect call out while one runs: another thread's call and a re-entry by the
// same thread (from a handler that the waiting call's message pump runs) are refused with their
// own texts.
class TQuentaRFSDConnectGuard {
public:
  enum class TUser { None, ThisThread, OtherThread };

  // Throws ECommStream when a call already runs.
  void Enter();
  void Leave();
  // Who runs a call now.
  TUser User();
  // Blocks until another thread's call has ended.
  void WaitUntilFree();

  // Enters for one call's duration.
  class THold {
  public:
    explicit THold(TQuentaRFSDConnectGuard& Guard) : FGuard(Guard) { FGuard.Enter(); }
    ~THold() { FGuard.Leave(); }
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

  private:
    TQuentaRFSDConnectGuard& FGuard;
  };

private:
  TCriticalSection FLock;
  bool FRunning = false;
};

enum class TQuentaRFSDState { Idle = 0, Connecting, Listening, Connected, Failed, Stopped };

class TQuentaRFSDProcessor : public TThread {
public:
  // No overall limit on a connection attempt.
  static constexpr quint32 NoConnectTimeOut = 0xFFFFFFFF;

  struct TNotifyTargets {
    TEvent& DataEvent;
    TIncDataNotifyEvent OnIncData;
    TEvent& RemoteConnectionEvent;
    TNotifyEvent OnRemoteConnection;
    TEvent& RemoteDisconnectionEvent;
    TNotifyEvent OnRemoteDisconnection;
  };

  // The thread starts at once, Idle. Sender is what the handlers are given; the events belong to
  // it and the processor only sets them. ProcessMessages says, for a flush the processor starts
  // itself, whether its waits keep the UI running; it must outlive the processor.
  TQuentaRFSDProcessor(TCommStream* Sender, const std::atomic<bool>& ProcessMessages,
                       TNotifyTargets Targets, quint32 DisconnectRetries, quint32 RequestRetries,
                       quint32 RequestTimeOut, TMACDongleController* Controller);
  // Stops the thread and drops the notifications it has not delivered yet.
  ~TQuentaRFSDProcessor() override;

  TQuentaRFSDState GetState() const;

  // Bytes received stay readable after the peer closed the connection, until a new connection
  // or a purge; false or 0 before anything was connected.
  bool Read(unsigned char& Data);
  int ReadData(void* const Buffer, const int Count);
  // False unless connected. A full packet's worth of queued bytes is flushed first.
  bool Write(unsigned char Data, bool ProcessMessages);
  // Write for each byte in turn, under one hold of the transmit side; the number accepted.
  int WriteData(const unsigned char* Data, int Count, bool ProcessMessages);
  // Sends the queued bytes as one Stream Data packet and waits for its acknowledgement.
  bool Flush(bool ProcessMessages);
  // The disconnect handshake; with Force the thread stops even without an answer.
  bool Disconnect(bool Force, bool ProcessMessages);
  // Stops the thread; what was received stays readable.
  void Stop() { StopThread(); }
  void PurgeRxBuffer();
  void PurgeTxBuffer();
  // Gives up at once and for good, from any thread: a connect in progress, every wait of a flush
  // or disconnect, and every later flush end now (a disconnect still sends its request once).
  void Abort();
  bool Aborted() const { return FAbort.WaitFor(0) == TWaitResult::wrSignaled; }
  // From now on the peer counts as gone after Ms of silence at most, whatever the retries say.
  void LimitPatience(qint64 Ms);
  // Bytes the peer acknowledged since the connection was made.
  qint64 AcknowledgedBytes() const { return FAcknowledgedBytes.load(); }
  // The peer connected afresh while connected: what it had not acknowledged then was dropped.
  bool PeerReconnected() const { return FPeerReconnected.load(); }

  // The connect call: waits (pumping the UI when asked) until connected; throws on failure.
  // The guard texts refuse a second call on this processor, from another thread or re-entered.
  void Connect(quint32 DestSerialNo, quint32 ConnectTimeOut, bool ProcessMessages);
  void CancelConnect();
  // Starts listening; returns at once. Throws when the state does not allow it.
  void ListenForConnection();

  void SetMACDongleController(TMACDongleController* Controller);
  void SetOnIncData(TIncDataNotifyEvent Handler);
  void SetOnRemoteConnection(TNotifyEvent Handler);
  void SetOnRemoteDisconnection(TNotifyEvent Handler);
  void SetRequestTimeOut(quint32 Value);
  void SetRequestRetries(quint32 Value) { FRequestRetries.store(Value); }
  void SetDisconnectRetries(quint32 Value) { FDisconnectRetries.store(Value); }

  // The connected station's address.
  quint64 PeerAddress() const;
  // The last flush had no acknowledgement at all in any of its attempts (a unit out of reach or
  // switched off); cleared by the next acknowledged one.
  bool PeerStoppedAnswering() const { return FPeerSilent.load(); }
  // The last flush was refused as out of sequence: the peer is still there, and the same bytes
  // go again with the next flush.
  bool OutOfSequence() const { return FOutOfSequence.load(); }
  // What stopped the dongle's layers below (the line-lost message of a dongle pulled out), or
  // null. From then on every wait of the processor ends at once and it is Failed.
  std::shared_ptr<const Exception> LinkFailure() const;

protected:
  void Execute() override;

private:
  struct TTransmitHold;

  void SetState(TQuentaRFSDState State);
  void StopThread();
  void RunConnectionProcedure();
  // Sends Request to Target, and again whenever the resend timer's wait runs out, until Answer
  // accepts a packet from Target.
  void AwaitAnswer(quint64 Target, const QuentaRFSD::TPacket& Request,
                   const std::function<bool(const QuentaRFSD::TPacket&)>& Answer,
                   const QString& TimeOutText, qint64 StartMs, quint32 ConnectTimeOut);
  void RunDispatchLoop();
  // The layers below failed: every waiter is woken and the data handler told (with 0 bytes).
  void LoseLink(std::shared_ptr<const Exception> Failure);
  void DispatchPacket(TMACDongleController& Controller, const TMACDongleRFPacket& Packet);
  void AcceptConnection(const QuentaRFSD::TDispatch& Decision, quint64 Sender, bool Again);
  void Reply(TMACDongleController& Controller, quint64 To, const QuentaRFSD::TPacket& Packet);
  void NotifyData(int Count);
  template <typename THandler, typename... TArgs>
  void Announce(TEvent& Event, const TSharedHandler<THandler>& Handler, TArgs... Args);
  void QueuePendingFlush();
  bool SendOnce(const TMACDongleRFPacket& Packet, bool ProcessMessages);
  enum class TAnswer { None, Accepted, Refused, Stopped };
  // Sends Packet, and again whenever the resend timer's wait runs out, until Judge accepts or
  // refuses an answer from Queue, the exchange is abandoned (Stopped), or Retries request
  // time-outs have passed (None): of the peer's silence when WhileHeard (any frame heard from it
  // starts the count afresh), else from the first sending.
  template <typename TJudge>
  TAnswer Exchange(const TMACDongleRFPacket& Packet, TFIFOMACDongleRFPacketBuffer& Queue,
                   TEvent& Arrived, quint32 Retries, bool WhileHeard, bool ProcessMessages,
                   TJudge Judge);
  template <typename TJudge, typename TDeadline>
  TAnswer AwaitAnswerPacket(TFIFOMACDongleRFPacketBuffer& Queue, TEvent& Arrived,
                            TDeadline Deadline, bool ProcessMessages, TJudge Judge);
  // The peer connected again: the transmit side starts afresh, at once when free, else as soon
  // as the flush holding it has given up (it is woken for that).
  void ResetTransmitSide(quint16 Seed);
  // Under the transmit lock: applies a reset the peer asked for meanwhile.
  void ApplyTransmitReset();
  // Waits for Event, up to TimeoutMs; false on time-out or when the thread stopped.
  bool WaitForQueue(TEvent& Event, int TimeoutMs, bool ProcessMessages);
  TMACDongleController* Controller() const;

  TCommStream* const FSender;
  const std::atomic<bool>& FProcessMessages;

  mutable TMultiReadExclusiveWriteSynchronizer FStateLock;
  TQuentaRFSDState FState = TQuentaRFSDState::Idle;
  TEvent FStateChanged{false, false};

  // Transmit side, guarded by FTransmitLock: the queued bytes, the sequence number, the
  // scrambler and the peer address. Flush holds the lock for its whole exchange. FTransmitCount
  // follows every change of the queue, so the worker can tell when a packet is pending.
  TPumpedCriticalSection FTransmitLock;
  std::vector<unsigned char> FTransmitBytes;
  std::atomic<int> FTransmitCount{0};
  std::atomic<bool> FTransmitReset{false};
  std::mutex FTransmitResetLock;
  quint16 FTransmitResetSeed = 0;
  quint8 FTransmitSequence = 0;
  TQuentaRFSDScrambler FTransmitScrambler;
  std::atomic<quint64> FPeer{0};
  std::atomic<bool> FFlushRunning{false};
  // A WriteData call is queueing bytes: between two of its packets the queue is empty for a
  // moment, yet more bytes are on their way.
  std::atomic<bool> FWriteRunning{false};
  std::atomic<bool> FPeerSilent{false};
  std::atomic<bool> FOutOfSequence{false};
  std::atomic<qint64> FAcknowledgedBytes{0};
  std::atomic<bool> FPeerReconnected{false};
  // When the last frame of any kind came from the peer: silence is counted from it.
  std::atomic<qint64> FLastHeardMs{0};
  std::atomic<qint64> FPatienceLimitMs{std::numeric_limits<qint64>::max()};

  // Receive side: the sequence number and scrambler are the worker's alone, except while a
  // connection is accepted (both queues are locked then).
  TCriticalSection FReceiveLock;
  TFIFOByteBuffer FReceiveBytes;
  quint8 FReceiveSequence = 0;
  TQuentaRFSDScrambler FReceiveScrambler;
  std::atomic<bool> FConnected{false};

  // Acknowledgements and responses from the worker to waiting flushes and disconnects; eight
  // at most each.
  TFIFOMACDongleRFPacketBuffer FAcknowledgements;
  TFIFOMACDongleRFPacketBuffer FResponses;
  TEvent FAcknowledgementArrived{false, false};
  TEvent FResponseArrived{false, false};

  TEvent FWake{false, false};
  // Set once when the thread is told to stop, so waiting callers give up at once.
  TEvent FStopped{true, false};
  TEvent FConnectRequest{true, false};
  TEvent FCancel{true, false};
  TEvent FListenRequest{true, false};
  // Set for good once the layers below failed.
  TEvent FLinkLost{true, false};
  // Set for good by Abort.
  mutable TEvent FAbort{true, false};

  mutable TMultiReadExclusiveWriteSynchronizer FControllerLock;
  TMACDongleController* FController;

  std::atomic<quint32> FDestSerialNo{0};
  std::atomic<quint32> FConnectTimeOut{NoConnectTimeOut};
  std::atomic<quint32> FRequestTimeOut;
  std::atomic<quint32> FRequestRetries;
  std::atomic<quint32> FDisconnectRetries;
  TQuentaRFSDResendTimer FResendTimer;

  TEvent& FDataEvent;
  TEvent& FRemoteConnectionEvent;
  TEvent& FRemoteDisconnectionEvent;
  TSharedHandler<TIncDataNotifyEvent> FOnIncData;
  TSharedHandler<TNotifyEvent> FOnRemoteConnection;
  TSharedHandler<TNotifyEvent> FOnRemoteDisconnection;

  mutable std::mutex FFailureLock;
  QString FFailure;
  bool FUnitSilent = false; // FFailure is a unit that never answered
  std::shared_ptr<const Exception> FLinkFailure;

  TQuentaRFSDConnectGuard FConnectGuard;
  // Last, so it goes first: no queued call runs once the rest is gone.
  TQueuedNotifier FNotifier;
};

// Holds the transmit side for one operation; see TPumpedCriticalSection for the waiting.
struct TQuentaRFSDProcessor::TTransmitHold {
  TTransmitHold(TQuentaRFSDProcessor& Owner, bool ProcessMessages) : Lock(Owner.FTransmitLock)
  {
    Lock.Enter(ProcessMessages);
    Owner.ApplyTransmitReset();
  }
  ~TTransmitHold() { Lock.Leave(); }
  TTransmitHold(const TTransmitHold&) = delete;
  TTransmitHold& operator=(const TTransmitHold&) = delete;

  TPumpedCriticalSection& Lock;
};
