/*
 * Scrambles and descrambles payload bytes. Derive turns the 16-bit Seed into two rotations, a key
 * and an invert flag, and NextPacket moves the seed on for each packet. Each byte is chained
 * through Previous, which always holds the last scrambled byte on both sides, so sender and
 * receiver stay in step only if they see the same bytes in the same order.
 */
#include "QuentaRFSDScrambler.h"

namespace {

uint8_t RotateLeft(uint8_t Value, unsigned Count)
{
  Count &= 7;
  // Masking the complementary shift makes a zero count return Value unchanged.
  return static_cast<uint8_t>((Value << Count) | (Value >> ((8 - Count) & 7)));
}

uint8_t RotateRight(uint8_t Value, unsigned Count)
{
  Count &= 7;
  return static_cast<uint8_t>((Value >> Count) | (Value << ((8 - Count) & 7)));
}

} // namespace

void TQuentaRFSDScrambler::Derive()
{
  // Products in 32 bits: the operands are at most 16 bits wide, and only the low bits matter.
  const uint32_t s = Seed;
  // For example, seed 0 gives RotateA 3, Key 0, RotateB 0 and Invert 0.
  RotateA = static_cast<uint8_t>(((s + 13) * (s + 23)) % 8);
  const unsigned low = ((s >> 12) ^ (s >> 4)) & 0x0F;
  const unsigned high = (s ^ (s >> 8)) & 0x0F;
  Key = static_cast<uint8_t>((high << 4) | low);
  RotateB = static_cast<uint8_t>((s * (Key + 5u)) % 8);
  Invert = static_cast<uint8_t>(((s + 2) * (s + 3)) % 2);
}

void TQuentaRFSDScrambler::Init(uint16_t NewSeed)
{
  Seed = NewSeed;
  Derive();
  Previous = 0;
}

void TQuentaRFSDScrambler::NextPacket()
{
  // The arithmetic wraps at 16 bits; seed 0 advances to 3, then 12.
  Seed = static_cast<uint16_t>((Seed + 1u) * 3u);
  Derive();
}

unsigned char TQuentaRFSDScrambler::Scramble(unsigned char Plain)
{
  const uint8_t y = RotateLeft(Plain ^ Previous, RotateA);
  uint8_t z = RotateRight(y ^ Key, RotateB);
  if (Invert)
    z = static_cast<uint8_t>(~z);
  Previous = z;
  return z;
}

unsigned char TQuentaRFSDScrambler::Descramble(unsigned char Scrambled)
{
  // Undoes each step of Scramble in reverse order: the inversion, RotateB, the key, RotateA, then
  // Previous.
  const uint8_t x = Invert ? static_cast<uint8_t>(~Scrambled) : Scrambled;
  const uint8_t y = RotateLeft(x, RotateB);
  const uint8_t z = RotateRight(y ^ Key, RotateA);
  const uint8_t result = z ^ Previous;
  // Storing the scrambled input keeps Previous equal to what the sender stored.
  Previous = Scrambled;
  return result;
}
