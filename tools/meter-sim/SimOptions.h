#pragma once
// How the simulated meter behaves: its firmware generation, its line speed and the faults it
// injects.
#include <QString>
#include <QtGlobal>

struct TSimOptions {
  QString Firmware = QStringLiteral("3");
  QString Suffix = QStringLiteral("10");
  // Every present wheel's samples carry X, Y and Z too, announced by the raw-data marker.
  bool Raw = false;
  // 0: as fast as the reader takes the bytes.
  qint64 BytesPerSecond = 0;
  // Bytes per burst at a set line speed: 14 as from a UART's receive FIFO, 1 as from one without.
  qint64 UartBurst = 14;
  // Noise bytes just before the first ready prompt, spoiling it.
  bool Noise = false;
  // An error code whose value is sent as BadText instead ("0x223", "0x471", ...).
  QString BadValue;
  QString BadText = QStringLiteral("abc");
  // The first line of the test list runs on past the reader's buffer.
  bool LongLine = false;
  // The selected download stops sending after StallAfter bytes (and never resumes).
  bool Stall = false;
  qint64 StallAfter = 200;
  // The meter goes away after this many bytes of the selected download; -1 never.
  qint64 HangupAfter = -1;
  // Where HangupAfter counts: "download" (the selected download's reply), "list" (the test
  // list's reply) or "mask" (the selection mask the program sends).
  QString HangupIn = QStringLiteral("download");
  // Breaks every selected download inside its BreakInTest-th test (1-based; 0 never), half-way
  // through it: "hangup" (the meter goes away), "stall" (it stops sending until the next
  // command) or "spoil" (one line there is spoiled with BadText).
  qint64 BreakInTest = 0;
  QString BreakKind = QStringLiteral("hangup");
  // A line on stderr after every reply: its size, duration and rate.
  bool Stats = false;
  // A line on stdout for every command understood, so a test can see what the program sent.
  bool LogCommands = false;
};
