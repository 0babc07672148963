/*
 * Runs a program with its standard output and error on two non-blocking pipes, read into the
 * object's own buffers. ReadLine hands out standard output a line at a time, while Wait and
 * ErrorOutput keep both pipes drained. Running reaps the child once and records its exit code in
 * FStatus (-2 after a signal), which Wait and the destructor rely on.
 */
#include "ChildProcess.h"

#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TChildProcess::TChildProcess(const QString& Program, const QStringList& Arguments)
{
  int out[2], err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    ADD_FAILURE() << "no pipes for " << Program.toStdString();
    return;
  }
  std::vector<QByteArray> args{Program.toLocal8Bit()};
  for (const QString& argument : Arguments)
    args.push_back(argument.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  FPid = fork();
  // In the child the pipes become its standard output and error; 127 is the exit status when exec
  // fails.
  if (FPid == 0) {
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    close(out[0]);
    close(err[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  FOut = out[0];
  FErr = err[0];
  // Non-blocking, so Drain's read loop ends once the pipe is empty instead of waiting for more.
  fcntl(FOut, F_SETFL, O_NONBLOCK);
  fcntl(FErr, F_SETFL, O_NONBLOCK);
}

TChildProcess::~TChildProcess()
{
  if (Running()) {
    Signal(SIGTERM);
    // SIGTERM first, and SIGKILL only if the child is still there after 3 s.
    if (Wait(3000) == -1 && Running()) {
      Signal(SIGKILL);
      Wait(3000);
    }
  }
  if (FOut >= 0)
    close(FOut);
  if (FErr >= 0)
    close(FErr);
}

void TChildProcess::Drain(int Fd, QByteArray& Into, int TimeoutMs)
{
  pollfd p{Fd, POLLIN, 0};
  // Waits up to TimeoutMs for anything to read, then takes all that is there.
  if (poll(&p, 1, TimeoutMs) <= 0)
    return;
  char buffer[4096];
  ssize_t n;
  while ((n = read(Fd, buffer, sizeof buffer)) > 0)
    Into.append(buffer, n);
}

QString TChildProcess::ReadLine(int TimeoutMs)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  // Polls in 50 ms slices; bytes after the newline stay buffered for the next call, and a last
  // line without a newline is never returned.
  while (!FOutBytes.contains('\n') && std::chrono::steady_clock::now() < deadline)
    Drain(FOut, FOutBytes, 50);
  const qsizetype end = FOutBytes.indexOf('\n');
  if (end < 0)
    return QString();
  const QString line = QString::fromLocal8Bit(FOutBytes.left(end));
  FOutBytes.remove(0, end + 1);
  return line;
}

void TChildProcess::Signal(int Number)
{
  if (FPid > 0)
    ::kill(FPid, Number);
}

bool TChildProcess::Running()
{
  if (FPid <= 0 || FStatus != -1)
    return false;
  int status = 0;
  if (waitpid(FPid, &status, WNOHANG) == FPid) {
    FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    return false;
  }
  return true;
}

int TChildProcess::Wait(int TimeoutMs)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    // Keep the pipes flowing, so a chatty child cannot block on a full one.
    Drain(FErr, FErrBytes, 0);
    Drain(FOut, FOutBytes, 0);
    usleep(10000);
  }
  Drain(FErr, FErrBytes, 0);
  return FStatus >= 0 ? FStatus : -1;
}

QString TChildProcess::ErrorOutput()
{
  Drain(FErr, FErrBytes, 0);
  return QString::fromLocal8Bit(FErrBytes);
}
