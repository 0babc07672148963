#pragma once
// The start-up and shut-down both simulator programs share: the terminal, its --link, the device
// path on the first line of the output, and serving until SIGINT or SIGTERM.
#include <QCommandLineParser>
#include <QFile>
#include <QString>
#include <csignal>
#include <cstdio>

// Names the application Program and gives Parser its description and --help.
void SetUpSimulatorParser(const char* Program, QCommandLineParser& Parser,
                          const QString& Description);
// Prints "Program: Text" on standard error and exits with status 1.
[[noreturn]] void SimulatorFail(const char* Program, const QString& Text);
// Routes SIGINT and SIGTERM to the returned flag and ignores SIGPIPE.
const volatile std::sig_atomic_t& InstallStopSignals();

// Opens Simulator's terminal, links it at Link (unless empty), prints its path and serves until
// stopped; AtEnd runs once serving ends, before the link goes.
template <typename TSimulator, typename TAtEnd>
void ServeSimulator(const char* Program, TSimulator& Simulator, const QString& Link, TAtEnd AtEnd)
{
  QString error;
  if (!Simulator.Open(error))
    SimulatorFail(Program, QStringLiteral("cannot create a pseudo-terminal: %1").arg(error));
  if (!Link.isEmpty()) {
    QFile::remove(Link);
    if (!QFile::link(Simulator.DevicePath(), Link))
      SimulatorFail(Program, QStringLiteral("cannot make the link %1").arg(Link));
  }
  std::printf("%s\n", qPrintable(Simulator.DevicePath()));
  std::fflush(stdout);
  Simulator.Run(InstallStopSignals());
  AtEnd();
  if (!Link.isEmpty())
    QFile::remove(Link);
}
