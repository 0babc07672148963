#include "MeterTestSupport.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

void TRecordingView::SetLabel(TMeterLabel Label, const QString& Text)
{
  if (Label == TMeterLabel::Percent)
    PercentCaptions << Text;
  else if (Label == TMeterLabel::Downloading)
    Downloading = Text;
}

void TRecordingView::SetProgressPosition(int Position)
{
  if (Position < LastPosition)
    PositionWentBack = true;
  LastPosition = Position;
}

void TRecordingView::ProcessMessages()
{
  ++Pumps;
  QCoreApplication::processEvents();
  if (OnPump)
    OnPump(*this);
}

void TScriptStream::Disconnect()
{
  FConnected = false;
  ++FDisconnects;
}

bool TScriptStream::Read(unsigned char& Data)
{
  if (!FConnected || FInput.empty())
    return false;
  Data = static_cast<unsigned char>(FInput.front());
  FInput.pop_front();
  return true;
}

bool TScriptStream::Write(unsigned char Data)
{
  if (!FConnected)
    return false;
  FWritten.append(char(Data));
  for (auto it = FReplies.begin(); it != FReplies.end(); ++it) {
    if (FWritten.endsWith(it->first)) {
      FInput.insert(FInput.end(), it->second.begin(), it->second.end());
      GetIncDataEvent().SetEvent();
      FReplies.erase(it);
      break;
    }
  }
  return true;
}

int TScriptStream::ReadData(void* const Buffer, const int Count)
{
  int n = 0;
  auto* bytes = static_cast<unsigned char*>(Buffer);
  const int limit = ChunkLimit > 0 ? std::min(ChunkLimit, Count) : Count;
  while (n < limit && Read(bytes[n]))
    ++n;
  return n;
}

QByteArray Lines(const QStringList& Texts)
{
  QByteArray bytes;
  for (const QString& text : Texts)
    bytes += text.toLatin1() + '\r';
  return bytes;
}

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
  fcntl(FOut, F_SETFL, O_NONBLOCK);
  fcntl(FErr, F_SETFL, O_NONBLOCK);
}

TChildProcess::~TChildProcess()
{
  if (Running()) {
    Signal(SIGTERM);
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

TSimulatedMeter::TSimulatedMeter(const QStringList& Arguments)
    : FProcess(QStringLiteral(METER_SIM_PATH), Arguments)
{
  FDevicePath = FProcess.ReadLine(5000);
  if (FDevicePath.isEmpty())
    ADD_FAILURE() << "the simulated meter named no device: "
                  << FProcess.ErrorOutput().toStdString();
}
