// dampolog-meter-sim: plays the meter on a pseudo-terminal. Prints the terminal's device path on
// the first line of its output, then serves handshakes, test lists and selected downloads until
// it is stopped (or hangs up on purpose).
#include "GeneratedTests.h"
#include "PtyMeter.h"
#include "QuietMessages.h"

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
  InstallQuietMessageHandler();
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("dampolog-meter-sim");
  QCommandLineParser parser;
  parser.setApplicationDescription("A simulated Ardelo suspension meter on a pseudo-terminal.");
  parser.addHelpOption();
  const QList<QCommandLineOption> options{
      {"file", "Serve the tests of this data file.", "X.dpr"},
      {"generate", "Serve N generated tests (default 5).", "N", "5"},
      {"link", "Also make a symbolic link at PATH to the terminal.", "PATH"},
      {"firmware", "Firmware version (below 3 has no test selection).", "VER", "3"},
      {"suffix", "Firmware version suffix (1 with 13 sends no extra fields).", "S", "10"},
      {"raw", "Send X, Y and Z with every sample."},
      {"bytes-per-second", "Line speed; 960 behaves like 9600 baud; 0 unthrottled.", "N", "0"},
      {"noise", "Spoil the first ready prompt with noise."},
      {"bad-value", "Send a bad value for this error code (0x223, 0x471, ...).", "CODE"},
      {"bad-text", "The bad value's text (default abc).", "TEXT", "abc"},
      {"long-line", "Start the test list with an over-long line."},
      {"stall", "Stop sending in the middle of the selected download, for good."},
      {"stall-after", "Where --stall stops: after N bytes (default 200).", "N", "200"},
      {"hangup-after", "Hang up after N bytes of the selected download.", "N"},
      {"hangup-in", "Where --hangup-after counts: download, list or mask.", "WHERE", "download"},
      {"stats", "Report each reply's size and send rate on stderr."},
      {"log-commands", "Print every command received on standard output."},
  };
  for (const QCommandLineOption& option : options)
    parser.addOption(option);
  parser.process(app);

  auto number = [&](const char* Name, qint64& Value) {
    bool ok = false;
    Value = parser.value(Name).toLongLong(&ok);
    if (!ok || Value < 0) {
      std::fprintf(stderr, "dampolog-meter-sim: --%s needs a number\n", Name);
      std::exit(1);
    }
  };

  TSimOptions sim;
  sim.Firmware = parser.value("firmware");
  sim.Suffix = parser.value("suffix");
  sim.Raw = parser.isSet("raw");
  number("bytes-per-second", sim.BytesPerSecond);
  sim.Noise = parser.isSet("noise");
  sim.BadValue = parser.value("bad-value");
  sim.BadText = parser.value("bad-text");
  sim.LongLine = parser.isSet("long-line");
  if (parser.isSet("stall")) {
    sim.Stall = true;
    number("stall-after", sim.StallAfter);
  }
  if (parser.isSet("hangup-after"))
    number("hangup-after", sim.HangupAfter);
  sim.HangupIn = parser.value("hangup-in");
  if (!QStringList{"download", "list", "mask"}.contains(sim.HangupIn)) {
    std::fprintf(stderr, "dampolog-meter-sim: --hangup-in is download, list or mask\n");
    return 1;
  }
  sim.Stats = parser.isSet("stats");
  sim.LogCommands = parser.isSet("log-commands");

  TDAMPRTEST data;
  if (parser.isSet("file")) {
    const QString path = parser.value("file");
    TLoadStatus status = lsCannotOpen;
    try {
      status = data.LoadFromFile(path);
    } catch (const std::exception&) {
      status = lsInvalidData;
    }
    if (status != lsOK) {
      std::fprintf(stderr, "dampolog-meter-sim: %s\n", qPrintable(LoadStatusMessage(status, path)));
      return 1;
    }
  } else {
    qint64 count = 0;
    number("generate", count);
    GenerateTests(data, int(std::min<qint64>(count, 100000)));
  }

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
