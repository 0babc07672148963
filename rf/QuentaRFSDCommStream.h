#pragma once
// The radio link as one more comm stream: bytes travel over the stream-data protocol to one
// Ardelo Quenta unit, through a MAC dongle controller. One processor serves each connect or
// listen call; Disconnect ends it. The meter protocol runs on it as on a serial port.
//
// Threads: Connect, ListenForConnection, Disconnect and the setters are called on the UI thread
// (or one controlling thread); CancelConnect, Read, ReadData, Write, Flush and the purges from any
// thread. Handlers run on the UI thread.
#include "CommStream.h"
#include "CriticalSection.h"
#include "QuentaRFSDProcessor.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

class TMACDongleController;

class TQuentaRFSDCommStream : public TBytewiseCommStream {
  Q_OBJECT
public:
  static constexpr quint32 NoConnectTimeOut = TQuentaRFSDProcessor::NoConnectTimeOut;

  explicit TQuentaRFSDCommStream(QObject* Owner = nullptr);
  ~TQuentaRFSDCommStream() override;

  // Properties; DestSerialNo and ConnectTimeOut take effect at the next connect, the others
  // reach a running processor at once.
  virtual quint32 GetRequestTimeOut() const { return FRequestTimeOut; }
  virtual void SetRequestTimeOut(quint32 Value);
  virtual quint32 GetRequestRetries() const { return FRequestRetries; }
  virtual void SetRequestRetries(quint32 Value);
  virtual quint32 GetDisconnectRetries() const { return FDisconnectRetries; }
  // How long the stream itself keeps trying one packet (every retry waiting the request time-out):
  // a unit silent for longer is gone, not busy.
  qint64 PacketGiveUpMs() const
  {
    return qint64(FRequestTimeOut) * std::max<quint32>(FRequestRetries, 1);
  }
  virtual void SetDisconnectRetries(quint32 Value);
  virtual TMACDongleController* GetMACDongleController() const { return FController; }
  virtual void SetMACDongleController(TMACDongleController* Value);
  virtual TNotifyEvent GetOnRemoteDisconnection() const { return FOnRemoteDisconnection; }
  virtual void SetOnRemoteDisconnection(TNotifyEvent Handler);
  virtual TNotifyEvent GetOnRemoteConnection() const { return FOnRemoteConnection; }
  virtual void SetOnRemoteConnection(TNotifyEvent Handler);
  bool GetProcessMessagesWhileWaiting() const { return FProcessMessagesWhileWaiting.load(); }
  void SetProcessMessagesWhileWaiting(bool Value) { FProcessMessagesWhileWaiting.store(Value); }
  quint32 GetDestSerialNo() const { return FDestSerialNo; }
  void SetDestSerialNo(quint32 Value) { FDestSerialNo = Value; }
  quint32 GetConnectTimeOut() const { return FConnectTimeOut; }
  void SetConnectTimeOut(quint32 Value) { FConnectTimeOut = Value; }

  void SetOnIncData(TIncDataNotifyEvent Handler) override;
  // Returns when connected; throws (and is then closed) otherwise. While it waits, a Connect or
  // ListenForConnection of this stream is refused with the connect-lock texts, and Disconnect
  // cancels the attempt instead of pulling the processor from under it.
  void Connect() override;
  void CancelConnect();
  // Returns at once; the processor listens in the background.
  void ListenForConnection();
  bool IsListeningForConnection();
  // Runs the disconnect handshake when connected (forced when unanswered), then closes the
  // dongle.
  void Disconnect() override;
  bool IsConnected() override;
  // The dongle's layers failed (its serial line lost: the serial stream's own message), in this
  // connection or listening period; stays so until the next connect. The incoming-data event is
  // set and OnIncData called with 0 bytes when it happens.
  bool LineLost() override;
  std::shared_ptr<const Exception> LineFailure() override;
  bool Read(unsigned char& Data) override;
  bool Write(unsigned char Data) override;
  // True only when the unit acknowledged the queued bytes.
  bool Flush() override;
  void PurgeRxBuffer() override;
  void PurgeTxBuffer() override;
  int ReadData(void* const Buffer, const int Count) override;
  // As Write byte by byte, stopping at the first refused one.
  int WriteData(const void* const Data, const int Count) override;
  int WriteString(const char* Text) override;
  int WriteString(const QByteArray& Text) override;
  using TBytewiseCommStream::WriteString;

  // The unit gave no acknowledgement at all to the last flush, in any attempt: it is out of
  // reach or off. A caller that only receives can tell a vanished unit by a flush this way.
  bool PeerStoppedAnswering() const;
  // The last flush was refused as out of sequence: the same bytes go again with the next one.
  bool OutOfSequence() const;
  // Gives up for good, from any thread (Ctrl+C): the connect or transfer under way and any later
  // one end at once, and Disconnect only says goodbye once.
  void Abort();
  // Until the next connect, the unit counts as gone after Ms of silence at most: for a close
  // after it has been silent long enough already.
  void LimitPatience(qint64 Ms);
  // Bytes the unit acknowledged in this connection.
  qint64 AcknowledgedBytes() const;
  // The unit connected afresh in this connection, dropping what it had not acknowledged.
  bool PeerReconnected() const;

  TEvent& GetRemoteConnectionEvent() { return FRemoteConnectionEvent; }
  TEvent& GetRemoteDisconnectionEvent() { return FRemoteDisconnectionEvent; }
  void ValidateMACDongleController() const;

private:
  // The processor as it is now; callers keep their copy alive for the call's duration.
  std::shared_ptr<TQuentaRFSDProcessor> Processor() const;
  // Validates, closes, connects the dongle and makes a fresh processor.
  std::shared_ptr<TQuentaRFSDProcessor> OpenFresh();
  void CloseAll();

  TMACDongleController* FController = nullptr;
  std::atomic<bool> FProcessMessagesWhileWaiting{true};
  quint32 FDestSerialNo = 0;
  quint32 FConnectTimeOut = NoConnectTimeOut;
  quint32 FRequestTimeOut = 1000;
  quint32 FRequestRetries = 3;
  quint32 FDisconnectRetries = 3;
  TNotifyEvent FOnRemoteConnection;
  TNotifyEvent FOnRemoteDisconnection;

  mutable std::mutex FProcessorLock;
  std::shared_ptr<TQuentaRFSDProcessor> FProcessor;
  TEvent FRemoteConnectionEvent{false, false};
  TEvent FRemoteDisconnectionEvent{false, false};

  // Held by a running Connect or ListenForConnection; the flag tells a re-entry by the same
  // thread (from a handler run by the pump) from another thread's call.
  TQuentaRFSDConnectGuard FConnectGuard;
  std::atomic<bool> FCancelRequested{false};
  std::atomic<bool> FAbortRequested{false};
};
