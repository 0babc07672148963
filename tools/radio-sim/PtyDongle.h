#pragma once
// The simulated dongle on a pseudo-terminal, with its air and units, all on one thread.
#include "RadioSimOptions.h"
#include "SimAir.h"
#include "SimDongle.h"
#include "SimScheduler.h"
#include "SimulatorPty.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <csignal>

class TPtyDongle {
public:
  explicit TPtyDongle(const TRadioSimOptions& Options);
  TPtyDongle(const TPtyDongle&) = delete;
  TPtyDongle& operator=(const TPtyDongle&) = delete;

  // Creates the pseudo-terminal; false with Error set when that fails.
  bool Open(QString& Error);
  QString DevicePath() const { return FPty.DevicePath(); }
  TSimAir& Air() { return FAir; }
  // Serves until Stop is set.
  void Run(const volatile std::sig_atomic_t& Stop);
  // The same, for a simulator running on a thread of a test.
  void Run(const std::atomic<bool>& Stop);
  // The counts that --stats prints, one line each.
  QStringList StatsLines() const;

private:
  template <typename TStop> void Serve(const TStop& Stop);
  void Turn();

  TSimScheduler FScheduler;
  TSimAir FAir;
  TSimDongle FDongle;
  TSimulatorPty FPty;
  QByteArray FOut;
};
