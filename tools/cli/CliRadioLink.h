#pragma once
// What the radio commands that talk to a unit share: the stream-data comm stream on the dongle's
// layers, set from the radio options, and Ctrl+C for commands whose waits block the main thread.
#include "CliRadio.h"
#include "QuentaRFSDCommStream.h"

#include <atomic>
#include <functional>
#include <thread>

namespace cli {

// Data the unit did not acknowledge, after the stream's own retries.
inline const char* const NotAcknowledgedText = UnitNotAcknowledgedText;

// The dongle's layers on Device with the stream-data comm stream on top, for the unit SerialNo.
struct TRadioLink : TRadioUnitLink {
  TRadioLink(const QString& Device, const TRadioOptions& Options, quint32 SerialNo);
};

// Ctrl+C while it lives: OnInterrupt runs on a thread of its own (so it may only do what is safe
// from any thread: set flags, cancel a connect, post to the UI thread); a second Ctrl+C ends the
// program at once.
class TInterruptWatcher {
public:
  explicit TInterruptWatcher(std::function<void()> OnInterrupt);
  ~TInterruptWatcher();
  TInterruptWatcher(const TInterruptWatcher&) = delete;
  TInterruptWatcher& operator=(const TInterruptWatcher&) = delete;

  bool Interrupted() const { return FInterrupted.load(); }

private:
  std::function<void()> FOnInterrupt;
  std::atomic<bool> FInterrupted{false};
  std::thread FThread;
};

} // namespace cli
