#pragma once
// The dongle's side of the serial line: packets framed by "+" and a carriage return, each packet
// the text of one message, a four-letter command and, after "=", its data as hexadecimal digits.
// Written here from the line format alone, so that the program's own packet and message layers
// are tested against an independent reading of it.
#include <QByteArray>
#include <QList>

struct TDongleMessage {
  QByteArray Command;
  QByteArray Data;
  bool operator==(const TDongleMessage&) const = default;
};

// Splits received bytes into packets. "+" starts a packet (dropping one still open), a carriage
// return or a blank ends it, and bytes outside a packet are ignored.
class TDongleFramer {
public:
  // The packets completed by these bytes, in order.
  QList<QByteArray> Feed(const char* Bytes, qsizetype Count);

private:
  QByteArray FPacket;
  bool FInPacket = false;
};

// How a packet is ended and how the hexadecimal digits are written; the defaults are the
// dongle's own, the others exercise the receiver's tolerance.
struct TDongleStyle {
  bool BlankEnd = false;
  bool LowerCaseHex = false;
};

// The packet text of a message: the command, then "=" and two digits per byte when there is data.
QByteArray MessageText(const TDongleMessage& Message, bool LowerCaseHex = false);
// The message framed for the line.
QByteArray FramedMessage(const TDongleMessage& Message, const TDongleStyle& Style = {});
// Reads a packet text; false for anything that is not four letters optionally followed by "="
// and pairs of hexadecimal digits in either case.
bool ParseMessage(const QByteArray& Packet, TDongleMessage& Message);

// Little-endian helpers for the fields of the dongle's data blocks.
void AppendLittleEndian(QByteArray& Bytes, quint64 Value, int Size);
quint64 LittleEndianAt(const QByteArray& Bytes, qsizetype Offset, int Size);
