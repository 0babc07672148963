/*
 * Plays the dongle's side of the serial protocol. Bytes from the program are framed and parsed,
 * and each valid message is counted and dispatched by command. Replies pass through Send, which
 * may put a garbage sample first, logs them, frames them in the configured style and hands them to
 * Output. Settings change the PAN ID, channel, promiscuous flag and data sequence that later data
 * requests and heard frames use. A data request becomes an air frame at once, while its confirm is
 * scheduled after the configured delay and may be dropped, failed or preceded by wrong handles
 * according to the selections. Frames from the air become indications only while the link is up
 * and, unless the dongle is promiscuous, only when addressed to this dongle on its PAN.
 */
#include "SimDongle.h"

#include <cstdio>

namespace {

// The fixed part of a data request: length, three option bytes, PAN ID, two address modes,
// source and destination address, destination PAN ID, handle.
constexpr int RequestHeader = 27;
// An indication carries the same fields and two more (link quality, sequence number).
constexpr int IndicationHeader = 28;
constexpr quint8 ExtendedAddressMode = 3;
constexpr quint8 StatusUnsupportedAttribute = 0xF4;
constexpr quint8 StatusInvalidParameter = 0xE8;
constexpr quint8 LinkQuality = 0xFF;

// Stray bytes and malformed packets that the program's layers must skip without effect: bytes
// outside a packet, a blank ending an empty packet, too short, a digit in the command, an odd
// digit count, a non-hexadecimal pair, a missing "=", and an unfinished packet that the next
// start byte abandons.
const QByteArray GarbageSamples[] = {
    QByteArrayLiteral("xy\r\n"),    QByteArrayLiteral("+ "),        QByteArrayLiteral("+MDA\r"),
    QByteArrayLiteral("+MD1C\r"),   QByteArrayLiteral("+MDAC=1\r"), QByteArrayLiteral("+MDAC=1G\r"),
    QByteArrayLiteral("+MDACX1\r"), QByteArrayLiteral("+MDAC=00"),
};

// One line of --log on standard output, flushed so a test reading it sees it at once.
void LogLine(const char* What, const QByteArray& Text)
{
  std::printf("%s %s\n", What, Text.constData());
  std::fflush(stdout);
}

} // namespace

TSimDongle::TSimDongle(const TRadioSimOptions& Options, quint64 MacAddress,
                       TSimScheduler& Scheduler, TSimAir& Air,
                       std::function<void(const QByteArray&)> Output)
    : FOptions(Options), FMacAddress(MacAddress), FScheduler(Scheduler), FAir(Air),
      FOutput(std::move(Output))
{
  // The receiver captures this, so the dongle must live as long as the air may deliver to it. The
  // air's channel for the dongle is set from FChannel, 11, not the air's default of 12.
  FAirIndex = FAir.AddDongle(FMacAddress, [this](const TAirFrame& Frame) { Heard(Frame); });
  FAir.SetDongleChannel(FAirIndex, FChannel);
}

void TSimDongle::Received(const char* Bytes, qsizetype Count)
{
  for (const QByteArray& packet : FFramer.Feed(Bytes, Count)) {
    TDongleMessage message;
    // A packet that fails to parse is counted and dropped without stopping the later packets in
    // the same bytes.
    if (!ParseMessage(packet, message)) {
      ++FStats.Rejected;
      if (FOptions.Log)
        LogLine("rejected", packet);
      continue;
    }
    ++FStats.Received;
    ++FStats.Commands[message.Command];
    if (FOptions.Log)
      LogLine("rx", MessageText(message));
    // Unknown commands are counted above and then get no reply.
    Handle(message);
  }
}

