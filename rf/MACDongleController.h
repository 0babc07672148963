#pragma once
// The USB 802.15.4 dongle as a sender and receiver of data frames between 64-bit extended
// addresses, over a messenger. Connect runs the dongle's initialisation conversation (identify,
// MAC address, PAN ID, channel, promiscuous mode off, data sequence number, opening DLDR);
// WriteRFPacket sends one data request (MDAR) and waits for its own confirm (MDAC); a reader
// thread turns data indications (MDAI) for our PAN into RF packets, queues them, sets the
// incoming-RF-packet event and has OnIncRFPacket called on the UI thread once per packet.
#include "FIFOQueue.h"
#include "MACDongleMessenger.h"
#include "MessagePumpWait.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct TMACDongleRFPacket {
  uint64_t Address = 0; // the destination when sending, the source when receiving
  std::vector<unsigned char> Data;

  bool operator==(const TMACDongleRFPacket&) const = default;
};

// A locked queue of RF packets, unbounded unless the user bounds it (PushBounded).
using TFIFOMACDongleRFPacketBuffer = TFIFOQueue<TMACDongleRFPacket>;

// Threads: Connect, Disconnect and the property setters on the UI thread; WriteRFPacket,
// ReadRFPacket, PurgeRxBuffer and GetIncRFPacketEvent from any thread (the stream-data
// processor's among them). Data requests of several threads are serialised: one request and its
// confirm wait at a time.
class TMACDongleController : public QObject {
  Q_OBJECT
public:
  static constexpr uint32_t DefaultTimeOut = 500;
  static constexpr uint16_t DefaultPANID = 0xE4AA;
  static constexpr uint8_t DefaultChannel = 12;
  static constexpr size_t MaxPayloadSize = 80;
  // The reader keeps this many unclaimed data confirms at most; older ones are dropped.
  static constexpr size_t ConfirmQueueDepth = 8;

  explicit TMACDongleController(QObject* Owner = nullptr);
  ~TMACDongleController() override;

  virtual TMACDongleMessenger* GetMACDongleMessenger() const;
  // While connected the reader moves to the new messenger at once.
  virtual void SetMACDongleMessenger(TMACDongleMessenger* Messenger);
  virtual TNotifyEvent GetOnIncRFPacket() const;
  virtual void SetOnIncRFPacket(TNotifyEvent Handler);
  // Connects the messenger and runs the initialisation conversation; throws ECommStream with
  // the failed step's text (and is then disconnected). With ProcessMessages, the UI thread's
  // events are handled while it waits for the dongle.
  virtual void Connect(bool ProcessMessages);
  // Sends the closing DLDR, stops the reader and disconnects the messenger. Harmless when not
  // connected.
  virtual void Disconnect();
  virtual bool IsConnected();
  // Oldest received RF packet; false when none or not connected. Never blocks.
  virtual bool ReadRFPacket(TMACDongleRFPacket& Packet);
  // True only when the dongle confirmed success for this very frame within TimeOut. Throws
  // ECommStream for a payload over MaxPayloadSize bytes (before anything is sent).
  virtual bool WriteRFPacket(TMACDongleRFPacket Packet, bool ProcessMessages);
  // The received RF packets only; unclaimed confirms stay.
  virtual void PurgeRxBuffer();
  // Auto-reset, set once per queued RF packet.
  virtual TEvent& GetIncRFPacketEvent();

  // Properties; TimeOut, PANID and Channel take effect at the next Connect (frames keep the PAN ID
  // latched by the last Connect).
  uint32_t TimeOut() const { return FTimeOut; }
  void SetTimeOut(uint32_t Value) { FTimeOut = Value; }
  uint16_t PANID() const { return FPANID; }
  void SetPANID(uint16_t Value) { FPANID = Value; }
  uint8_t Channel() const { return FChannel; }
  void SetChannel(uint8_t Value) { FChannel = Value; }
  // The dongle's own extended address, read at Connect (0 before).
  uint64_t MyMACAddress() const { return FMyMACAddress; }

  // Throws ECommStream "<Name>: MACDongleMessenger property must point to a valid
  // TMACDongleMessenger object."
  void ValidateMACDongleMessenger() const;

  // The exception that stopped the reader thread (its own or a layer's below), or null. After a
  // failure the incoming-RF-packet event is set and waiting sends return false at once.
  std::shared_ptr<const Exception> ReaderFailure() const;

  // Little-endian: the byte at Offset + i is bits 8i..8i+7. Zero for the bytes Data lacks.
  static uint64_t ConvertMACAddressDataToUInt64(const std::vector<unsigned char>& Data,
                                                unsigned Offset);
  // Appends the 8 bytes of Value, least significant first.
  static void ConvertUInt64ToMACAddressData(uint64_t Value, std::vector<unsigned char>& Data);

  // The data request (MDAR) of Packet from MyAddress on PAN PanId with this handle.
  static TMACDongleMessage BuildDataRequest(uint16_t PanId, uint64_t MyAddress,
                                            const TMACDongleRFPacket& Packet, uint8_t Handle);
  // The RF packet of a data indication (MDAI) for PAN PanId; nothing for a message to drop (too
  // short for its length byte, another PAN, not from an extended address, not MDAI).
  static std::optional<TMACDongleRFPacket>
  DataIndicationToRFPacket(const TMACDongleMessage& Message, uint16_t PanId);
  // Whether Confirm (MDAC data) reports success for the request with this handle.
  static bool IsSuccessfulConfirm(const TMACDongleMessage& Confirm, uint8_t Handle);

private:
  class TReaderThread;

  // Sends Message; false from the messenger throws the dongle communication text.
  void SendOrThrow(const TMACDongleMessage& Message);
  // Pops messages until Accept takes one or TimeOut passes; true when one was taken.
  template <typename TAccept> bool AwaitReply(TAccept Accept, bool ProcessMessages);
  void Identify(bool ProcessMessages);
  void ReadMACAddress(bool ProcessMessages);
  // MSTR with [Attribute, Value...]; the MSTC must report success for Attribute.
  void SetAttribute(const std::vector<unsigned char>& Request, const char* FailureText,
                    bool ProcessMessages);

  TMACDongleMessenger* FMACDongleMessenger = nullptr;
  TNotifyEvent FOnIncRFPacket;
  uint32_t FTimeOut = DefaultTimeOut;
  uint16_t FPANID = DefaultPANID;
  uint8_t FChannel = DefaultChannel;
  uint64_t FMyMACAddress = 0;

  std::unique_ptr<TReaderThread> FReaderThread;
  TEvent FIncRFPacketEvent{false, false};
  // One data request and its confirm wait at a time.
  TPumpedCriticalSection FSendSection;
  uint16_t FActivePANID = DefaultPANID;
  uint8_t FDataSequenceNumber = 0;
};
