#pragma once
// What the benchmarks against a simulator share: the simulator run as a child program that names
// its pseudo-terminal on its first line, and the process's CPU time.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

class TSimProcess {
public:
  TSimProcess(const char* Program, const QStringList& Arguments)
  {
    FProcess.start(QString::fromLocal8Bit(Program), Arguments);
    FProcess.waitForStarted();
    while (!FProcess.canReadLine() && FProcess.waitForReadyRead(5000)) {
    }
    Path = QString::fromLocal8Bit(FProcess.readLine()).trimmed();
  }
  ~TSimProcess()
  {
    FProcess.terminate();
    FProcess.waitForFinished(3000);
  }
  QString Path; // the pseudo-terminal's device

private:
  QProcess FProcess;
};

// This process's CPU time, all threads, in seconds.
inline double ProcessCpuSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
