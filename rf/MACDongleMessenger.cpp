/*
 * Translates between dongle messages and the text packets of the packetiser below: a message goes
 * out as its command, followed, when it has data, by '=' and two uppercase hex digits per byte.
 * Connect connects the packetiser and starts a reader thread that decodes each incoming packet,
 * queues valid messages, sets the incoming-message event and posts OnIncMessage. Packets that do
 * not decode are dropped. Disconnect stops the reader before disconnecting the packetiser, and
 * with the reader it discards the queued messages and any failure.
 */
#include "MACDongleMessenger.h"

#include "LayerReaderThread.h"
#include "MACDonglePacketiser.h"

namespace {

bool IsLetter(unsigned char Byte)
{
  return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z');
}

// The value of one hex digit of either case, or -1.
int HexDigit(unsigned char Byte)
{
  if (Byte >= '0' && Byte <= '9')
    return Byte - '0';
  if (Byte >= 'A' && Byte <= 'F')
    return Byte - 'A' + 10;
  if (Byte >= 'a' && Byte <= 'f')
    return Byte - 'a' + 10;
  return -1;
}

} // namespace

class TMACDongleMessenger::TReaderThread : public TLayerReaderThread<TCommStreamPacketiser> {
public:
  TReaderThread(TMACDongleMessenger* Messenger, TEvent& MessageEvent, TNotifyEvent Handler,
                TCommStreamPacketiser* Packetiser)
      : TLayerReaderThread(Messenger, MessageEvent, std::move(Handler), Packetiser)
  {
    Start();
  }

  ~TReaderThread() override { Stop(); }

  TFIFOMACDongleMessageBuffer& Messages() { return FMessages; }

protected:
  TEvent& SourceEvent(TCommStreamPacketiser& Packetiser) override
  {
    return Packetiser.GetIncPacketEvent();
  }

  // Packets that fail to decode are skipped silently; each valid one is published on its own, so
  // the event and the handler fire once per message.
  void Drain(TCommStreamPacketiser& Packetiser) override
  {
    TCommStreamPacket packet;
    TMACDongleMessage message;
    while (!Terminated() && Packetiser.ReadPacket(packet))
      if (CommStreamPacketToMACDongleMessage(packet, message))
        Publish([&] { FMessages.Push(message); });
  }

  // Only a TMACDonglePacketiser can report its reader's failure; with any other packetiser, no
  // failure below ends this reader.
  std::shared_ptr<const Exception> SourceFailure(TCommStreamPacketiser& Packetiser) override
  {
    const auto* dongle = qobject_cast<TMACDonglePacketiser*>(&Packetiser);
    return dongle ? dongle->ReaderFailure() : nullptr;
  }

private:
  TFIFOMACDongleMessageBuffer FMessages;
};

// ---------------------------------------------------------------------------------------------

TMACDongleMessenger::TMACDongleMessenger(QObject* Owner) : QObject(Owner) {}

TMACDongleMessenger::~TMACDongleMessenger()
{
  Disconnect();
}

TCommStreamPacketiser* TMACDongleMessenger::GetCommStreamPacketiser() const
{
  return FCommStreamPacketiser;
}

void TMACDongleMessenger::SetCommStreamPacketiser(TCommStreamPacketiser* Packetiser)
{
  FCommStreamPacketiser = Packetiser;
  // While connected, this blocks until the reader has let go of the old packetiser.
  if (FReaderThread)
    FReaderThread->SetSource(Packetiser);
}

TNotifyEvent TMACDongleMessenger::GetOnIncMessage() const
{
  return FOnIncMessage;
}

void TMACDongleMessenger::SetOnIncMessage(TNotifyEvent Handler)
{
  FOnIncMessage = Handler;
  if (FReaderThread)
    FReaderThread->SetHandler(std::move(Handler));
}

void TMACDongleMessenger::Connect()
{
  ValidateCommStreamPacketiser();
  // Stops any earlier reader and disconnects the packetiser, so Connect on a connected messenger
  // starts afresh.
  Disconnect();
  FCommStreamPacketiser->Connect();
  FReaderThread =
      std::make_unique<TReaderThread>(this, FIncMessageEvent, FOnIncMessage, FCommStreamPacketiser);
}

