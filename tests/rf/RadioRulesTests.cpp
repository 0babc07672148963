// The radio layers' rules without threads or ports: framing, message text, data requests,
// indications and confirms, station addresses and the scrambler.
#include "FIFOQueue.h"
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "QuentaRFSDScrambler.h"
#include "RadioTestSupport.h"
#include "VelkorRFCP.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Feeds the wire to one framer byte by byte, so state carries between bytes, and collects each
// completed packet as text.
std::vector<QByteArray> Frame(const QByteArray& Wire)
{
  TMACDonglePacketFramer framer;
  std::vector<QByteArray> packets;
  TCommStreamPacket packet;
  for (const char byte : Wire)
    if (framer.Feed(static_cast<unsigned char>(byte), packet))
      packets.emplace_back(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
  return packets;
}

TEST(RadioFraming, EveryByteOfTheLineMeansWhatTheFramingSays)
{
  const struct {
    const char* Wire;
    std::vector<QByteArray> Packets;
  } cases[] = {
      {"A+AB\r", {"AB"}}, // a stray byte before the start is ignored
      {"+A B\r", {"A"}},  // a blank ends the packet; what follows is outside one
      {"+A+B\r", {"B"}},  // a second start drops what was gathered
      {"+\r", {""}},      // an empty packet
      {"+ ", {""}},       // ... also ended by a blank
      {"++\r", {""}},     //
      {"\r \rX", {}},     // ends and bytes outside a packet mean nothing
      {"+AB", {}},        // unfinished
      {"+A\r+B \r+C\r", {"A", "B", "C"}},
      {"+MDAI=00\rjunk\r+DVRR\r", {"MDAI=00", "DVRR"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Frame(c.Wire), c.Packets) << c.Wire;
  // The longest packet passes; one byte more is noise, dropped up to the next start.
  const QByteArray longest(int(MACDonglePacketMaxLength), 'A');
  EXPECT_EQ(Frame("+" + longest + "\r"), std::vector<QByteArray>{longest});
  EXPECT_EQ(Frame("+" + longest + "A\r+B\r"), std::vector<QByteArray>{"B"});
}

TEST(RadioFraming, APacketThatNeverEndsIsDroppedAtItsCapAndTheNextOneFramed)
{
  // The framer's own cap, used to build wires just at and past the limit.
  const size_t cap = TMACDonglePacketFramer::MaxPacketSize;
  const struct {
    size_t Length;
    int Oversized;
  } cases[] = {{cap, 0}, {cap + 1, 1}, {cap * 50, 1}};
  for (const auto& c : cases) {
    TMACDonglePacketFramer framer;
    TCommStreamPacket packet;
    std::vector<size_t> lengths;
    // The wire ends with "+DVRC\r", a 4-byte packet that must be framed whatever came before.
    const QByteArray wire = "+" + QByteArray(qsizetype(c.Length), 'A') + "\r+DVRC\r";
    for (const char byte : wire)
      if (framer.Feed(static_cast<unsigned char>(byte), packet))
        lengths.push_back(packet.size());
    // An oversized packet yields no length at all; only the following DVRC packet is framed.
    const std::vector<size_t> expected =
        c.Oversized ? std::vector<size_t>{4} : std::vector<size_t>{c.Length, 4};
    EXPECT_EQ(lengths, expected) << c.Length;
    EXPECT_EQ(framer.Oversized(), c.Oversized) << c.Length;
  }
}

TEST(RadioMessages, PacketTextsDecodeOrAreRejected)
{
  const struct {
    const char* Text;
    bool Accepted;
    const char* Command;
    std::vector<unsigned char> Data;
  } cases[] = {
      {"MDAI", true, "MDAI", {}},
      {"MDAC=", true, "MDAC", {}},
      {"mdac=0a1B", true, "mdac", {0x0A, 0x1B}}, // either case
      {"MSTR=50AAE4", true, "MSTR", {0x50, 0xAA, 0xE4}},
      {"DvRc=ff00", true, "DvRc", {0xFF, 0x00}},
      {"MDA", false, "", {}},      // too short
      {"", false, "", {}},         //
      {"MD1C", false, "", {}},     // a digit in the command
      {"MDAC=1", false, "", {}},   // odd number of digits
      {"MDAC=123", false, "", {}}, //
      {"MDAC=1G", false, "", {}},  // not hex
      {"MDAC=0x", false, "", {}},  //
      {"MDAC=-1", false, "", {}},  //
      {"MDAC=+1", false, "", {}},  //
      {"MDACX1", false, "", {}},   // no "=" after the command
      {"MDACX", false, "", {}},    //
      {"MDAC01", false, "", {}},   // valid hex does not make up for it
      {"\xC4"
       "BCD",
       false,
       "",
       {}}, // only A-Z and a-z are letters
  };
  for (const auto& c : cases) {
    TMACDongleMessage message;
    const QByteArray text(c.Text);
    // Decoding keeps the command in the case it was received in, and "MDAC=" decodes with empty
    // data.
    EXPECT_EQ(TMACDongleMessenger::CommStreamPacketToMACDongleMessage(Bytes(text), message),
              c.Accepted)
        << c.Text;
    if (c.Accepted) {
      EXPECT_EQ(message.Command, QByteArray(c.Command)) << c.Text;
      EXPECT_EQ(message.Data, c.Data) << c.Text;
    }
  }
}

TEST(RadioMessages, MessagesEncodeAsUpperCaseHexAndDecodeBack)
{
  const struct {
    TMACDongleMessage Message;
    const char* Text;
  } cases[] = {
      {{"DVRR", {}}, "DVRR"},
      {{"MSTR", {0x00, 0x0C}}, "MSTR=000C"},
      {{"MSTR", {0x50, 0xAA, 0xE4}}, "MSTR=50AAE4"},
      {{"DLDR", {0x00}}, "DLDR=00"},
      {{"AB", {}}, "AB"}, // any command length is written as it is
      {{"MDARX", {0xab}}, "MDARX=AB"},
  };
  for (const auto& c : cases) {
    // The packet starts with junk to show that encoding replaces its contents rather than
    // appending to them.
    TCommStreamPacket packet{'j', 'u', 'n', 'k'};
    TMACDongleMessenger::MACDongleMessageToCommStreamPacket(c.Message, packet);
    EXPECT_EQ(packet, Bytes(c.Text)) << c.Text;
  }

  // A fixed seed keeps the data repeatable; payload lengths run from 0 to 199 bytes, and the
  // mixed-case command must survive the round trip.
  std::mt19937 random(7);
  for (int n = 0; n < 200; ++n) {
    TMACDongleMessage sent{"MdaI", {}};
    for (int i = 0; i < n; ++i)
      sent.Data.push_back(static_cast<unsigned char>(random()));
    TCommStreamPacket packet;
    TMACDongleMessenger::MACDongleMessageToCommStreamPacket(sent, packet);
    TMACDongleMessage received;
    ASSERT_TRUE(TMACDongleMessenger::CommStreamPacketToMACDongleMessage(packet, received));
    EXPECT_EQ(received, sent);
  }
}

// An indication as the dongle sends it: length, status, two bytes, PAN, address modes, source,
// destination, PAN again, two bytes, payload.
std::vector<unsigned char> Indication(const std::vector<unsigned char>& Payload)
{
  // Byte 0 is the payload length and byte 1 the status; bytes 4 and 5 are the PAN 0xE4AA, low byte
  // first.
  std::vector<unsigned char> data{
      static_cast<unsigned char>(Payload.size()), 0, 0, 0, 0xAA, 0xE4, 3, 3};
  // Written low byte first, so the source reads back as 0x0102030405060708.
  for (unsigned char b : {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}) // source
    data.push_back(b);
  for (int i = 0; i < 8; ++i) // destination: not looked at
    data.push_back(0x99);
  // The header ends here at 8 + 8 + 8 + 4 = 28 bytes, so the payload starts at index 28.
  data.insert(data.end(), {0xAA, 0xE4, 0xFF, 0x11});
  data.insert(data.end(), Payload.begin(), Payload.end());
  return data;
}

TEST(RadioController, IndicationsForOurPanBecomeRFPacketsAndOthersAreDropped)
{
  const std::vector<unsigned char> payload{9, 4, 0, 'h', 'i'};
  // Returns a fresh indication with one change applied, leaving the shared payload untouched.
  const auto spoil = [&](auto Change) {
    auto data = Indication(payload);
    Change(data);
    return data;
  };
  const struct {
    const char* What;
    QByteArray Command;
    std::vector<unsigned char> Data;
    bool Kept;
  } cases[] = {
      {"as sent", "MDAI", Indication(payload), true},
      {"empty payload", "MDAI", Indication({}), true},
      {"trailing bytes", "MDAI", spoil([](auto& d) { d.push_back(0x55); }), true},
      {"another PAN", "MDAI", spoil([](auto& d) { d[4] = 0xAB; }), false},
      {"another PAN later", "MDAI", spoil([](auto& d) { d[25] = 0x00; }), false},
      {"short source address", "MDAI", spoil([](auto& d) { d[6] = 2; }), false},
      {"length beyond the bytes", "MDAI", spoil([](auto& d) { d[0] += 1; }), false},
      {"failed status", "MDAI", spoil([](auto& d) { d[1] = 1; }), false},
      {"27 bytes", "MDAI", spoil([](auto& d) { d.resize(27); }), false},
      {"a confirm", "MDAC", Indication(payload), false},
  };
  for (const auto& c : cases) {
    // The PAN is passed as 0xE4AA, matching the AA E4 bytes on the wire.
    const auto packet = TMACDongleController::DataIndicationToRFPacket({c.Command, c.Data}, 0xE4AA);
    ASSERT_EQ(packet.has_value(), c.Kept) << c.What;
    if (c.Kept) {
      EXPECT_EQ(packet->Address, 0x0102030405060708u) << c.What;
      // The payload is taken from index 28 for the length in byte 0, so trailing bytes are left
      // out.
      EXPECT_EQ(packet->Data,
                std::vector<unsigned char>(c.Data.begin() + 28, c.Data.begin() + 28 + c.Data[0]))
          << c.What;
    }
  }
}

TEST(RadioController, ADataRequestCarriesTheFrameAsTheDongleReadsIt)
{
  // The same address as FormAddress(0, 3, 1234): device type 3 above serial number 1234.
  TMACDongleRFPacket packet{0x0000000300000000u | 1234, {0xDE, 0xAD}};
  const TMACDongleMessage request =
      TMACDongleController::BuildDataRequest(0xE4AA, 0x0123456789ABCDEFu, packet, 0x7F);
  EXPECT_EQ(request.Command, "MDAR");
  // After the leading bytes: the PAN low byte first, the second argument and the packet address
  // each low byte first, the PAN again, the last argument 0x7F, then the payload.
  EXPECT_EQ(Hex(request.Data), "02000100AAE40303"
                               "EFCDAB8967452301"
                               "D204000003000000"
                               "AAE47F"
                               "DEAD");
  packet.Data.assign(80, 0x33);
  // 27 header bytes plus the 80-byte payload give 107.
  EXPECT_EQ(TMACDongleController::BuildDataRequest(1, 2, packet, 3).Data.size(), 107u);
}

TEST(RadioController, OnlyASuccessfulConfirmOfThisHandleCounts)
{
  // A zero-filled confirm: status byte 0 reads as success, and the handle sits at index 26.
  std::vector<unsigned char> confirm(27, 0);
  // Copies the base confirm, resizes it, and sets one byte only if the index still fits.
  const auto with = [&](size_t Index, unsigned char Value, size_t Size = 27) {
    auto data = confirm;
    data.resize(Size);
    if (Index < Size)
      data[Index] = Value;
    return TMACDongleMessage{"MDAC", data};
  };
  const struct {
    TMACDongleMessage Confirm;
    bool Success;
  } cases[] = {
      {with(26, 0x42), true},      {with(26, 0x43), false}, // another handle
      {with(0, 0xE9), false},                               // failed
      {with(26, 0x42, 26), false},                          // too short for a handle
      {with(26, 0x42, 30), true},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(TMACDongleController::IsSuccessfulConfirm(cases[i].Confirm, 0x42), cases[i].Success)
        << i;
}

TEST(RadioQueues, ABoundedQueueDropsItsOldestEntries)
{
  TFIFOMACDongleMessageBuffer confirms;
  // Nine confirms with handles 1 to 9 pushed against the controller's confirm depth.
  for (unsigned char handle = 1; handle <= 9; ++handle)
    confirms.PushBounded({"MDAC", {handle}}, TMACDongleController::ConfirmQueueDepth);
  EXPECT_EQ(confirms.Count(), 8);
  TMACDongleMessage oldest;
  ASSERT_TRUE(confirms.Pop(oldest));
  // Handle 1 was dropped on the ninth push, so handle 2 is now the oldest.
  EXPECT_EQ(oldest.Data, std::vector<unsigned char>{2});
}

TEST(RadioAddresses, FormAddressPutsManufacturerTypeAndSerialInPlace)
{
  const QString manufacturerText = "TVelkorRFCP::TAddressScheme::FormAddress: Manufacturer must "
                                   "be an unsigned 16-bit integer.";
  const QString typeText = "TVelkorRFCP::TAddressScheme::FormAddress: DeviceType must be an "
                           "unsigned 16-bit integer.";
  const struct {
    int Manufacturer, DeviceType, SerialNo;
    uint64_t Address;
    QString Error;
  } cases[] = {
      {0, 3, 1234, 0x00000003000004D2u, {}},
      {0, 3, -1, 0x00000003FFFFFFFFu, {}},
      {65535, 65535, -1, ~uint64_t(0), {}},
      {0x1234, 0x5678, 0x09ABCDEF, 0x1234567809ABCDEFu, {}},
      {65536, 3, 1, 0, manufacturerText},
      {-1, 3, 1, 0, manufacturerText},
      {0, 65536, 1, 0, typeText},
      {0, -1, 1, 0, typeText},
      {65536, 65536, 1, 0, manufacturerText}, // the manufacturer is checked first
  };
  // A serial number of -1 keeps only its low 32 bits, 0xFFFFFFFF, as the second case shows.
  for (const auto& c : cases) {
    // Reset for each case, so a throwing call leaves 0, which is what error cases expect.
    uint64_t address = 0;
    const QString error = ThrownText([&] {
      address = TVelkorRFCP::TAddressScheme::FormAddress(c.Manufacturer, c.DeviceType, c.SerialNo);
    });
    EXPECT_EQ(error, c.Error) << c.Manufacturer << " " << c.DeviceType;
    EXPECT_EQ(address, c.Address) << c.Manufacturer << " " << c.DeviceType;
  }
  // On the air, low byte first: serial number, device type, manufacturer.
  std::vector<unsigned char> air;
  // The address goes out low byte first, so 0x00000003000004D2 becomes D2 04 00 00 03 00 00 00.
  TMACDongleController::ConvertUInt64ToMACAddressData(
      TVelkorRFCP::TAddressScheme::FormAddress(0, 3, 1234), air);
  EXPECT_EQ(Hex(air), "D204000003000000");
}

TEST(RadioScrambler, SeedsDeriveTheirRotationsKeyAndInversion)
{
  const struct {
    uint16_t Seed;
    uint8_t RotateA, Key, RotateB, Invert;
  } cases[] = {
      {0, 3, 0x00, 0, 0},
      {0x1234, 3, 0x62, 4, 0},
      {0xFFFF, 0, 0x00, 3, 0},
      {0x000F, 0, 0xF0, 3, 0},
  };
  for (const auto& c : cases) {
    TQuentaRFSDScrambler s;
    // Set beforehand to show that Init clears the chain byte.
    s.Previous = 0x77;
    s.Init(c.Seed);
    EXPECT_EQ(s.Seed, c.Seed);
    EXPECT_EQ(s.RotateA, c.RotateA) << c.Seed;
    EXPECT_EQ(s.Key, c.Key) << c.Seed;
    EXPECT_EQ(s.RotateB, c.RotateB) << c.Seed;
    EXPECT_EQ(s.Invert, c.Invert) << c.Seed;
    EXPECT_EQ(s.Previous, 0) << c.Seed;
  }
  TQuentaRFSDScrambler s;
  s.Init(65535);
  s.Previous = 0x5A;
  s.NextPacket();
  // The next seed is (seed + 1) * 3 in 16 bits: (0xFFFF + 1) * 3 = 0x30000, whose low 16 bits are
  // 0.
  EXPECT_EQ(s.Seed, 0);
  EXPECT_EQ(s.Previous, 0x5A); // the chain runs on across packets
  s.Init(0x1234);
  s.NextPacket();
  EXPECT_EQ(s.Seed, (0x1235 * 3) & 0xFFFF);
}

TEST(RadioScrambler, ScrambledBytesChainAndDescrambleBack)
{
  TQuentaRFSDScrambler sender;
  sender.Init(0x1234);
  // Worked by hand: rotl(01, 3) = 08; 08 ^ 62 = 6A; rotr(6A, 4) = A6; then chained on A6.
  EXPECT_EQ(sender.Scramble(0x01), 0xA6);
  // The same plain byte scrambles differently once the chain holds A6.
  EXPECT_EQ(sender.Scramble(0x01), 0xF5);

  std::mt19937 random(11);
  for (const uint16_t seed : {0, 1, 0x1234, 0x8000, 0xFFFF}) {
    TQuentaRFSDScrambler scrambler, descrambler;
    scrambler.Init(seed);
    descrambler.Init(seed);
    for (int packet = 0; packet < 20; ++packet) {
      // 77 bytes per packet over 20 packets; both sides call NextPacket at the same point, which
      // descrambling relies on.
      for (int i = 0; i < 77; ++i) {
        const auto plain = static_cast<unsigned char>(random());
        ASSERT_EQ(descrambler.Descramble(scrambler.Scramble(plain)), plain) << seed;
      }
      scrambler.NextPacket();
      descrambler.NextPacket();
    }
    // A copy carries the whole state: it scrambles on exactly as the original would.
    TQuentaRFSDScrambler copy = scrambler;
    EXPECT_EQ(copy.Scramble(0x42), scrambler.Scramble(0x42));
  }
}

} // namespace
