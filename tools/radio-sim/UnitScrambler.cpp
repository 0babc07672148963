/*
 * Scrambles stream bytes: each 16-bit seed yields two rotations, a key and an invert flag, and
 * each byte is chained to the previous coded byte, so both ends must handle the same bytes in the
 * same order. NextPacket steps the seed for each packet, but the chaining runs on across packets;
 * only Init restarts it.
 */
#include "UnitScrambler.h"

namespace {

quint8 RotateLeft(quint8 Value, int Count)
{
  Count &= 7;
  return quint8((Value << Count) | (Value >> ((8 - Count) & 7)));
}

quint8 RotateRight(quint8 Value, int Count)
{
  Count &= 7;
  return quint8((Value >> Count) | (Value << ((8 - Count) & 7)));
}

} // namespace

void TUnitScrambler::Init(quint16 Seed)
{
  FSeed = Seed;
  Derive();
  FPrevious = 0;
}

void TUnitScrambler::NextPacket()
{
  FSeed = quint16((FSeed + 1) * 3);
  Derive();
}

void TUnitScrambler::Derive()
{
  const quint32 s = FSeed;
  FRotateA = quint8(((s + 13) * (s + 23)) % 8);
  const quint8 low = quint8(((s >> 12) ^ (s >> 4)) & 0x0F);
  const quint8 high = quint8((s ^ (s >> 8)) & 0x0F);
  FKey = quint8(high << 4 | low);
  FRotateB = quint8((s * quint8(FKey + 5)) % 8);
  FInvert = ((s + 2) * (s + 3)) % 2 == 1;
}

quint8 TUnitScrambler::Scramble(quint8 Plain)
{
  const quint8 mixed = RotateLeft(Plain ^ FPrevious, FRotateA);
  quint8 coded = RotateRight(mixed ^ FKey, FRotateB);
  if (FInvert)
    coded = quint8(~coded);
  FPrevious = coded;
  return coded;
}

quint8 TUnitScrambler::Descramble(quint8 Coded)
{
  // Undoes Scramble's steps in reverse order: the inversion, rotation B, the key, rotation A, then
  // the chaining.
  const quint8 plain = FInvert ? quint8(~Coded) : Coded;
  const quint8 mixed = RotateLeft(plain, FRotateB);
  const quint8 result = RotateRight(mixed ^ FKey, FRotateA) ^ FPrevious;
  FPrevious = Coded;
  return result;
}
