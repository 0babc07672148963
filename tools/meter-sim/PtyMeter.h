#pragma once
// The simulated meter on a pseudo-terminal: answers the wake-up command with the ready prompt,
// then one command per handshake, at the configured line speed. It holds the terminal's far end
// open itself, so a program may close and re-open the port between exchanges.
#include "MeterReplies.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <csignal>

class TPtyMeter {
public:
  TPtyMeter(const TDAMPRTEST& Data, const TSimOptions& Options);
  ~TPtyMeter();
  TPtyMeter(const TPtyMeter&) = delete;
  TPtyMeter& operator=(const TPtyMeter&) = delete;

  // Creates the pseudo-terminal; false with Error set when that fails.
  bool Open(QString& Error);
  QString DevicePath() const { return FDevicePath; }
  // Serves until Stop is set (from a signal handler) or the meter hangs up. Returns 0.
  int Run(const volatile std::sig_atomic_t& Stop);

private:
  enum TState { sIdle, sAwaitCommand, sReadingMask };
  void Received(const char* Bytes, int Count);
  void CommandLine(const QByteArray& Line);
  void Queue(const QByteArray& Reply, bool SelectedDownload);
  void DropOutput();
  // Writes what the line speed allows now; returns the milliseconds until more may go.
  int Send();
  void HangUp();
  void ReportStats();

  TMeterReplies FReplies;
  const TSimOptions& FOptions;
  int FMaster = -1;
  int FSlave = -1;
  QString FDevicePath;
  TState FState = sIdle;
  QByteArray FLine;
  QByteArray FMask;
  QByteArray FOut;
  qsizetype FOutPos = 0;
  bool FSelectedDownload = false;
  bool FTestList = false;
  bool FNoiseSent = false;
  bool FHungUp = false;
  std::chrono::steady_clock::time_point FReplyStart;
  std::chrono::steady_clock::time_point FLastWrite;
};