void TMACDongleMessenger::Disconnect()
{
  // The reader stops before the packetiser disconnects, so it is not draining a closing
  // packetiser.
  FReaderThread.reset();
  if (FCommStreamPacketiser)
    FCommStreamPacketiser->Disconnect();
}

bool TMACDongleMessenger::IsConnected()
{
  ValidateCommStreamPacketiser();
  return FCommStreamPacketiser->IsConnected();
}

bool TMACDongleMessenger::ReadMessage(TMACDongleMessage& Message)
{
  // Without a reader the result is false; it never throws.
  return FReaderThread && FReaderThread->Messages().Pop(Message);
}

bool TMACDongleMessenger::WriteMessage(const TMACDongleMessage& Message)
{
  // Needs the packetiser but not a running reader, which is how the controller writes its closing
  // command after its own reader is gone.
  ValidateCommStreamPacketiser();
  TCommStreamPacket packet;
  MACDongleMessageToCommStreamPacket(Message, packet);
  return FCommStreamPacketiser->WritePacket(packet);
}

bool TMACDongleMessenger::WriteMessage(const QByteArray& Command)
{
  return WriteMessage(TMACDongleMessage{Command, {}});
}

void TMACDongleMessenger::PurgeRxBuffer()
{
  if (FReaderThread)
    FReaderThread->Messages().Clear();
}

void TMACDongleMessenger::PurgeTxBuffer() {}

TEvent& TMACDongleMessenger::GetIncMessageEvent()
{
  return FIncMessageEvent;
}

// Example: MSTR with data 50 AA E4 becomes the text MSTR=50AAE4, while a message without data is
// its command alone.
void TMACDongleMessenger::MACDongleMessageToCommStreamPacket(const TMACDongleMessage& Message,
                                                             TCommStreamPacket& Packet)
{
  static const char digits[] = "0123456789ABCDEF";
  Packet.clear();
  Packet.reserve(Message.Command.size() + 1 + 2 * Message.Data.size());
  for (const char c : Message.Command)
    Packet.push_back(static_cast<unsigned char>(c));
  if (Message.Data.empty())
    return;
  Packet.push_back('=');
  for (const unsigned char byte : Message.Data) {
    Packet.push_back(static_cast<unsigned char>(digits[byte >> 4]));
    Packet.push_back(static_cast<unsigned char>(digits[byte & 0x0F]));
  }
}

bool TMACDongleMessenger::CommStreamPacketToMACDongleMessage(const TCommStreamPacket& Packet,
                                                             TMACDongleMessage& Message)
{
  // Built afresh: Message's old text may still be shared with a copy another thread holds.
  TMACDongleMessage decoded;
  // MSTC=0050 decodes to MSTC with data 00 50, and MSTC= is accepted with empty data; MSTC=005 is
  // rejected for its odd digit count, and a non-letter among the first four bytes rejects the
  // packet.
  if (Packet.size() < 4)
    return false;
  for (size_t i = 0; i < 4; ++i) {
    if (!IsLetter(Packet[i]))
      return false;
    decoded.Command.append(static_cast<char>(Packet[i]));
  }
  if (Packet.size() > 4) {
    if (Packet[4] != '=' || (Packet.size() - 5) % 2 != 0)
      return false;
    decoded.Data.reserve((Packet.size() - 5) / 2);
    // i + 1 stays in range because the digit count after '=' was checked to be even.
    for (size_t i = 5; i < Packet.size(); i += 2) {
      const int high = HexDigit(Packet[i]);
      const int low = HexDigit(Packet[i + 1]);
      if (high < 0 || low < 0)
        return false;
      decoded.Data.push_back(static_cast<unsigned char>(high * 16 + low));
    }
  }
  // Message is written only once the whole packet has decoded, so a rejected packet leaves it
  // unchanged.
  Message = std::move(decoded);
  return true;
}

void TMACDongleMessenger::ValidateCommStreamPacketiser() const
{
  if (!FCommStreamPacketiser)
    throw ECommStream(objectName() +
                      QStringLiteral(": CommStreamPacketiser property must point to a valid "
                                     "TCommStreamPacketiser object."));
}

std::shared_ptr<const Exception> TMACDongleMessenger::ReaderFailure() const
{
  return FReaderThread ? FReaderThread->Failure() : nullptr;
}
