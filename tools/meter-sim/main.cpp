// dampolog-meter-sim: plays the meter on a pseudo-terminal. Prints the terminal's device path on
// the first line of its output, then serves handshakes, test lists and selected downloads until
// it is stopped (or hangs up on purpose).
#include "MeterDataOptions.h"
#include "PtyMeter.h"
#include "QuietMessages.h"
#include "SimulatorMain.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

constexpr const char* Program = "dampolog-meter-sim";

} // namespace

int main(int argc, char** argv)
{
  InstallQuietMessageHandler();
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  SetUpSimulatorParser(Program, parser,
                       "A simulated Ardelo suspension meter on a pseudo-terminal.");
  QList<QCommandLineOption> options = MeterDataOptions();
  options << QCommandLineOption("link", "Also make a symbolic link at PATH to the terminal.",
                                "PATH")
          << QCommandLineOption("bytes-per-second",
                                "Line speed; 960 behaves like 9600 baud; 0 unthrottled.", "N", "0")
          << QCommandLineOption("uart-burst",
                                "Bytes sent together at a set line speed (1: a UART without a "
                                "FIFO).",
                                "N", "14")
          << QCommandLineOption("stats", "Report each reply's size and send rate on stderr.")
          << QCommandLineOption("log-commands", "Print every command received on standard output.");
  for (const QCommandLineOption& option : options)
    parser.addOption(option);
  // process exits on --help or on an unknown option.
  parser.process(app);

  TSimOptions sim;
  TDAMPRTEST data;
  QString failure;
  bool ok = false;
  // Checks run in order and stop at the first failure: line speed, then burst size, then the meter
  // data options, which set failure themselves, so a non-empty failure is the one test.
  sim.BytesPerSecond = parser.value("bytes-per-second").toLongLong(&ok);
  // A negative speed is refused; 0 means unthrottled.
  if (!ok || sim.BytesPerSecond < 0)
    failure = "--bytes-per-second needs a number";
  else if (sim.UartBurst = parser.value("uart-burst").toLongLong(&ok); !ok || sim.UartBurst < 1)
    failure = "--uart-burst needs a number of at least 1";
  else
    ReadMeterDataOptions(parser, sim, data, failure);
  if (!failure.isEmpty())
    SimulatorFail(Program, failure);
  sim.Stats = parser.isSet("stats");
  sim.LogCommands = parser.isSet("log-commands");

  // The meter keeps references to data and sim, which live until main returns.
  TPtyMeter meter(data, sim);
  // An empty --link value makes no link; nothing is needed at the end, hence the empty callback.
  ServeSimulator(Program, meter, parser.value("link"), [] {});
  return 0;
}
