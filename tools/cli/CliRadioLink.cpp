// dampolog-cli: the radio link to a unit, and Ctrl+C for the radio commands.
#include "CliRadioLink.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

int InterruptPipe[2] = {-1, -1};

void OnSigInt(int)
{
  const char byte = 'i';
  [[maybe_unused]] const ssize_t n = write(InterruptPipe[1], &byte, 1);
  std::signal(SIGINT, SIG_DFL);
}

} // namespace

TRadioLink::TRadioLink(const QString& Device, const TRadioOptions& Options, quint32 SerialNo)
{
  Dongle.Stream.SetPortName(Device);
  Link(SerialNo, LinkSettings(Options));
}

TInterruptWatcher::TInterruptWatcher(std::function<void()> OnInterrupt)
    : FOnInterrupt(std::move(OnInterrupt))
{
  if (pipe2(InterruptPipe, O_CLOEXEC) < 0)
    return;
  std::signal(SIGINT, OnSigInt);
  FThread = std::thread([this] {
    char byte = 0;
    while (read(InterruptPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    if (byte == 'i') {
      FInterrupted.store(true);
      FOnInterrupt();
    }
  });
}

TInterruptWatcher::~TInterruptWatcher()
{
  std::signal(SIGINT, SIG_DFL);
  if (FThread.joinable()) {
    const char byte = 'q';
    [[maybe_unused]] const ssize_t n = write(InterruptPipe[1], &byte, 1);
    FThread.join();
  }
  for (int& fd : InterruptPipe)
    if (fd >= 0) {
      close(fd);
      fd = -1;
    }
}

} // namespace cli
