// dampolog-meter-sim: plays the meter on a pseudo-terminal. Prints the terminal's device path on
// the first line of its output, then serves handshakes, test lists and selected downloads until
// it is stopped (or hangs up on purpose).
#include "MeterDataOptions.h"
#include "PtyMeter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t StopRequested = 0;

void OnSignal(int)
{
  StopRequested = 1;
}

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("dampolog-meter-sim");
  QCommandLineParser parser;
  parser.setApplicationDescription("A simulated Ardelo suspension meter on a pseudo-terminal.");
  parser.addHelpOption();
  QList<QCommandLineOption> options = MeterDataOptions();
  options << QCommandLineOption("link", "Also make a symbolic link at PATH to the terminal.",
                                "PATH")
          << QCommandLineOption("bytes-per-second",
                                "Line speed; 960 behaves like 9600 baud; 0 unthrottled.", "N", "0")
          << QCommandLineOption("stats", "Report each reply's size and send rate on stderr.")
          << QCommandLineOption("log-commands", "Print every command received on standard output.");
  for (const QCommandLineOption& option : options)
    parser.addOption(option);
  parser.process(app);

  TSimOptions sim;
  TDAMPRTEST data;
  QString failure;
  bool ok = false;
  sim.BytesPerSecond = parser.value("bytes-per-second").toLongLong(&ok);
  if (!ok || sim.BytesPerSecond < 0)
    failure = "--bytes-per-second needs a number";
  else
    ReadMeterDataOptions(parser, sim, data, failure);
  if (!failure.isEmpty()) {
    std::fprintf(stderr, "dampolog-meter-sim: %s\n", qPrintable(failure));
    return 1;
  }
  sim.Stats = parser.isSet("stats");
  sim.LogCommands = parser.isSet("log-commands");

  TPtyMeter meter(data, sim);
  QString error;
  if (!meter.Open(error)) {
    std::fprintf(stderr, "dampolog-meter-sim: cannot create a pseudo-terminal: %s\n",
                 qPrintable(error));
    return 1;
  }
  const QString link = parser.value("link");
  if (!link.isEmpty()) {
    QFile::remove(link);
    if (!QFile::link(meter.DevicePath(), link)) {
      std::fprintf(stderr, "dampolog-meter-sim: cannot make the link %s\n", qPrintable(link));
      return 1;
    }
  }
  std::printf("%s\n", qPrintable(meter.DevicePath()));
  std::fflush(stdout);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  const int result = meter.Run(StopRequested);
  if (!link.isEmpty())
    QFile::remove(link);
  return result;
}
