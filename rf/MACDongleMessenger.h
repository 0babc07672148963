#pragma once
// Dongle messages over a packetiser: a four-letter command and optional data bytes, sent as the
// packet text <command>[=<two upper-case hex digits per byte>]. A reader thread decodes every
// incoming packet, drops the malformed ones silently, queues the messages, sets the
// incoming-message event and has OnIncMessage called on the UI thread once per message.
#include "CommStream.h"
#include "FIFOQueue.h"
#include "NotifyEvent.h"

#include <QByteArray>
#include <memory>
#include <vector>

struct TMACDongleMessage {
  QByteArray Command; // four letters in every message received
  std::vector<unsigned char> Data;

  bool operator==(const TMACDongleMessage&) const = default;
};

// A locked queue of messages, unbounded unless the user bounds it (PushBounded).
using TFIFOMACDongleMessageBuffer = TFIFOQueue<TMACDongleMessage>;

// Threads: Connect, Disconnect and the property setters on the UI thread; ReadMessage,
// WriteMessage and the purges from any thread.
class TMACDongleMessenger : public QObject {
  Q_OBJECT
public:
  explicit TMACDongleMessenger(QObject* Owner = nullptr);
  ~TMACDongleMessenger() override;

  virtual TCommStreamPacketiser* GetCommStreamPacketiser() const;
  // While connected the reader moves to the new packetiser at once.
  virtual void SetCommStreamPacketiser(TCommStreamPacketiser* Packetiser);
  virtual TNotifyEvent GetOnIncMessage() const;
  virtual void SetOnIncMessage(TNotifyEvent Handler);
  // Connects the packetiser (and through it the stream) and starts the reader; always
  // disconnects first.
  virtual void Connect();
  virtual void Disconnect();
  virtual bool IsConnected();
  // Oldest queued message; false (Message untouched) when none or not connected. Never blocks.
  virtual bool ReadMessage(TMACDongleMessage& Message);
  // The packetiser's WritePacket result.
  virtual bool WriteMessage(const TMACDongleMessage& Message);
  // A message with this command and no data.
  virtual bool WriteMessage(const QByteArray& Command);
  virtual void PurgeRxBuffer();
  // Nothing: this layer keeps no transmit queue.
  virtual void PurgeTxBuffer();
  // Auto-reset, set once per queued message; the controller's reader sleeps on it.
  virtual TEvent& GetIncMessageEvent();

  // The packet text of Message: every character of Command (whatever its length), then, when
  // there is data, "=" and two upper-case hex digits per byte.
  static void MACDongleMessageToCommStreamPacket(const TMACDongleMessage& Message,
                                                 TCommStreamPacket& Packet);
  // Decodes a received packet text; false (Message untouched) when it is malformed (fewer than four
  // bytes, a non-letter in the command, no "=" after it, an odd number of digits, a pair that is
  // not hex). Hex digits may be in either case.
  static bool CommStreamPacketToMACDongleMessage(const TCommStreamPacket& Packet,
                                                 TMACDongleMessage& Message);

  // Throws ECommStream "<Name>: CommStreamPacketiser property must point to a valid
  // TCommStreamPacketiser object."
  void ValidateCommStreamPacketiser() const;

  // The exception that stopped the reader thread (its own, or the dongle packetiser's below it),
  // or null. After a failure the incoming-message event is set so that a waiter looks here.
  std::shared_ptr<const Exception> ReaderFailure() const;

private:
  class TReaderThread;

  TCommStreamPacketiser* FCommStreamPacketiser = nullptr;
  TNotifyEvent FOnIncMessage;
  std::unique_ptr<TReaderThread> FReaderThread;
  TEvent FIncMessageEvent{false, false};
};
