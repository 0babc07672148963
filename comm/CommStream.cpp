/*
 * Supplies the shared base behaviour of the stream and the packetiser: each keeps its handler and
 * its auto-reset event, and the bytewise helpers feed data to the stream's virtual Write one byte
 * at a time, counting what it accepts.
 */
#include "CommStream.h"

TCommStream::TCommStream(QObject* Owner) : QObject(Owner) {}

TCommStream::~TCommStream() = default;

TIncDataNotifyEvent TCommStream::GetOnIncData() const
{
  return FOnIncData;
}

void TCommStream::SetOnIncData(TIncDataNotifyEvent Handler)
{
  FOnIncData = std::move(Handler);
}

TEvent& TCommStream::GetIncDataEvent()
{
  return FIncDataEvent;
}

int TCommStream::WriteStringBytewise(TCommStream& Stream, const char* Text)
{
  if (!Text)
    return 0;
  int written = 0;
  // The count goes up only after Write accepts, since break skips the increment: for "abc" refused
  // at 'b' the result is 1.
  for (const char* p = Text; *p; ++p, ++written)
    if (!Stream.Write(static_cast<unsigned char>(*p)))
      break;
  return written;
}

int TCommStream::WriteStringBytewise(TCommStream& Stream, const QString& Text)
{
  int written = 0;
  // No code-page conversion: each UTF-16 unit is cut to its low byte.
  for (const QChar unit : Text) {
    // For example, U+20AC is sent as 0xAC.
    if (!Stream.Write(static_cast<unsigned char>(unit.unicode() & 0xFF)))
      break;
    ++written;
  }
  return written;
}

int TCommStream::WriteStringBytewise(TCommStream& Stream, const QByteArray& Text)
{
  return WriteDataBytewise(Stream, Text.constData(), static_cast<int>(Text.size()));
}

int TCommStream::WriteDataBytewise(TCommStream& Stream, const void* const Data, const int Count)
{
  // Null data or a count of zero or less calls Write not at all.
  if (!Data || Count <= 0)
    return 0;
  const auto* bytes = static_cast<const unsigned char*>(Data);
  int written = 0;
  // The first refusal ends the loop, so written is the number of bytes accepted before it.
  while (written < Count && Stream.Write(bytes[written]))
    ++written;
  return written;
}

TCommStreamPacketiser::TCommStreamPacketiser(QObject* Owner) : QObject(Owner) {}

TCommStreamPacketiser::~TCommStreamPacketiser() = default;

TIncPacketNotifyEvent TCommStreamPacketiser::GetOnIncPacket() const
{
  return FOnIncPacket;
}

void TCommStreamPacketiser::SetOnIncPacket(TIncPacketNotifyEvent Handler)
{
  FOnIncPacket = std::move(Handler);
}

TEvent& TCommStreamPacketiser::GetIncPacketEvent()
{
  return FIncPacketEvent;
}
