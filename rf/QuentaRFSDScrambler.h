#pragma once
// The payload scrambler of the stream-data link. Each side holds one for sending and one for
// receiving; both are seeded at connection time, chained from byte to byte through Previous and
// advanced once per delivered packet. A plain value: copying it copies its whole state, so a
// packet can be scrambled on a copy that is committed only once the packet is acknowledged.
#include <cstdint>

struct TQuentaRFSDScrambler {
  uint16_t Seed = 0;
  uint8_t RotateA = 0; // 0..7
  uint8_t Key = 0;
  uint8_t RotateB = 0; // 0..7
  uint8_t Invert = 0;  // 0 or 1
  uint8_t Previous = 0;

  // Seed := Seed; Previous := 0.
  void Init(uint16_t NewSeed);
  // The next packet's seed; Previous runs on across packets.
  void NextPacket();
  unsigned char Scramble(unsigned char Plain);
  // Inverts Scramble of a scrambler in the same state.
  unsigned char Descramble(unsigned char Scrambled);

private:
  void Derive();
};
