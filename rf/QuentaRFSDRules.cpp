/*
 * Builds and reads the stream-data packets. Each packet starts with ProtocolByte and a type byte,
 * and multi-byte fields are little-endian. The Parse, Judge and IsUsable functions check sizes
 * before they index into a packet. Dispatch combines them with a TLinkView snapshot into one
 * decision, the action plus any reply, and it changes no state itself.
 */
#include "QuentaRFSDRules.h"

#include <QCoreApplication>

namespace QuentaRFSD {

namespace {

TPacket Header(TPacketType Type)
{
  return {ProtocolByte, Type};
}

void AppendAddress(TPacket& Packet, quint64 Address)
{
  // Writes the least significant byte first, for eight bytes in all.
  for (int i = 0; i < 8; ++i)
    Packet.push_back(static_cast<unsigned char>(Address >> (8 * i)));
}

bool HasType(const TPacket& Packet, TPacketType Type, size_t MinimumSize)
{
  // The size is tested first, so the indexing below never reads past a short packet.
  return Packet.size() >= MinimumSize && Packet[0] == ProtocolByte && Packet[1] == Type;
}

} // namespace

TPacket ConnectionRequest()
{
  return Header(ptConnectionRequest);
}

TPacket StreamDataConnectionRequest(quint16 A, quint16 B)
{
  return {ProtocolByte,
          ptStreamDataRequest,
          rsConnect,
          static_cast<unsigned char>(A),
          static_cast<unsigned char>(A >> 8),
          static_cast<unsigned char>(B),
          static_cast<unsigned char>(B >> 8)};
}

TPacket StreamDataDisconnectRequest()
{
  return {ProtocolByte, ptStreamDataRequest, rsDisconnect};
}

TPacket StreamDataResponse(TRequestSub Sub, TResponseStatus Status)
{
  return {ProtocolByte, ptStreamDataResponse, Sub, Status};
}

TPacket StreamDataDenial(TRequestSub Sub, TDenialReason Reason)
{
  return {ProtocolByte, ptStreamDataResponse, Sub, rsDenied, Reason};
}

TPacket StreamDataDenialOtherDevice(quint64 Other)
{
  TPacket packet = StreamDataDenial(rsConnect, drOtherDevice);
  AppendAddress(packet, Other);
  return packet;
}

TPacket StreamDataHeader(quint8 Sequence)
{
  return {ProtocolByte, ptStreamData, Sequence};
}

TPacket Acknowledgement(TAckStatus Status)
{
  return {ProtocolByte, ptStreamDataAcknowledgement, Status};
}

TPacket AcknowledgementReceived(quint8 Sequence)
{
  return {ProtocolByte, ptStreamDataAcknowledgement, asReceived, Sequence};
}

bool IsProtocolPacket(const TPacket& Packet)
{
  // This relies on the packet types being numbered 0 to 5 with acknowledgement last.
  return Packet.size() >= 2 && Packet[0] == ProtocolByte &&
         Packet[1] <= ptStreamDataAcknowledgement;
}

bool IsConnectionResponse(const TPacket& Packet)
{
  return HasType(Packet, ptConnectionResponse, 2);
}

TConnectAnswer ParseConnectAnswer(const TPacket& Packet, QString& DenialText)
{
  // A response with fewer than four bytes, or one that answers a disconnect, is None.
  if (!HasType(Packet, ptStreamDataResponse, 4) || Packet[2] != rsConnect)
    return TConnectAnswer::None;
  if (Packet[3] == rsAccepted)
    return TConnectAnswer::Accepted;
  // DenialText is written only when the result is Denied.
  if (Packet[3] != rsDenied || Packet.size() < 5)
    return TConnectAnswer::None;
  switch (Packet[4]) {
  case drOtherDevice:
    DenialText = QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Stream Data Connection Request Denied: The unit is already "
                                "connected with another device.");
    break;
  case drBusy:
    DenialText = QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Stream Data Connection Request Denied: The unit is currently "
                                "busy and cannot service the connection.");
    break;
  default:
    DenialText = QCoreApplication::translate(
        "TQuentaRFSDProcessor", "Stream Data Connection Request Denied: Unknown reason.");
    break;
  }
  return TConnectAnswer::Denied;
}

bool IsUsableResponse(const TPacket& Packet)
{
  // The sub byte must be connect (0) or disconnect (1).
  if (!HasType(Packet, ptStreamDataResponse, 4) || Packet[2] > rsDisconnect)
    return false;
  if (Packet[3] == rsAccepted)
    return true;
  if (Packet[3] != rsDenied || Packet.size() < 5)
    return false;
  const unsigned char reason = Packet[4];
  // Busy, transmit-pending and not-connected denials need 5 bytes. An other-device denial needs
  // 13: five plus the eight-byte address.
  return (reason >= drBusy && reason <= drNotConnected) ||
         (reason == drOtherDevice && Packet.size() >= 13);
}

