// The dongle's byte stream through the packet framer and every packet through the message
// decoder, as the packetiser's and messenger's readers do. Checks that a packet never holds a
// framing byte and stays within the longest message, that a decoded message writes back to the
// packet it came from (hex digits in upper case), and that a data indication's radio packet is
// no longer than its header says.
#include "FuzzCheck.h"
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_dongle_framing", What);
}

void CheckPacket(const TCommStreamPacket& Packet)
{
  if (Packet.size() > MACDonglePacketMaxLength)
    Fail("a packet longer than the longest message");
  for (const unsigned char byte : Packet)
    if (byte == MACDonglePacketStart || byte == MACDonglePacketEnd || byte == ' ')
      Fail("a packet holds a framing byte");
}

void CheckMessage(const TCommStreamPacket& Packet, const TMACDongleMessage& Message)
{
  if (Message.Command.size() != 4)
    Fail("a received message without its four-letter command");
  TCommStreamPacket written;
  TMACDongleMessenger::MACDongleMessageToCommStreamPacket(Message, written);
  // "=" with no digits after it is the same message as none.
  TCommStreamPacket expected = Packet;
  if (expected.size() == 5)
    expected.pop_back();
  std::transform(expected.begin() + 4, expected.end(), expected.begin() + 4,
                 [](unsigned char C) { return static_cast<unsigned char>(std::toupper(C)); });
  if (written != expected)
    Fail("a decoded message writes back to a different packet");
  TMACDongleMessage again;
  if (!TMACDongleMessenger::CommStreamPacketToMACDongleMessage(written, again) ||
      !(again == Message))
    Fail("a written message does not decode to itself");
}

// A data indication on the default network and on the one it names itself.
void CheckIndication(const TMACDongleMessage& Message)
{
  const auto& data = Message.Data;
  std::vector<uint16_t> networks{TMACDongleController::DefaultPANID};
  if (data.size() > 5)
    networks.push_back(static_cast<uint16_t>(data[4] | data[5] << 8));
  for (const uint16_t network : networks) {
    const auto packet = TMACDongleController::DataIndicationToRFPacket(Message, network);
    if (packet &&
        (data.empty() || packet->Data.size() != data[0] || packet->Data.size() > data.size()))
      Fail("a radio packet's length differs from its indication's");
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  TMACDonglePacketFramer framer;
  TCommStreamPacket packet;
  for (size_t i = 0; i < Size; ++i) {
    if (!framer.Feed(Data[i], packet))
      continue;
    CheckPacket(packet);
    TMACDongleMessage message;
    if (!TMACDongleMessenger::CommStreamPacketToMACDongleMessage(packet, message))
      continue;
    CheckMessage(packet, message);
    CheckIndication(message);
  }
  return 0;
}
