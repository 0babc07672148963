// The stream-data rules on arbitrary packets from arbitrary senders, in every link state: a link
// that starts connected or not, to any peer, at any sequence, with or without bytes waiting to go,
// and then follows the rules' own decisions as the processor does. Checks that only the peer can
// deliver, disconnect or acknowledge, that nobody else takes over a connected link, that every
// reply is a packet of the protocol that fits one radio payload, that the requester's readings of
// an answer agree with each other, and that descrambling a payload scrambles back to it.
//
// Input: flags (bit 0 connected, bit 1 bytes waiting), the receive sequence, the peer's eight
// address bytes, then packets: a byte whose bit 0 says "from the peer" (else eight address bytes
// follow) and bit 1 flips "bytes waiting", a length byte, and the packet's bytes.
#include "FuzzCheck.h"
#include "QuentaRFSDRules.h"
#include "QuentaRFSDScrambler.h"

#include <cstdint>

using namespace QuentaRFSD;

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_stream_data", What);
}

class TInput {
public:
  TInput(const uint8_t* Data, size_t Size) : FData(Data), FEnd(Data + Size) {}
  bool AtEnd() const { return FData == FEnd; }
  uint8_t Byte() { return FData == FEnd ? 0 : *FData++; }
  uint64_t Address()
  {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
      value |= uint64_t(Byte()) << (8 * i);
    return value;
  }
  TPacket Packet(size_t Length)
  {
    TPacket packet;
    while (packet.size() < Length && FData != FEnd)
      packet.push_back(*FData++);
    return packet;
  }

private:
  const uint8_t* FData;
  const uint8_t* FEnd;
};

// The requester's readings of the same packet.
void CheckAnswerReadings(const TPacket& Packet)
{
  QString denial;
  const TConnectAnswer answer = ParseConnectAnswer(Packet, denial);
  // A response kept for a waiting connect is read as its answer, never dropped there.
  if (IsUsableResponse(Packet) && Packet[2] == rsConnect && answer == TConnectAnswer::None)
    Fail("a usable connect response that is no answer");
  if ((answer == TConnectAnswer::Denied) == denial.isEmpty())
    Fail("a denial without its text, or a text without a denial");
  if (EndsDisconnectHandshake(Packet) && !IsUsableResponse(Packet))
    Fail("a disconnect answer that is no usable response");
}

void CheckDecision(const TLinkView& Link, quint64 Sender, const TPacket& Packet, const TDispatch& D)
{
  const bool fromPeer = Link.Connected && Sender == Link.Peer;
  const bool type = IsProtocolPacket(Packet);
  if (!D.Reply.empty() &&
      (!IsProtocolPacket(D.Reply) || D.Reply.size() > size_t(MaxStreamDataPayload) + 3))
    Fail("a reply that is no protocol packet or does not fit one payload");
  switch (D.Action) {
  case TDispatchAction::Ignore:
    if (!D.Reply.empty())
      Fail("an ignored packet was answered");
    break;
  case TDispatchAction::ReplyOnly:
    if (D.Reply.empty())
      Fail("an answer without a reply");
    break;
  case TDispatchAction::AcceptConnection:
    if (!type || Packet[1] != ptStreamDataRequest || Packet.size() < 7 ||
        (Link.Connected && !fromPeer))
      Fail("a connection accepted from a packet that does not ask, or over another peer");
    break;
  case TDispatchAction::RefuseDisconnectPending:
  case TDispatchAction::AcceptDisconnect:
  case TDispatchAction::QueueAcknowledgement:
    if (!fromPeer)
      Fail("a disconnect or acknowledgement taken from someone not connected");
    break;
  case TDispatchAction::QueueResponse:
    if (!IsUsableResponse(Packet))
      Fail("a response queued that a request cannot use");
    break;
  case TDispatchAction::Deliver:
    if (!fromPeer || Packet.size() < 3 || Packet[1] != ptStreamData ||
        Packet[2] != Link.ReceiveSequence)
      Fail("a payload delivered from outside the connection or out of sequence");
    break;
  }
}

void CheckScrambler(const TQuentaRFSDScrambler& Receiver, const TPacket& Packet)
{
  TQuentaRFSDScrambler descrambler = Receiver;
  TQuentaRFSDScrambler scrambler = Receiver;
  for (size_t i = 3; i < Packet.size(); ++i)
    if (scrambler.Scramble(descrambler.Descramble(Packet[i])) != Packet[i])
      Fail("a descrambled payload does not scramble back to itself");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  TInput in(Data, Size);
  TLinkView link;
  const uint8_t flags = in.Byte();
  link.Connected = flags & 1;
  link.TransmitPending = flags & 2;
  link.ReceiveSequence = in.Byte();
  link.Peer = in.Address();
  TQuentaRFSDScrambler receiver;
  receiver.Init(static_cast<uint16_t>(link.Peer));
  while (!in.AtEnd()) {
    const uint8_t how = in.Byte();
    const quint64 sender = (how & 1) ? link.Peer : in.Address();
    if (how & 2)
      link.TransmitPending = !link.TransmitPending;
    const TPacket packet = in.Packet(in.Byte());
    CheckAnswerReadings(packet);
    const TDispatch d = Dispatch(link, sender, packet);
    CheckDecision(link, sender, packet, d);
    switch (d.Action) {
    case TDispatchAction::AcceptConnection:
      link.Connected = true;
      link.Peer = sender;
      link.ReceiveSequence = 0;
      link.TransmitPending = false;
      receiver.Init(d.ReceiveSeed);
      break;
    case TDispatchAction::AcceptDisconnect:
      link.Connected = false;
      break;
    case TDispatchAction::Deliver:
      CheckScrambler(receiver, packet);
      ++link.ReceiveSequence;
      receiver.NextPacket();
      break;
    default:
      break;
    }
  }
  return 0;
}
