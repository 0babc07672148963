/*
 * Drives the dongle through its messenger. Connect writes each initialisation request and polls
 * the messenger's queue for the reply through AwaitReply, and only after every step succeeds does
 * it start a reader thread that takes that queue over. The reader turns data indications into RF
 * packets, published through the controller's event and handler, and keeps data confirms on a
 * bounded queue with its own event. WriteRFPacket holds the send section, clears stale confirms,
 * writes one request and waits on the confirm event until a confirm with its handle arrives.
 * Disconnect stops the reader before writing the closing command, so its reply is again read
 * directly.
 */
#include "MACDongleController.h"

#include "LayerReaderThread.h"
#include "ScopeGuard.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <random>

namespace {

using TClock = std::chrono::steady_clock;

// Attribute identifiers of the dongle's settings.
constexpr unsigned char AttrPANId = 0x50;
constexpr unsigned char AttrCurrentChannel = 0x00;
constexpr unsigned char AttrPromiscuousMode = 0x51;
constexpr unsigned char AttrDataSequenceNumber = 0x4C;
constexpr unsigned char AddressModeExtended = 3;
// Data indication layout: length byte, then the frame's fields, the payload from this offset.
constexpr size_t IndicationHeaderSize = 28;
constexpr size_t ConfirmHandleOffset = 26;

const char* const CommunicationFailedText =
    QT_TRANSLATE_NOOP("TMACDongleController", "Failed to communicate with UZBee MACdongle.");

// Milliseconds left before Deadline, clamped to fit an int: 1500 ms left gives 1500, while a
// deadline already 20 ms past gives 0, a wait that returns at once.
int MsUntil(TClock::time_point Deadline)
{
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Little-endian: 0xE4AA appends 0xAA, then 0xE4.
void PutUInt16(std::vector<unsigned char>& Data, uint16_t Value)
{
  Data.push_back(static_cast<unsigned char>(Value & 0xFF));
  Data.push_back(static_cast<unsigned char>(Value >> 8));
}

// Reads the pair PutUInt16 writes; the caller must have checked that Offset + 1 is in range.
uint16_t GetUInt16(const std::vector<unsigned char>& Data, size_t Offset)
{
  return static_cast<uint16_t>(Data[Offset] | (Data[Offset + 1] << 8));
}

// The seed mixes the steady clock count with std::random_device, and % 256 keeps one byte of the
// first draw.
uint8_t RandomSequenceNumber()
{
  std::mt19937 generator(static_cast<unsigned>(TClock::now().time_since_epoch().count()) ^
                         std::random_device{}());
  return static_cast<uint8_t>(generator() % 256);
}

} // namespace

// ---------------------------------------------------------------------------------------------

class TMACDongleController::TReaderThread : public TLayerReaderThread<TMACDongleMessenger> {
public:
  // Start runs in the body, after FActivePANID and the queues Drain uses are built.
  TReaderThread(TMACDongleController* Controller, TEvent& RFPacketEvent, TNotifyEvent Handler,
                uint16_t ActivePANID, TMACDongleMessenger* Messenger)
      : TLayerReaderThread(Controller, RFPacketEvent, std::move(Handler), Messenger),
        FActivePANID(ActivePANID)
  {
    Start();
  }

  ~TReaderThread() override { Stop(); }

  TFIFOMACDongleRFPacketBuffer& RFPackets() { return FRFPackets; }
  TFIFOMACDongleMessageBuffer& Confirms() { return FConfirms; }
  // Auto-reset, set once per queued confirm (and when the reader fails).
  TEvent& ConfirmEvent() { return FConfirmEvent; }

protected:
  TEvent& SourceEvent(TMACDongleMessenger& Messenger) override
  {
    return Messenger.GetIncMessageEvent();
  }

  // Only MDAI and MDAC are kept; any other message is popped and dropped. So while a reader runs,
  // replies to other requests never reach AwaitReply, which is why Connect and Disconnect converse
  // only without one.
  void Drain(TMACDongleMessenger& Messenger) override
  {
    TMACDongleMessage message;
    while (!Terminated() && Messenger.ReadMessage(message)) {
      if (message.Command == "MDAI") {
        if (auto packet = DataIndicationToRFPacket(message, FActivePANID))
          Publish([&] { FRFPackets.Push(*packet); });
      } else if (message.Command == "MDAC") {
        // Confirms are not announced through the layer event; only WriteRFPacket waits for them,
        // on FConfirmEvent.
        FConfirms.PushBounded(message, ConfirmQueueDepth);
        FConfirmEvent.SetEvent();
      }
    }
  }

