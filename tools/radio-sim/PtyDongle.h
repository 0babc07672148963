#pragma once
// The simulated dongle on a pseudo-terminal, with its air and units, all on one thread. Like the
// simulated meter it holds the terminal's far end open itself, so a program may close and re-open
// the port.
#include "RadioSimOptions.h"
#include "SimAir.h"
#include "SimDongle.h"
#include "SimScheduler.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <csignal>

class TPtyDongle {
public:
  explicit TPtyDongle(const TRadioSimOptions& Options);
  ~TPtyDongle();
  TPtyDongle(const TPtyDongle&) = delete;
  TPtyDongle& operator=(const TPtyDongle&) = delete;

  // Creates the pseudo-terminal; false with Error set when that fails.
  bool Open(QString& Error);
  QString DevicePath() const { return FDevicePath; }
  TSimAir& Air() { return FAir; }
  // Serves until Stop is set. Returns 0.
  int Run(const volatile std::sig_atomic_t& Stop);
  // The same, for a simulator running on a thread of a test.
  int Run(const std::atomic<bool>& Stop);
  // The counts that --stats prints, one line each.
  QStringList StatsLines() const;

private:
  template <typename TStop> int Serve(const TStop& Stop);
  void Turn();

  const TRadioSimOptions& FOptions;
  TSimScheduler FScheduler;
  TSimAir FAir;
  TSimDongle FDongle;
  int FMaster = -1;
  int FSlave = -1;
  QString FDevicePath;
  QByteArray FOut;
};
