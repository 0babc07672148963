#pragma once
// The stream-data protocol's rules without threads or radio: the packets each side sends, how an
// answer or acknowledgement is recognised, the sequence-number rules, and what the dispatch loop
// does with each packet that arrives. The processor applies these decisions under its locks.
#include <QString>
#include <QtGlobal>
#include <vector>

namespace QuentaRFSD {

using TPacket = std::vector<unsigned char>;

inline constexpr unsigned char ProtocolByte = 9;
// Every packet rides in one RF payload of 80 bytes: 3 header bytes leave 77 for data.
inline constexpr int MaxStreamDataPayload = 77;

enum TPacketType : unsigned char {
  ptConnectionRequest = 0,
  ptConnectionResponse = 1,
  ptStreamDataRequest = 2,
  ptStreamDataResponse = 3,
  ptStreamData = 4,
  ptStreamDataAcknowledgement = 5,
};

enum TRequestSub : unsigned char { rsConnect = 0, rsDisconnect = 1 };
enum TResponseStatus : unsigned char { rsAccepted = 0, rsDenied = 1 };
enum TDenialReason : unsigned char {
  drOtherDevice = 0,
  drBusy = 1,
  drTransmitPending = 2,
  drNotConnected = 3,
};
enum TAckStatus : unsigned char { asReceived = 0, asOutOfSequence = 1, asNotConnected = 2 };

TPacket ConnectionRequest();
// A seeds the requester's transmit scrambler, B its receive scrambler.
TPacket StreamDataConnectionRequest(quint16 A, quint16 B);
TPacket StreamDataDisconnectRequest();
TPacket StreamDataResponse(TRequestSub Sub, TResponseStatus Status);
TPacket StreamDataDenial(TRequestSub Sub, TDenialReason Reason);
// Denial of a connection because the unit is connected with Other (carried little-endian).
TPacket StreamDataDenialOtherDevice(quint64 Other);
// Header of a Stream Data packet; the scrambled payload follows.
TPacket StreamDataHeader(quint8 Sequence);
TPacket Acknowledgement(TAckStatus Status);
TPacket AcknowledgementReceived(quint8 Sequence);

// A packet of this protocol of a listed type (anything else is ignored on arrival).
bool IsProtocolPacket(const TPacket& Packet);
bool IsConnectionResponse(const TPacket& Packet);

// What a packet means to a waiting Stream Data Connection Request.
enum class TConnectAnswer { None, Accepted, Denied };
// Denied carries the denial text in DenialText; a denial without its reason byte is None.
TConnectAnswer ParseConnectAnswer(const TPacket& Packet, QString& DenialText);

// A Stream Data Response worth keeping for a waiting request.
bool IsUsableResponse(const TPacket& Packet);
// A response (from the peer) that ends our disconnect handshake: accepted, or "not connected".
bool EndsDisconnectHandshake(const TPacket& Packet);

// What an acknowledgement means to a flush waiting for Sequence.
// OutOfSequence refuses the packet too, but the unit is still connected with us: the same bytes
// may go again.
enum class TAckVerdict { Unrelated, Acknowledged, Refused, OutOfSequence };
TAckVerdict JudgeAcknowledgement(const TPacket& Packet, quint8 Sequence);

// What an arriving Stream Data packet with Received is, when Expected is next.
enum class TSequenceVerdict { Deliver, Repeat, OutOfSequence };
TSequenceVerdict JudgeSequence(quint8 Expected, quint8 Received);

// What the dispatch loop knows when a packet arrives.
struct TLinkView {
  bool Connected = false;
  quint64 Peer = 0;
  quint8 ReceiveSequence = 0;
  bool TransmitPending = false;
};

enum class TDispatchAction {
  Ignore,
  ReplyOnly,
  // Reset both directions with the seeds below, then reply.
  AcceptConnection,
  // Reply, then have the pending bytes flushed on the user-interface thread.
  RefuseDisconnectPending,
  // Drop the connection, reply, notify.
  AcceptDisconnect,
  QueueResponse,
  QueueAcknowledgement,
  // Descramble and deliver the payload from byte 3 on, advance, then reply.
  Deliver,
};

struct TDispatch {
  TDispatchAction Action = TDispatchAction::Ignore;
  TPacket Reply; // empty: nothing is sent
  quint16 ReceiveSeed = 0;
  quint16 TransmitSeed = 0;
};

TDispatch Dispatch(const TLinkView& Link, quint64 Sender, const TPacket& Packet);

} // namespace QuentaRFSD
