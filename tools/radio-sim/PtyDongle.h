#pragma once
// The simulated dongle on a pseudo-terminal, with its air and units, all on one thread; with a
// second dongle (another PC) on the same air, on a terminal of its own.
#include "RadioSimOptions.h"
#include "SimAir.h"
#include "SimDongle.h"
#include "SimScheduler.h"
#include "SimulatorPty.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <csignal>
#include <memory>
#include <vector>

class TPtyDongle {
public:
  explicit TPtyDongle(const TRadioSimOptions& Options);
  TPtyDongle(const TPtyDongle&) = delete;
  TPtyDongle& operator=(const TPtyDongle&) = delete;

  ~TPtyDongle();

  // Creates the pseudo-terminals (and the second one's link); false with Error set when that
  // fails.
  bool Open(QString& Error);
  // The first dongle's terminal.
  QString DevicePath() const { return FPorts.front()->Pty.DevicePath(); }
  TSimAir& Air() { return FAir; }
  // Serves until Stop is set.
  void Run(const volatile std::sig_atomic_t& Stop);
  // The same, for a simulator running on a thread of a test.
  void Run(const std::atomic<bool>& Stop);
  // The counts that --stats prints, one line each.
  QStringList StatsLines() const;

private:
  // One dongle with its terminal and the bytes it has still to write there.
  struct TPort {
    TPort(const TRadioSimOptions& Options, quint64 MacAddress, TSimScheduler& Scheduler,
          TSimAir& Air);
    TSimDongle Dongle;
    TSimulatorPty Pty;
    QByteArray Out;
  };

  template <typename TStop> void Serve(const TStop& Stop);
  void Turn();

  const TRadioSimOptions& FOptions;
  TSimScheduler FScheduler;
  TSimAir FAir;
  std::vector<std::unique_ptr<TPort>> FPorts;
};
