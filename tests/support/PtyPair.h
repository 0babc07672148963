#pragma once
// A pseudo-terminal for the serial stream to open: the stream takes the device side by path, the
// test plays the far end on the controller side.
#include <QByteArray>
#include <QString>
#include <termios.h>

class TPtyPair {
public:
  TPtyPair();
  ~TPtyPair();

  QString DevicePath() const { return FDevicePath; }
  // Writes all of Bytes from the far end, waiting while the tty is full.
  bool FarWrite(const QByteArray& Bytes, int TimeoutMs = 10000);
  // Reads from the far end until Count bytes came or TimeoutMs passed.
  QByteArray FarRead(int Count, int TimeoutMs = 10000);
  // What the far end can read right now, without waiting.
  QByteArray FarReadAvailable();
  // The line settings as the far end sees them.
  termios FarSettings() const;
  // The line speed in bit/s, also for rates without a standard code.
  unsigned FarSpeed() const;
  // Whether the device side is in exclusive mode (no further opens but a superuser's).
  bool DeviceIsExclusive() const;
  // The far end goes away: the device side hangs up.
  void CloseFar();

private:
  int FFar = -1;
  int FDeviceKeeper = -1; // keeps the device side alive between the stream's opens
  QString FDevicePath;
};

// Size bytes that repeat only after a long run, so a lost, doubled or reordered block shows.
QByteArray Pattern(int Size);
