/*
 * Frames and parses the dongle's text messages. A packet starts at '+' and ends at a carriage
 * return or a space. It holds a four-letter command, optionally followed by '=' and an even number
 * of hex digits. Little-endian helpers pack and unpack integers for message data.
 */
#include "DongleWire.h"

namespace {

int HexDigit(char Byte)
{
  if (Byte >= '0' && Byte <= '9')
    return Byte - '0';
  if (Byte >= 'A' && Byte <= 'F')
    return Byte - 'A' + 10;
  if (Byte >= 'a' && Byte <= 'f')
    return Byte - 'a' + 10;
  return -1;
}

bool IsLetter(char Byte)
{
  return (Byte >= 'A' && Byte <= 'Z') || (Byte >= 'a' && Byte <= 'z');
}

} // namespace

// A partial packet is kept across calls; a '+' inside a packet restarts it, and bytes outside one
// are skipped.
QList<QByteArray> TDongleFramer::Feed(const char* Bytes, qsizetype Count)
{
  QList<QByteArray> packets;
  for (qsizetype i = 0; i < Count; ++i) {
    const char byte = Bytes[i];
    if (byte == '+') {
      FPacket.clear();
      FInPacket = true;
    } else if (!FInPacket) {
      continue;
    } else if (byte == '\r' || byte == ' ') {
      packets.append(FPacket);
      FPacket.clear();
      FInPacket = false;
    } else {
      FPacket.append(byte);
    }
  }
  return packets;
}

QByteArray MessageText(const TDongleMessage& Message, bool LowerCaseHex)
{
  QByteArray text = Message.Command;
  if (!Message.Data.isEmpty()) {
    const QByteArray hex = Message.Data.toHex();
    text += '=';
    text += LowerCaseHex ? hex : hex.toUpper();
  }
  return text;
}

QByteArray FramedMessage(const TDongleMessage& Message, const TDongleStyle& Style)
{
  return '+' + MessageText(Message, Style.LowerCaseHex) + (Style.BlankEnd ? ' ' : '\r');
}

bool ParseMessage(const QByteArray& Packet, TDongleMessage& Message)
{
  if (Packet.size() < 4)
    return false;
  for (int i = 0; i < 4; ++i)
    if (!IsLetter(Packet[i]))
      return false;
  Message.Command = Packet.left(4);
  Message.Data.clear();
  if (Packet.size() == 4)
    return true;
  // Example: "ABCD=0A1f" gives command ABCD and bytes 0x0A 0x1F; "ABCD=" gives no data, and an odd
  // digit count fails.
  if (Packet[4] != '=' || (Packet.size() - 5) % 2 != 0)
    return false;
  for (qsizetype i = 5; i < Packet.size(); i += 2) {
    const int high = HexDigit(Packet[i]);
    const int low = HexDigit(Packet[i + 1]);
    if (high < 0 || low < 0)
      return false;
    Message.Data.append(char(high * 16 + low));
  }
  return true;
}

void AppendLittleEndian(QByteArray& Bytes, quint64 Value, int Size)
{
  // Value 0x1234 with Size 2 gives 0x34 then 0x12; bytes above Size are dropped.
  for (int i = 0; i < Size; ++i)
    Bytes.append(char((Value >> (8 * i)) & 0xFF));
}

quint64 LittleEndianAt(const QByteArray& Bytes, qsizetype Offset, int Size)
{
  quint64 value = 0;
  // Bytes past the end of the array count as zero.
  for (int i = 0; i < Size && Offset + i < Bytes.size(); ++i)
    value |= quint64(quint8(Bytes[Offset + i])) << (8 * i);
  return value;
}
