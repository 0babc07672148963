#pragma once
// The radio link as dampolog-cli builds it: the dongle's serial port, packetiser, messenger,
// controller and the stream-data comm stream, linked and set from the radio options; the radio
// sub-commands; Ctrl+C for commands whose waits block the main thread.
#include "CliCommand.h"
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "QuentaRFSDCommStream.h"
#include "SerialCommStream.h"

#include <QCommandLineParser>
#include <atomic>
#include <functional>
#include <thread>

namespace cli {

// Data the unit did not acknowledge, after the stream's own retries.
inline const char* const NotAcknowledgedText = "The unit did not acknowledge the data.";

// The whole stack, bottom layer first (so the top one goes first), linked through the properties.
struct TCliRadioLink {
  TCliRadioLink();

  TSerialCommStream Port;
  TMACDonglePacketiser Packetiser;
  TMACDongleMessenger Messenger;
  TMACDongleController Controller;
  TQuentaRFSDCommStream Stream;
};

// --pan-id, --channel, --timeout, --connect-timeout, --request-timeout, --retries,
// --disconnect-retries.
void AddRadioOptions(QCommandLineParser& Parser);
// Sets the components from the options and Dongle (a device path or COMn); false with Error for a
// value out of range. The CLI's own connect time-out default is 30 s (0: no limit).
bool ApplyRadioOptions(const QCommandLineParser& Parser, const QString& Dongle, TCliRadioLink& Link,
                       QString& Error);
// A unit's serial number: a whole decimal number of 32 bits.
bool ParseUnitSerial(const QString& Text, quint32& Serial);
// Prints the message of a radio failure and gives its status: a dongle port that cannot be
// opened 32, anything else 33.
int RadioFailure(const Exception& E);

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

// Sub-commands of "dampolog-cli radio"; each registers itself like a command.
struct TRadioRegistrar {
  explicit TRadioRegistrar(const TCommand& Subcommand);
};

} // namespace cli

#define DAMPOLOG_CLI_RADIO_SUBCOMMAND(Var, Name, Synopsis, Fn)                                     \
  static const cli::TCommand Var{Name, Synopsis, Fn};                                              \
  static const cli::TRadioRegistrar Var##Registrar{Var};
