#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// A program of ours run as a child: started with fork and exec, which ThreadSanitizer follows
// (a vfork-style spawn shares the parent's memory until exec and confuses it).
class TChildProcess {
public:
  TChildProcess(const QString& Program, const QStringList& Arguments);
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // The next line of standard output, empty after TimeoutMs or at its end.
  QString ReadLine(int TimeoutMs);
  void Signal(int Number);
  bool Running();
  // The exit status, or -1 when it did not end normally within TimeoutMs.
  int Wait(int TimeoutMs);
  // Everything written to standard error so far (after Wait: all of it).
  QString ErrorOutput();

private:
  void Drain(int Fd, QByteArray& Into, int TimeoutMs);
  int FPid = -1;
  int FOut = -1;
  int FErr = -1;
  int FStatus = -1;
  QByteArray FOutBytes;
  QByteArray FErrBytes;
};