bool EndsDisconnectHandshake(const TPacket& Packet)
{
  if (!IsUsableResponse(Packet) || Packet[2] != rsDisconnect)
    return false;
  // Packet[4] is read only for a denial, and IsUsableResponse has already ensured such a packet
  // has at least 5 bytes.
  return Packet[3] == rsAccepted || Packet[4] == drNotConnected;
}

TAckVerdict JudgeAcknowledgement(const TPacket& Packet, quint8 Sequence)
{
  if (Packet.size() < 3)
    return TAckVerdict::Unrelated;
  switch (Packet[2]) {
  case asReceived:
    return Packet.size() >= 4 && Packet[3] == Sequence ? TAckVerdict::Acknowledged
                                                       : TAckVerdict::Unrelated;
  case asNotConnected:
    return TAckVerdict::Refused;
  case asOutOfSequence:
    return TAckVerdict::OutOfSequence;
  default:
    return TAckVerdict::Unrelated;
  }
}

TSequenceVerdict JudgeSequence(quint8 Expected, quint8 Received)
{
  if (Received == Expected)
    return TSequenceVerdict::Deliver;
  // The subtraction wraps in 8 bits, so when Expected is 0 a received 255 is a Repeat.
  if (Received == static_cast<quint8>(Expected - 1))
    return TSequenceVerdict::Repeat;
  return TSequenceVerdict::OutOfSequence;
}

TDispatch Dispatch(const TLinkView& Link, quint64 Sender, const TPacket& Packet)
{
  TDispatch d;
  if (!IsProtocolPacket(Packet))
    return d;
  // While not connected, no sender counts as the peer.
  const bool fromPeer = Link.Connected && Sender == Link.Peer;
  switch (Packet[1]) {
  case ptStreamDataRequest:
    if (Packet.size() < 3)
      return d;
    if (Packet[2] == rsConnect) {
      // A connect request without both seeds is ignored and gets no reply.
      if (Packet.size() < 7)
        return d;
      d.Action = TDispatchAction::ReplyOnly;
      // When the unit is connected to someone else, that station's address goes back in the
      // denial. A connect from the current peer, or any connect while unconnected, is accepted and
      // resets the link.
      if (Link.Connected && !fromPeer) {
        d.Reply = StreamDataDenialOtherDevice(Link.Peer);
        return d;
      }
      // The requester's A seeds what we receive, its B what we send.
      d.Action = TDispatchAction::AcceptConnection;
      d.ReceiveSeed = static_cast<quint16>(Packet[3] | Packet[4] << 8);
      d.TransmitSeed = static_cast<quint16>(Packet[5] | Packet[6] << 8);
      d.Reply = StreamDataResponse(rsConnect, rsAccepted);
    } else if (Packet[2] == rsDisconnect) {
      // This also covers any disconnect request arriving while not connected.
      if (!fromPeer) {
        d.Action = TDispatchAction::ReplyOnly;
        d.Reply = StreamDataDenial(rsDisconnect, drNotConnected);
      } else if (Link.TransmitPending) {
        d.Action = TDispatchAction::RefuseDisconnectPending;
        d.Reply = StreamDataDenial(rsDisconnect, drTransmitPending);
      } else {
        d.Action = TDispatchAction::AcceptDisconnect;
        d.Reply = StreamDataResponse(rsDisconnect, rsAccepted);
      }
    }
    // A request with any other sub byte is ignored.
    return d;
  case ptStreamDataResponse:
    if (IsUsableResponse(Packet))
      d.Action = TDispatchAction::QueueResponse;
    return d;
  case ptStreamData:
    if (Packet.size() < 3)
      return d;
    d.Action = TDispatchAction::ReplyOnly;
    if (!fromPeer) {
      d.Reply = Acknowledgement(asNotConnected);
      return d;
    }
    switch (JudgeSequence(Link.ReceiveSequence, Packet[2])) {
    case TSequenceVerdict::Deliver:
      d.Action = TDispatchAction::Deliver;
      d.Reply = AcknowledgementReceived(Packet[2]);
      break;
    // The action stays ReplyOnly, so the payload is not delivered a second time.
    case TSequenceVerdict::Repeat:
      // Delivered before; our acknowledgement was lost.
      d.Reply = AcknowledgementReceived(Packet[2]);
      break;
    case TSequenceVerdict::OutOfSequence:
      d.Reply = Acknowledgement(asOutOfSequence);
      break;
    }
    return d;
  case ptStreamDataAcknowledgement:
    // Acknowledgements from anyone else are dropped silently.
    if (fromPeer && Packet.size() >= 3)
      d.Action = TDispatchAction::QueueAcknowledgement;
    return d;
  default:
    // Connection Requests are never answered here, and a Connection Response is only awaited.
    return d;
  }
}

} // namespace QuentaRFSD
