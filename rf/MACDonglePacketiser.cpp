#include "MACDonglePacketiser.h"

#include "LayerReaderThread.h"
#include "LogCategories.h"
#include "SerialCommStream.h"

bool TMACDonglePacketFramer::Feed(unsigned char Byte, TCommStreamPacket& Packet)
{
  if (Byte == MACDonglePacketStart) {
    FAssembly.clear();
    FInPacket = true;
    return false;
  }
  if (!FInPacket)
    return false;
  if (Byte == MACDonglePacketEnd || Byte == ' ') {
    Packet = std::move(FAssembly);
    FAssembly.clear();
    FInPacket = false;
    return true;
  }
  if (FAssembly.size() >= MaxPacketSize) {
    qCWarning(lcRf, "Dropped a dongle packet longer than %zu bytes.", MaxPacketSize);
    ++FOversized;
    Reset();
    return false;
  }
  FAssembly.push_back(Byte);
  return false;
}

void TMACDonglePacketFramer::Reset()
{
  FAssembly.clear();
  FInPacket = false;
}

// ---------------------------------------------------------------------------------------------

class TMACDonglePacketiser::TReaderThread : public TLayerReaderThread<TCommStream> {
public:
  TReaderThread(TMACDonglePacketiser* Packetiser, TEvent& PacketEvent, TNotifyEvent Handler,
                TCommStream* Stream)
      : TLayerReaderThread(Packetiser, PacketEvent, std::move(Handler), Stream)
  {
    Start();
  }

  ~TReaderThread() override { Stop(); }

  TFIFOPacketBuffer& ReceivedPackets() { return FReceived; }

protected:
  TEvent& SourceEvent(TCommStream& Stream) override { return Stream.GetIncDataEvent(); }

  void Drain(TCommStream& Stream) override
  {
    unsigned char byte;
    TCommStreamPacket packet;
    while (!Terminated() && Stream.Read(byte))
      if (FFramer.Feed(byte, packet))
        Publish([&] { FReceived.Push(packet); });
  }

  // Bytes of the new stream do not continue a packet begun on the old one.
  void SourceReplaced() override { FFramer.Reset(); }

  // A stream whose line is gone delivers nothing more: every layer above hears of it now.
  std::shared_ptr<const Exception> SourceFailure(TCommStream& Stream) override
  {
    return Stream.LineFailure();
  }

private:
  TMACDonglePacketFramer FFramer;
  TFIFOPacketBuffer FReceived;
};

// ---------------------------------------------------------------------------------------------

TMACDonglePacketiser::TMACDonglePacketiser(QObject* Owner) : TCommStreamPacketiser(Owner) {}

TMACDonglePacketiser::~TMACDonglePacketiser()
{
  Disconnect();
}

void TMACDonglePacketiser::SetOnIncPacket(TIncPacketNotifyEvent Handler)
{
  TCommStreamPacketiser::SetOnIncPacket(Handler);
  if (FReaderThread)
    FReaderThread->SetHandler(std::move(Handler));
}

void TMACDonglePacketiser::Connect()
{
  ValidateCommStream();
  Disconnect();
  // Each dongle message counts at once: a confirm and the air's answer that follows it a few
  // milliseconds later must not wait out a rest of the reader meant for byte-paced meters.
  if (auto* serial = qobject_cast<TSerialCommStream*>(FCommStream))
    serial->SetReadGatherMs(0);
  FCommStream->Connect();
  FReaderThread =
      std::make_unique<TReaderThread>(this, GetIncPacketEvent(), GetOnIncPacket(), FCommStream);
}

void TMACDonglePacketiser::Disconnect()
{
  FReaderThread.reset();
  if (FCommStream)
    FCommStream->Disconnect();
}

bool TMACDonglePacketiser::IsConnected()
{
  ValidateCommStream();
  return FCommStream->IsConnected();
}

bool TMACDonglePacketiser::ReadPacket(TCommStreamPacket& Packet)
{
  return FReaderThread && FReaderThread->ReceivedPackets().Pop(Packet);
}

bool TMACDonglePacketiser::WritePacket(const TCommStreamPacket& Packet)
{
  ValidateCommStream();
  const int size = static_cast<int>(Packet.size());
  std::lock_guard lock(FWriteLock);
  // A block write that took only part of the bytes fails the packet: closing it anyway would
  // deliver a truncated message as a whole one.
  if (!FCommStream->Write(MACDonglePacketStart))
    return false;
  const int written = FCommStream->WriteData(Packet.data(), size);
  return written != 0 && written == size && FCommStream->Write(MACDonglePacketEnd) &&
         FCommStream->Flush();
}

void TMACDonglePacketiser::PurgeRxBuffer()
{
  if (FReaderThread)
    FReaderThread->ReceivedPackets().Clear();
}

void TMACDonglePacketiser::PurgeTxBuffer() {}

TCommStream* TMACDonglePacketiser::GetCommStream() const
{
  return FCommStream;
}

void TMACDonglePacketiser::SetCommStream(TCommStream* Stream)
{
  FCommStream = Stream;
  if (FReaderThread)
    FReaderThread->SetSource(Stream);
}

void TMACDonglePacketiser::ValidateCommStream() const
{
  if (!FCommStream)
    throw ECommStream(objectName() +
                      QStringLiteral(": CommStream property must point to a valid TCommStream "
                                     "object."));
}

std::shared_ptr<const Exception> TMACDonglePacketiser::ReaderFailure() const
{
  return FReaderThread ? FReaderThread->Failure() : nullptr;
}
