#pragma once
// The lowest radio layer: packets framed on the dongle's byte stream. On the wire a packet is
// 0x2B ("+"), its bytes unchanged, then 0x0D. There is no length, checksum or escaping, so a
// payload never holds 0x2B, 0x0D or 0x20 (the dongle's messages are letters, "=" and hex digits).
// Packets are framed and written on the caller's thread; a reader thread splits the incoming
// bytes into packets, queues them, sets the incoming-packet event and has OnIncPacket called on
// the UI thread once per packet.
#include "CommStream.h"
#include "CriticalSection.h"
#include "FIFOQueue.h"

#include <memory>

// A locked queue of whole packets, unbounded.
class TFIFOPacketBuffer : public TFIFOQueue<TCommStreamPacket> {};

constexpr unsigned char MACDonglePacketStart = 0x2B;
constexpr unsigned char MACDonglePacketEnd = 0x0D;
// The longest message the dongle sends (a data indication of 255 bytes) is 571 bytes; a longer
// run without an end is line noise and is dropped.
constexpr size_t MACDonglePacketMaxLength = 1024;

// The receiving side's framing, free of threads and streams. "+" always starts a packet afresh
// (what was gathered is dropped); inside a packet 0x0D or a blank ends it; outside a packet every
// other byte is ignored. A packet that grows past MaxPacketSize is dropped whole (with one
// warning) and the bytes up to the next "+" ignored, so a device that never ends one cannot
// use up the memory.
class TMACDonglePacketFramer {
public:
  static constexpr size_t MaxPacketSize = MACDonglePacketMaxLength;

  // True when Byte completes a packet, which is then moved into Packet.
  bool Feed(unsigned char Byte, TCommStreamPacket& Packet);
  // Drops a packet being gathered.
  void Reset();
  bool InPacket() const { return FInPacket; }
  // Packets dropped for their length so far.
  int Oversized() const { return FOversized; }

private:
  int FOversized = 0;
  TCommStreamPacket FAssembly;
  bool FInPacket = false;
};

// Threads: Connect, Disconnect and the property setters on the UI thread; ReadPacket and
// PurgeRxBuffer from any thread (the messenger's reader calls them); WritePacket from any thread,
// serialised by the write lock.
class TMACDonglePacketiser : public TCommStreamPacketiser {
  Q_OBJECT
public:
  explicit TMACDonglePacketiser(QObject* Owner = nullptr);
  ~TMACDonglePacketiser() override;

  void SetOnIncPacket(TIncPacketNotifyEvent Handler) override;
  // Connects the stream below and starts the reader; always disconnects first.
  void Connect() override;
  void Disconnect() override;
  bool IsConnected() override;
  bool ReadPacket(TCommStreamPacket& Packet) override;
  // 0x2B, the bytes, 0x0D, then a flush; each step only after the previous one succeeded. An
  // empty packet reports false (its 0x2B has been sent): a block write of nothing accepts nothing.
  bool WritePacket(const TCommStreamPacket& Packet) override;
  // The received queue only; a packet being gathered is kept.
  void PurgeRxBuffer() override;
  // Nothing: this layer keeps no transmit queue.
  void PurgeTxBuffer() override;

  virtual TCommStream* GetCommStream() const;
  // While connected the reader moves to the new stream at once; neither stream is (dis)connected.
  virtual void SetCommStream(TCommStream* Stream);

  // Throws ECommStream "<Name>: CommStream property must point to a valid TCommStream object."
  void ValidateCommStream() const;

  // The exception that stopped the reader thread, or null while it runs (or none runs). After a
  // failure the incoming-packet event is set so that a waiter looks here instead of sleeping on.
  std::shared_ptr<const Exception> ReaderFailure() const;

private:
  class TReaderThread;

  TCommStream* FCommStream = nullptr;
  std::unique_ptr<TReaderThread> FReaderThread;
  TCriticalSection FWriteLock;
};
