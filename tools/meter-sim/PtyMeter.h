#pragma once
// The simulated meter on a pseudo-terminal: its session's replies go out at the configured line
// speed, with the stall and hang-up faults.
#include "MeterSession.h"
#include "SimulatorPty.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <csignal>

class TPtyMeter : private TMeterSession::TOutput {
public:
  TPtyMeter(const TDAMPRTEST& Data, const TSimOptions& Options);
  ~TPtyMeter();
  TPtyMeter(const TPtyMeter&) = delete;
  TPtyMeter& operator=(const TPtyMeter&) = delete;

  // Creates the pseudo-terminal; false with Error set when that fails.
  bool Open(QString& Error);
  QString DevicePath() const { return FPty.DevicePath(); }
  // Serves until Stop is set (from a signal handler) or the meter hangs up.
  void Run(const volatile std::sig_atomic_t& Stop);

private:
  void Queue(const QByteArray& Reply, TMeterSession::TReply Kind) override;
  void DropOutput() override;
  // Writes what the line speed allows now; returns the milliseconds until more may go.
  int Send();
  void HangUp() override;
  void ReportStats();

  TMeterSession FSession;
  const TSimOptions& FOptions;
  TSimulatorPty FPty;
  QByteArray FOut;
  qsizetype FOutPos = 0;
  TMeterSession::TReply FReplyKind = TMeterSession::rOther;
  bool FHungUp = false;
  std::chrono::steady_clock::time_point FReplyStart;
  std::chrono::steady_clock::time_point FLastWrite;
};