void TSimDongle::Handle(const TDongleMessage& Message)
{
  const QByteArray& command = Message.Command;
  if (command == "DVRR") {
    ++FIdentityRequests;
    // Example: IdentityUnanswered 2 leaves the first two requests silent and answers the third; -1
    // silences all of them.
    const bool silent =
        FOptions.IdentityUnanswered < 0 || FIdentityRequests <= FOptions.IdentityUnanswered;
    if (!silent)
      Send({"DVRC", FOptions.Identity});
  } else if (command == "DMCR" || command == "DGMR") {
    if (!FOptions.NoMacAddress) {
      QByteArray address;
      // Eight bytes, least significant first, under whichever command MacCommand names, whether
      // DMCR or DGMR asked.
      AppendLittleEndian(address, FMacAddress, 8);
      Send({FOptions.MacCommand, address});
    }
  } else if (command == "MSTR") {
    Setting(Message.Data);
  } else if (command == "DLDR") {
    // An empty DLDR counts as down.
    const bool up = !Message.Data.isEmpty() && Message.Data[0] != 0;
    const bool changed = up != FLinkUp;
    FLinkUp = up;
    if (!FOptions.NoLinkReply)
      Send({"DLDC", QByteArray(1, 0)});
    // The air is told only on a change, so a repeated DLDR with the same value keeps the air's
    // link count balanced.
    if (changed && up)
      FAir.LinkUp();
    else if (changed)
      FAir.LinkDown();
  } else if (command == "MDAR") {
    DataRequest(Message.Data);
  }
}

void TSimDongle::Setting(const QByteArray& Data)
{
  if (Data.isEmpty())
    return;
  const quint8 attribute = quint8(Data[0]);
  // An attribute listed here is neither applied nor answered.
  if (FOptions.Unanswered.contains(attribute))
    return;
  quint8 status = 0;
  const QByteArray value = Data.mid(1);
  // Refusal is checked before the value, so a refused setting leaves the dongle's state as it was.
  if (FOptions.Refused.contains(attribute)) {
    status = FOptions.RefuseStatus;
  } else if (attribute == daPanId && value.size() >= 2) {
    FPanId = quint16(LittleEndianAt(value, 0, 2));
  } else if (attribute == daChannel && value.size() >= 1 && quint8(value[0]) >= 11 &&
             quint8(value[0]) <= 26) {
    FChannel = quint8(value[0]);
    FAir.SetDongleChannel(FAirIndex, FChannel);
  } else if (attribute == daPromiscuous && value.size() >= 1) {
    FPromiscuous = value[0] != 0;
  } else if (attribute == daDataSequence && value.size() >= 1) {
    FDataSequence = quint8(value[0]);
  } else if (attribute == daPanId || attribute == daChannel || attribute == daPromiscuous ||
             attribute == daDataSequence) {
    status = StatusInvalidParameter;
  } else {
    status = StatusUnsupportedAttribute;
  }
  QByteArray reply;
  reply.append(char(status));
  reply.append(char(attribute));
  // The reply data is the status, then the attribute.
  Send({"MSTC", reply});
}

void TSimDongle::DataRequest(const QByteArray& Data)
{
  // Too short a request is not counted, so it does not shift the numbers that the confirm
  // selections match.
  if (Data.size() < RequestHeader)
    return; // no handle to confirm
  const qint64 number = ++FStats.DataRequests;
  // Offsets: 0 length, 6 and 7 address modes, 8 source, 16 destination, 24 destination PAN ID, 26
  // handle. The PAN ID at 4 is not used for the frame.
  const quint8 handle = quint8(Data[26]);
  const int length = quint8(Data[0]);
  // Example: length 5 needs at least 32 bytes. A shorter request puts nothing on the air but is
  // still confirmed, with 0xE8 unless a failure is selected.
  const bool wellFormed = Data.size() >= RequestHeader + length &&
                          quint8(Data[6]) == ExtendedAddressMode &&
                          quint8(Data[7]) == ExtendedAddressMode;
  if (wellFormed) {
    TAirFrame frame;
    frame.Channel = FChannel;
    frame.PanId = quint16(LittleEndianAt(Data, 24, 2));
    frame.Source = LittleEndianAt(Data, 8, 8);
    frame.Destination = LittleEndianAt(Data, 16, 8);
    // Increases only for frames sent, wrapping after 255.
    frame.Sequence = FDataSequence++;
    frame.Payload = Data.mid(RequestHeader, length);
    FAir.FromDongle(FAirIndex, frame);
  }
  // ConfirmNone is checked first and overrides the other selections.
  if (FOptions.ConfirmNone.Contains(number))
    return;
  quint8 status = wellFormed ? 0 : StatusInvalidParameter;
  if (FOptions.ConfirmFail.Contains(number))
    status = FOptions.ConfirmFailStatus;
  // Only the header is kept, as the confirm carries no payload.
  const QByteArray request = Data.left(RequestHeader);
  FScheduler.After(FOptions.ConfirmDelayMs, [this, request, status, handle, number] {
    // The wrong handles are handle+1 to handle+ConfirmWrongCount, each with status 0 and wrapping
    // at 256: handle 255 with count 2 gives 0 and 1 before 255.
    if (FOptions.ConfirmWrongFirst.Contains(number))
      for (int i = 1; i <= FOptions.ConfirmWrongCount; ++i)
        Confirm(request, 0, quint8(handle + i));
    // ConfirmWrongHandle replaces the real confirm, so the request's own handle goes unconfirmed.
    if (FOptions.ConfirmWrongHandle.Contains(number))
      Confirm(request, 0, quint8(handle + 1));
    else
      Confirm(request, status, handle);
  });
}

