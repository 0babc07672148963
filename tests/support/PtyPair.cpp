/*
 * Opens a pseudo-terminal pair: the test drives the controller side through non-blocking reads and
 * writes that poll only until a deadline, while a descriptor kept open on the device side answers
 * for the line's settings, speed and exclusive mode.
 */
#include "PtyPair.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <unistd.h>

unsigned PtyOutputSpeed(int Fd); // PtySpeed.cpp

using TClock = std::chrono::steady_clock;

// Clamped to 0 once the deadline has passed, so the value can go straight to poll as its timeout.
static int MsLeft(TClock::time_point Deadline)
{
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

TPtyPair::TPtyPair()
{
  char name[128];
  if (openpty(&FFar, &FDeviceKeeper, name, nullptr, nullptr) < 0)
    throw std::runtime_error("openpty failed");
  // Non-blocking, so read and write return at once and only poll waits, bounded by the deadline.
  fcntl(FFar, F_SETFL, fcntl(FFar, F_GETFL) | O_NONBLOCK);
  FDevicePath = QString::fromLocal8Bit(name);
}

TPtyPair::~TPtyPair()
{
  CloseFar();
  close(FDeviceKeeper);
}

bool TPtyPair::FarWrite(const QByteArray& Bytes, int TimeoutMs)
{
  const auto deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs);
  qsizetype done = 0;
  while (done < Bytes.size()) {
    const ssize_t n = write(FFar, Bytes.constData() + done, Bytes.size() - done);
    if (n > 0) {
      done += n;
      continue;
    }
    pollfd p{FFar, POLLOUT, 0};
    // Once the deadline has passed, a write that cannot finish fails without waiting.
    if (MsLeft(deadline) == 0 || poll(&p, 1, MsLeft(deadline)) <= 0)
      return false;
  }
  return true;
}

QByteArray TPtyPair::FarRead(int Count, int TimeoutMs)
{
  const auto deadline = TClock::now() + std::chrono::milliseconds(TimeoutMs);
  QByteArray result;
  char buffer[65536];
  while (result.size() < Count) {
    const ssize_t n = read(FFar, buffer, sizeof buffer);
    if (n > 0) {
      // Each read takes up to 64 KiB whatever Count is, so the result can run past Count.
      result.append(buffer, n);
      continue;
    }
    pollfd p{FFar, POLLIN, 0};
    if (MsLeft(deadline) == 0 || poll(&p, 1, MsLeft(deadline)) <= 0)
      break;
  }
  return result;
}

QByteArray TPtyPair::FarReadAvailable()
{
  // A huge Count with no time: reads until the pty has nothing more, then stops at the first empty
  // read.
  return FarRead(1 << 30, 0);
}

termios TPtyPair::FarSettings() const
{
  termios t{};
  tcgetattr(FDeviceKeeper, &t);
  return t;
}

unsigned TPtyPair::FarSpeed() const
{
  return PtyOutputSpeed(FDeviceKeeper);
}

bool TPtyPair::DeviceIsExclusive() const
{
  int exclusive = 0;
  return ioctl(FDeviceKeeper, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

void TPtyPair::CloseFar()
{
  if (FFar >= 0)
    close(FFar);
  // Reset so that the destructor's later call closes nothing.
  FFar = -1;
}

QByteArray Pattern(int Size)
{
  QByteArray bytes(Size, '\0');
  for (int i = 0; i < Size; ++i)
    bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  return bytes;
}