  std::shared_ptr<const Exception> SourceFailure(TMACDongleMessenger& Messenger) override
  {
    return Messenger.ReaderFailure();
  }

  // Lets a WriteRFPacket blocked on the confirm event wake, see Failure and return false instead
  // of waiting out TimeOut.
  void WakeWaiters() override { FConfirmEvent.SetEvent(); }

private:
  // Fixed at construction, so indications are filtered against the PAN of the Connect that started
  // this reader, even if PANID changes later.
  const uint16_t FActivePANID;
  TFIFOMACDongleRFPacketBuffer FRFPackets;
  TFIFOMACDongleMessageBuffer FConfirms;
  TEvent FConfirmEvent{false, false};
};

// ---------------------------------------------------------------------------------------------

TMACDongleController::TMACDongleController(QObject* Owner) : QObject(Owner) {}

TMACDongleController::~TMACDongleController()
{
  try {
    Disconnect();
  } catch (const Exception&) {
    // The closing command could not be offered (a layer below lacks its link); the reader and
    // the messenger are stopped all the same.
  }
}

TMACDongleMessenger* TMACDongleController::GetMACDongleMessenger() const
{
  return FMACDongleMessenger;
}

// While connected, SetSource blocks until the reader has moved off the old messenger; the old
// messenger is not disconnected here.
void TMACDongleController::SetMACDongleMessenger(TMACDongleMessenger* Messenger)
{
  FMACDongleMessenger = Messenger;
  if (FReaderThread)
    FReaderThread->SetSource(Messenger);
}

TNotifyEvent TMACDongleController::GetOnIncRFPacket() const
{
  return FOnIncRFPacket;
}

// Kept so the next Connect hands it to the new reader; a running reader gets it at once.
void TMACDongleController::SetOnIncRFPacket(TNotifyEvent Handler)
{
  FOnIncRFPacket = Handler;
  if (FReaderThread)
    FReaderThread->SetHandler(std::move(Handler));
}

void TMACDongleController::Connect(bool ProcessMessages)
{
  ValidateMACDongleMessenger();
  // Also drops any earlier reader, so during the conversation AwaitReply is the only consumer of
  // the messenger's messages.
  Disconnect();
  try {
    FMACDongleMessenger->Connect();
    Identify(ProcessMessages);
    ReadMACAddress(ProcessMessages);
    SetAttribute(
        {AttrPANId, static_cast<unsigned char>(FPANID & 0xFF),
         static_cast<unsigned char>(FPANID >> 8)},
        QT_TRANSLATE_NOOP("TMACDongleController", "Failed to set PAN ID on UZBee MACdongle."),
        ProcessMessages);
    SetAttribute(
        {AttrCurrentChannel, FChannel},
        QT_TRANSLATE_NOOP("TMACDongleController", "Failed to set Channel on UZBee MACdongle."),
        ProcessMessages);
    SetAttribute({AttrPromiscuousMode, 0x00},
                 QT_TRANSLATE_NOOP("TMACDongleController",
                                   "Failed to set Promiscuous Mode to Off on UZBee MACdongle."),
                 ProcessMessages);
    const uint8_t sequenceNumber = RandomSequenceNumber();
    SetAttribute(
        {AttrDataSequenceNumber, sequenceNumber},
        QT_TRANSLATE_NOOP("TMACDongleController", "Failed to set macDSN on UZBee MACdongle."),
        ProcessMessages);
    // Stored only after the dongle accepted the value, so the handle of the first data request
    // matches the dongle's sequence number.
    FDataSequenceNumber = sequenceNumber;
    // Connect fails here only when the write itself is refused.
    SendOrThrow({"DLDR", {0x01}});
    // A dongle that does not answer this one still works.
    AwaitReply([](const TMACDongleMessage& Reply) { return Reply.Command == "DLDC"; },
               ProcessMessages);
    // Latched only now, so frames built by WriteRFPacket and the reader's filter both use the PAN
    // the dongle was just set to.
    FActivePANID = FPANID;
    // Created last: a reader started earlier would pop the conversation's replies before
    // AwaitReply saw them.
    FReaderThread = std::make_unique<TReaderThread>(this, FIncRFPacketEvent, FOnIncRFPacket,
                                                    FActivePANID, FMACDongleMessenger);
  } catch (...) {
    // A step that failed because the line below died reports that, not the step.
    const auto failure = FMACDongleMessenger->ReaderFailure();
    // The failure was taken before this call, because Disconnect resets the messenger's reader and
    // ReaderFailure then returns null.
    try {
      Disconnect();
    } catch (const Exception&) {
      // The step's own failure is the one to report.
    }
    // Rethrown as ECommStream with the lower layer's message, whatever type that layer threw.
    if (failure)
      throw ECommStream(failure->Message());
    throw;
  }
}

void TMACDongleController::Disconnect()
{
  // Stopping the reader first keeps it from consuming the closing reply and ends its queued UI
  // calls before the messenger goes down.
  FReaderThread.reset();
  if (!FMACDongleMessenger)
    return;
  // A layer below without its link refuses the closing command by throwing; the messenger is
  // disconnected all the same, then that is reported.
  std::exception_ptr failure;
  try {
    // The serial stream drops what it has not sent yet when it closes, so the closing command
    // is only sure to have gone once the dongle has answered it (or TimeOut has passed).
    if (FMACDongleMessenger->WriteMessage(TMACDongleMessage{"DLDR", {0x00}}))
      AwaitReply([](const TMACDongleMessage& Reply) { return Reply.Command == "DLDC"; }, false);
  } catch (const Exception&) {
    failure = std::current_exception();
  }
  FMACDongleMessenger->Disconnect();
  if (failure)
    std::rethrow_exception(failure);
}

bool TMACDongleController::IsConnected()
{
  ValidateMACDongleMessenger();
  return FMACDongleMessenger->IsConnected();
}

bool TMACDongleController::ReadRFPacket(TMACDongleRFPacket& Packet)
{
  // A null reader means not connected: the result is false, with no throw even when no messenger
  // is set.
  return FReaderThread && FReaderThread->RFPackets().Pop(Packet);
}

bool TMACDongleController::WriteRFPacket(TMACDongleRFPacket Packet, bool ProcessMessages)
{
  ValidateMACDongleMessenger();
  // Checked before the reader, so an oversized payload throws even when not connected.
  if (Packet.Data.size() > MaxPayloadSize)
    throw ECommStream(objectName() + QStringLiteral(": Cannot send packet larger than the "
                                                    "maximum payload size."));
  TReaderThread* reader = FReaderThread.get();
  if (!reader)
    return false;
  // Entering with ProcessMessages keeps the UI thread responsive while another thread sends; one
  // request at a time keeps the sequence number and the confirm queue to a single sender.
  FSendSection.Enter(ProcessMessages);
  const TScopeExit leave([this] { FSendSection.Leave(); });

  const TMACDongleMessage request =
      BuildDataRequest(FActivePANID, FMyMACAddress, Packet, FDataSequenceNumber);
  // Confirms left from earlier requests are dropped before writing, so only those arriving after
  // this point are matched.
  reader->Confirms().Clear();
  if (!FMACDongleMessenger->WriteMessage(request))
    return false;
  // TimeOut counts from the write, not from entering the section.
  const auto deadline = TClock::now() + std::chrono::milliseconds(FTimeOut);
  TEvent* events[] = {&reader->ConfirmEvent()};
  for (;;) {
    TMACDongleMessage confirm;
    // A confirm with another handle or a failure status is discarded, and waiting goes on until
    // the deadline.
    while (reader->Confirms().Pop(confirm))
      if (IsSuccessfulConfirm(confirm, FDataSequenceNumber)) {
        // The handle advances only on success, wrapping 255 to 0 in uint8_t; after a failed send,
        // the next request reuses it.
        ++FDataSequenceNumber;
        return true;
      }
    if (reader->Failure() || TClock::now() >= deadline)
      return false;
    // Each set of the auto-reset event can stand for several confirms, so the queue is emptied on
    // every wake.
    WaitForAnyProcessingMessages(events, MsUntil(deadline), ProcessMessages);
  }
}

void TMACDongleController::PurgeRxBuffer()
{
  if (FReaderThread)
    FReaderThread->RFPackets().Clear();
}

TEvent& TMACDongleController::GetIncRFPacketEvent()
{
  return FIncRFPacketEvent;
}

void TMACDongleController::ValidateMACDongleMessenger() const
{
  if (!FMACDongleMessenger)
    throw ECommStream(objectName() +
                      QStringLiteral(": MACDongleMessenger property must point to a valid "
                                     "TMACDongleMessenger object."));
}

std::shared_ptr<const Exception> TMACDongleController::ReaderFailure() const
{
  return FReaderThread ? FReaderThread->Failure() : nullptr;
}

// Example: bytes 01 02 followed by six zero bytes give 0x0201. Bytes past the end count as zero,
// so a short vector gives a smaller value instead of being read out of range.
uint64_t TMACDongleController::ConvertMACAddressDataToUInt64(const std::vector<unsigned char>& Data,
                                                             unsigned Offset)
{
  uint64_t value = 0;
  for (unsigned i = 0; i < 8; ++i)
    if (static_cast<size_t>(Offset) + i < Data.size())
      value |= static_cast<uint64_t>(Data[Offset + i]) << (8 * i);
  return value;
}

// Inverse of ConvertMACAddressDataToUInt64: 0x0201 appends 01, 02 and then six zero bytes.
void TMACDongleController::ConvertUInt64ToMACAddressData(uint64_t Value,
                                                         std::vector<unsigned char>& Data)
{
  for (unsigned i = 0; i < 8; ++i)
    Data.push_back(static_cast<unsigned char>(Value >> (8 * i)));
}

// 27 bytes precede the payload: its length, three fixed bytes, the PAN ID, the source and
// destination address modes, the own and destination addresses, the PAN ID again, and the handle.
// The length fits its one byte when called through WriteRFPacket, which enforces MaxPayloadSize.
TMACDongleMessage TMACDongleController::BuildDataRequest(uint16_t PanId, uint64_t MyAddress,
                                                         const TMACDongleRFPacket& Packet,
                                                         uint8_t Handle)
{
  TMACDongleMessage request{"MDAR", {}};
  std::vector<unsigned char>& data = request.Data;
  data.reserve(27 + Packet.Data.size());
  data.push_back(static_cast<unsigned char>(Packet.Data.size()));
  data.insert(data.end(), {0x00, 0x01, 0x00});
  PutUInt16(data, PanId);
  data.push_back(AddressModeExtended); // source
  data.push_back(AddressModeExtended); // destination
  ConvertUInt64ToMACAddressData(MyAddress, data);
  ConvertUInt64ToMACAddressData(Packet.Address, data);
  PutUInt16(data, PanId);
  data.push_back(Handle);
  data.insert(data.end(), Packet.Data.begin(), Packet.Data.end());
  return request;
}

std::optional<TMACDongleRFPacket>
TMACDongleController::DataIndicationToRFPacket(const TMACDongleMessage& Message, uint16_t PanId)
{
  const std::vector<unsigned char>& data = Message.Data;
  // The order of the tests keeps every index in range. The size of at least IndicationHeaderSize
  // covers bytes 0 to 25, and then the length byte must fit: a length of 5 needs at least 33
  // bytes. Byte 1 must be 0, both PAN fields must match, and byte 6 must be extended mode.
  if (Message.Command != "MDAI" || data.size() < IndicationHeaderSize ||
      data.size() < IndicationHeaderSize + data[0] || data[1] != 0 || GetUInt16(data, 4) != PanId ||
      data[6] != AddressModeExtended || GetUInt16(data, 24) != PanId)
    return std::nullopt;
  TMACDongleRFPacket packet;
  // The eight bytes from offset 8 become Address.
  packet.Address = ConvertMACAddressDataToUInt64(data, 8);
  // Bytes beyond the count in the length byte are ignored.
  packet.Data.assign(data.begin() + IndicationHeaderSize,
                     data.begin() + static_cast<std::ptrdiff_t>(IndicationHeaderSize + data[0]));
  return packet;
}

bool TMACDongleController::IsSuccessfulConfirm(const TMACDongleMessage& Confirm, uint8_t Handle)
{
  // The size test guarantees that index 26 exists; success needs byte 0 to be 0x00 and the handle
  // to match.
  return Confirm.Data.size() > ConfirmHandleOffset && Confirm.Data[0] == 0x00 &&
         Confirm.Data[ConfirmHandleOffset] == Handle;
}

// ---------------------------------------------------------------------------------------------
// The initialisation conversation.

void TMACDongleController::SendOrThrow(const TMACDongleMessage& Message)
{
  // A false write becomes the generic communication text; exceptions from the messenger pass
  // through unchanged.
  if (!FMACDongleMessenger->WriteMessage(Message))
    throw ECommStream(tr(CommunicationFailedText));
}

template <typename TAccept>
bool TMACDongleController::AwaitReply(TAccept Accept, bool ProcessMessages)
{
  // Messages that Accept rejects are popped and lost, so a stray reply cannot satisfy a later
  // step.
  const auto deadline = TClock::now() + std::chrono::milliseconds(FTimeOut);
  TEvent* events[] = {&FMACDongleMessenger->GetIncMessageEvent()};
  for (;;) {
    TMACDongleMessage reply;
    while (FMACDongleMessenger->ReadMessage(reply))
      if (Accept(reply))
        return true;
    // A dead reader below delivers nothing more: the step fails now rather than at its time-out.
    if (FMACDongleMessenger->ReaderFailure() || TClock::now() >= deadline)
      return false;
    // Wakes on the messenger's message event or at the deadline, then pops again.
    WaitForAnyProcessingMessages(events, MsUntil(deadline), ProcessMessages);
  }
}

void TMACDongleController::Identify(bool ProcessMessages)
{
  // Returns false for other replies so the wait goes on, but throws for a DVRC with unexpected
  // identity bytes, which ends AwaitReply and Connect at once.
  const auto isIdentity = [](const TMACDongleMessage& Reply) {
    if (Reply.Command != "DVRC" || Reply.Data.size() < 4)
      return false;
    const auto& d = Reply.Data;
    if (d[0] == 0x0B && d[1] == 0x40 && d[2] == 0x01 && (d[3] == 0x11 || d[3] == 0x13))
      return true;
    throw ECommStream(tr("The specified device is not a UZBee MACdongle."));
  };
  // Up to three DVRR requests, each allowed TimeOut: with the default 500 ms, a silent device
  // fails after about 1.5 s.
  for (int attempt = 0; attempt < 3; ++attempt) {
    SendOrThrow({"DVRR", {}});
    if (AwaitReply(isIdentity, ProcessMessages))
      return;
  }
  throw ECommStream(tr("Cannot detect UZBee MACdongle on the specified device."));
}

void TMACDongleController::ReadMACAddress(bool ProcessMessages)
{
  SendOrThrow({"DMCR", {}});
  const bool read = AwaitReply(
      [this](const TMACDongleMessage& Reply) {
        // Either DMCC or DGMC carries the address in its first eight bytes.
        if ((Reply.Command != "DMCC" && Reply.Command != "DGMC") || Reply.Data.size() < 8)
          return false;
        FMyMACAddress = ConvertMACAddressDataToUInt64(Reply.Data, 0);
        return true;
      },
      ProcessMessages);
  if (!read)
    throw ECommStream(tr("Failed to retrieve MAC Address from UZBee MACdongle."));
}

void TMACDongleController::SetAttribute(const std::vector<unsigned char>& Request,
                                        const char* FailureText, bool ProcessMessages)
{
  // Request[0] is the attribute identifier, which the accepted MSTC must repeat in its byte 1.
  SendOrThrow({"MSTR", Request});
  bool succeeded = false;
  const bool answered = AwaitReply(
      [&](const TMACDongleMessage& Reply) {
        if (Reply.Command != "MSTC" || Reply.Data.size() < 2)
          return false;
        succeeded = Reply.Data[0] == 0x00 && Reply.Data[1] == Request[0];
        // Any MSTC ends the wait, even a failing one, so a refusal is reported at once rather than
        // after TimeOut.
        return true;
      },
      ProcessMessages);
  if (!answered || !succeeded)
    throw ECommStream(tr(FailureText));
}
