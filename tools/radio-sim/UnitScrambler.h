#pragma once
// The unit's own scrambler for stream-data payloads: seeded per connection, chained from byte to
// byte, advanced once per delivered packet. A plain value, so a packet can be scrambled on a copy
// that is kept only once the packet was acknowledged.
#include <QtGlobal>

class TUnitScrambler {
public:
  void Init(quint16 Seed);
  void NextPacket();
  quint8 Scramble(quint8 Plain);
  quint8 Descramble(quint8 Coded);

private:
  void Derive();

  quint16 FSeed = 0;
  quint8 FRotateA = 0;
  quint8 FKey = 0;
  quint8 FRotateB = 0;
  bool FInvert = false;
  quint8 FPrevious = 0;
};