void TSimDongle::Confirm(const QByteArray& Request, quint8 Status, quint8 Handle)
{
  // The confirm repeats the request's header, with the status in place of the length.
  QByteArray data = Request;
  // Request holds all 27 header bytes, so offsets 0 and 26 exist.
  data[0] = char(Status);
  data[26] = char(Handle);
  ++FStats.Confirms;
  Send({"MDAC", data});
}

void TSimDongle::Heard(const TAirFrame& Frame)
{
  if (!FLinkUp)
    return;
  // Promiscuous mode skips both the address check and the PAN check.
  if (!FPromiscuous && (Frame.Destination != FMacAddress || Frame.PanId != FPanId))
    return;
  QByteArray data;
  // Offsets 0 to 25 match a request's header, then link quality at 26 and sequence at 27, then the
  // payload.
  data.append(char(Frame.Payload.size()));
  data.append(char(0));
  data.append(char(0));
  data.append(char(0));
  AppendLittleEndian(data, Frame.PanId, 2);
  data.append(char(ExtendedAddressMode));
  data.append(char(ExtendedAddressMode));
  AppendLittleEndian(data, Frame.Source, 8);
  AppendLittleEndian(data, Frame.Destination, 8);
  // Both PAN ID fields, at 4 and 24, carry the frame's PAN ID.
  AppendLittleEndian(data, Frame.PanId, 2);
  data.append(char(LinkQuality));
  data.append(char(Frame.Sequence));
  data += Frame.Payload;
  Indicate(data);
}

void TSimDongle::Indicate(const QByteArray& Data)
{
  // The spoiled copies go out in the listed order before the real one, and only the real one is
  // counted as an indication.
  for (const TBadIndication bad : FOptions.BadIndications) {
    QByteArray spoiled = Data;
    switch (bad) {
    case biPanId:
      spoiled[4] = char(spoiled[4] ^ 0x01);
      break;
    case biSecondPanId:
      // Byte 25 is the high byte of the second PAN ID, which is little-endian at 24.
      spoiled[25] = char(spoiled[25] ^ 0x80);
      break;
    case biAddressMode:
      spoiled[6] = char(2);
      break;
    case biShort:
      // The length then claims one more payload byte than follows.
      spoiled[0] = char(quint8(spoiled[0]) + 1);
      break;
    case biStatus:
      spoiled[1] = char(1);
      break;
    case biTruncated:
      // 27 bytes, one short of the fixed header.
      spoiled.truncate(IndicationHeader - 1);
      break;
    }
    Send({"MDAI", spoiled});
  }
  ++FStats.Indications;
  Send({"MDAI", Data});
}

void TSimDongle::Send(const TDongleMessage& Message)
{
  // Garbage goes before every message, including each spoiled indication and each confirm.
  if (FOptions.Garbage)
    SendGarbage();
  // Counts messages only, not garbage.
  ++FStats.Sent;
  if (FOptions.Log)
    LogLine("tx", MessageText(Message));
  FOutput(FramedMessage(Message, {FOptions.BlankEnd, FOptions.LowerCaseHex}));
}

void TSimDongle::SendGarbage()
{
  const int count = int(std::size(GarbageSamples));
  // The samples rotate: the ninth message gets the first sample again.
  FOutput(GarbageSamples[FGarbageTurn % count]);
  ++FGarbageTurn;
}
