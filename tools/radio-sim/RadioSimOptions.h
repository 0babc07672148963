#pragma once
// How the simulated dongle and its air behave, and which faults they inject. Every fault the
// program must report has its own setting; the defaults make a well-behaved dongle.
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A set of 1-based counts ("3", "1,4-6" or "1+4-6", "5-" for five onwards, "all").
class TSelection {
public:
  static bool Parse(const QString& Text, TSelection& Selection);
  bool Contains(qint64 Number) const;

private:
  // Inclusive ranges; Last -1 runs on for ever.
  QList<std::pair<qint64, qint64>> FRanges;
};

// Dongle attributes that the controller sets, by their identifier.
enum TDongleAttribute : quint8 {
  daChannel = 0x00,
  daDataSequence = 0x4C,
  daPanId = 0x50,
  daPromiscuous = 0x51,
};

// Spoiled copies of an indication, sent just before the real one.
enum TBadIndication {
  biPanId,       // the first PAN ID differs
  biSecondPanId, // the second PAN ID differs
  biAddressMode, // the source address is not extended
  biShort,       // the length byte claims more than is there
  biStatus,      // a non-zero byte where the controller expects 0
  biTruncated,   // fewer bytes than the fixed header
};

struct TRadioSimOptions {
  // The dongle's identity, as its identity reply carries it.
  QByteArray Identity = QByteArray::fromHex("0B400111");
  // The first N identity requests go unanswered; -1: all.
  qint64 IdentityUnanswered = 0;
  quint64 MacAddress = 0x0123456789ABCDEFull;
  // The command that carries the MAC address: DMCC or DGMC.
  QByteArray MacCommand = "DMCC";
  bool NoMacAddress = false;
  // Settings answered with a failing status, and settings not answered at all.
  QSet<quint8> Refused;
  quint8 RefuseStatus = 0xE8;
  QSet<quint8> Unanswered;
  bool NoLinkReply = false;

  // Data requests are counted from 1 over the simulator's life.
  TSelection ConfirmFail;
  quint8 ConfirmFailStatus = 0xE9;
  TSelection ConfirmNone;
  // Only a confirm with another handle.
  TSelection ConfirmWrongHandle;
  // ConfirmWrongCount confirms with other handles, then the right one.
  TSelection ConfirmWrongFirst;
  int ConfirmWrongCount = 1;
  int ConfirmDelayMs = 0;

  // A second dongle (another PC) on the same air, whose terminal this link names; its MAC
  // address is one more than the first's. Empty: one dongle.
  QString SecondDongleLink;

  // The air between the dongle and the units.
  quint32 Seed = 1;
  double LossPercent = 0;
  double DuplicatePercent = 0;
  int AirDelayMs = 0;
  // Units hear only this channel; -1: every channel.
  int AirChannel = -1;

  // Line faults: stray bytes and malformed packets before every reply, spoiled indications.
  bool Garbage = false;
  QList<TBadIndication> BadIndications;
  bool BlankEnd = false;
  bool LowerCaseHex = false;

  // A line on stdout per message and per frame; counts on stderr at the end.
  bool Log = false;
  bool Stats = false;
};

// The station address of a unit: manufacturer, device type and serial number in one value.
quint64 StationAddress(quint16 Manufacturer, quint16 DeviceType, quint32 SerialNo);
// A number written in decimal, or in hexadecimal after "0x" (a leading zero is not octal).
bool ParseNumber(const QString& Text, quint64& Value);
// An address as 16 upper-case hexadecimal digits.
QString AddressText(quint64 Address);
// The address of the units this simulator plays: manufacturer 0, device type 3.
inline quint64 UnitAddress(quint32 SerialNo)
{
  return StationAddress(0, 3, SerialNo);
}
