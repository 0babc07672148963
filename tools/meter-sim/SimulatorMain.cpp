/*
 * Start-up helpers both simulators call: parser setup, a fatal exit, and signal handlers that only
 * set a sig_atomic_t flag which the serving loops poll.
 */
#include "SimulatorMain.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

volatile std::sig_atomic_t StopRequested = 0;

void OnSignal(int)
{
  StopRequested = 1;
}

} // namespace

void SetUpSimulatorParser(const char* Program, QCommandLineParser& Parser,
                          const QString& Description)
{
  QCoreApplication::setApplicationName(QString::fromLatin1(Program));
  Parser.setApplicationDescription(Description);
  Parser.addHelpOption();
}

void SimulatorFail(const char* Program, const QString& Text)
{
  std::fprintf(stderr, "%s: %s\n", Program, qPrintable(Text));
  std::exit(1);
}

const volatile std::sig_atomic_t& InstallStopSignals()
{
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  // Ignoring SIGPIPE turns a write to a closed peer into an error return.
  std::signal(SIGPIPE, SIG_IGN);
  return StopRequested;
}
