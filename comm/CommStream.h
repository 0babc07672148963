#pragma once
// The seam between transports and their users: a connectable full-duplex byte stream, and a
// connectable stream of whole packets built on one. Concrete streams are interchangeable below
// the meter protocol and the dongle packetiser.
#include "Event.h"
#include "Exceptions.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TCommStream;

// Handler of incoming data; only ever invoked on the UI thread, once per append, in order.
using TIncDataNotifyEvent = std::function<void(TCommStream* Sender, int NumberOfBytes)>;

// One pending OnIncData notification: the handler as it was at the append, and its byte count.
struct FIncDataNotifyEvent_CallList_Item {
  TIncDataNotifyEvent Handler;
  int NumberOfBytes = 0;
};

// Owner is the component owner (QObject parent); Name is objectName().
// Thread rules: Connect, Disconnect and SetOnIncData are called on the UI thread; Read,
// ReadData, Write, the WriteString forms, WriteData, Flush and the purges may be called from any
// thread while the stream's workers run. Operations on a disconnected stream never throw.
class TCommStream : public QObject {
  Q_OBJECT
public:
  explicit TCommStream(QObject* Owner = nullptr);
  ~TCommStream() override;

  virtual TIncDataNotifyEvent GetOnIncData() const;
  virtual void SetOnIncData(TIncDataNotifyEvent Handler);

  // Opens the transport; always disconnects first. Throws on failure and is then disconnected.
  virtual void Connect() = 0;
  // Closes the transport; harmless when not connected.
  virtual void Disconnect() = 0;
  virtual bool IsConnected() = 0;
  // The transport found the line gone (hung up, unplugged) while connected: nothing more will
  // arrive, though IsConnected stays true until Disconnect. Any thread; false where a transport
  // cannot tell.
  virtual bool LineLost() { return false; }
  // What ended the line, with the transport's own message (for a lost line the text the user
  // was shown), or null while it lives. Any thread.
  virtual std::shared_ptr<const Exception> LineFailure() { return nullptr; }
  // Oldest received byte; false (Data untouched) when none is waiting or not connected. Never
  // blocks.
  virtual bool Read(unsigned char& Data) = 0;
  // Queues one byte; false when not accepted (not connected).
  virtual bool Write(unsigned char Data) = 0;
  virtual bool Flush() = 0;
  virtual void PurgeRxBuffer() = 0;
  virtual void PurgeTxBuffer() = 0;
  virtual int ReadData(void* const Buffer, const int Count) = 0;
  virtual int WriteString(const char* Text) = 0;
  // Each UTF-16 unit is sent as one byte where the stream has no conversion of its own.
  virtual int WriteString(const QString& Text) = 0;
  virtual int WriteString(const QByteArray& Text) = 0;
  virtual int WriteData(const void* const Data, const int Count) = 0;
  // Auto-reset, set after every append to the receive queue; waiters sleep on it, then drain Read.
  virtual TEvent& GetIncDataEvent();

protected:
  // For streams without a bulk path: Write once per byte, stop at the first refusal, return the
  // number accepted before it.
  static int WriteStringBytewise(TCommStream& Stream, const char* Text);
  static int WriteStringBytewise(TCommStream& Stream, const QString& Text);
  static int WriteStringBytewise(TCommStream& Stream, const QByteArray& Text);
  static int WriteDataBytewise(TCommStream& Stream, const void* const Data, const int Count);

private:
  TIncDataNotifyEvent FOnIncData;
  TEvent FIncDataEvent{false, false};
};

// A stream without a bulk write path: the string and block writes offer every byte to Write.
class TBytewiseCommStream : public TCommStream {
public:
  using TCommStream::TCommStream;
  int WriteString(const char* Text) override { return WriteStringBytewise(*this, Text); }
  int WriteString(const QString& Text) override { return WriteStringBytewise(*this, Text); }
  int WriteString(const QByteArray& Text) override { return WriteStringBytewise(*this, Text); }
  int WriteData(const void* const Data, const int Count) override
  {
    return WriteDataBytewise(*this, Data, Count);
  }
};

using TCommStreamPacket = std::vector<unsigned char>;
using TIncPacketNotifyEvent = std::function<void(QObject* Sender)>;

class TCommStreamPacketiser : public QObject {
  Q_OBJECT
public:
  explicit TCommStreamPacketiser(QObject* Owner = nullptr);
  ~TCommStreamPacketiser() override;

  virtual TIncPacketNotifyEvent GetOnIncPacket() const;
  virtual void SetOnIncPacket(TIncPacketNotifyEvent Handler);
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual bool IsConnected() = 0;
  virtual bool ReadPacket(TCommStreamPacket& Packet) = 0;
  virtual bool WritePacket(const TCommStreamPacket& Packet) = 0;
  virtual void PurgeRxBuffer() = 0;
  virtual void PurgeTxBuffer() = 0;
  virtual TEvent& GetIncPacketEvent();

private:
  TIncPacketNotifyEvent FOnIncPacket;
  TEvent FIncPacketEvent{false, false};
};
