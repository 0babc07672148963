#include "SerialTransfer.h"

#include "Exceptions.h"
#include "WakeEvent.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

bool PollDeviceOrWake(int Fd, short Events, TWakeEvent& Wake, short& Revents, int TimeoutMs)
{
  pollfd fds[2] = {{Fd, Events, 0}, {Wake.Fd(), POLLIN, 0}};
  for (;;) {
    if (poll(fds, 2, TimeoutMs) >= 0)
      break;
    if (errno != EINTR)
      RaiseLastOSError();
  }
  Revents = fds[0].revents;
  return (fds[1].revents & POLLIN) && Wake.Take();
}

void ReadUntilStopped(int Fd, TWakeEvent& Wake, std::vector<unsigned char>& Block,
                      const std::function<bool()>& Stopped,
                      const std::function<void(const unsigned char* Data, size_t Count)>& Take,
                      int GatherMs)
{
  while (!Stopped()) {
    short revents = 0;
    if (PollDeviceOrWake(Fd, POLLIN, Wake, revents))
      continue; // the loop test sees the stop
    if (!(revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)))
      continue;
    size_t n;
    do {
      n = ReadFromTty(Fd, Block.data(), Block.size(), revents);
      revents = 0;
      Take(Block.data(), n);
    } while (n != 0 && !Stopped());
    // Only a hang-up or a stop ends the rest early (poll reports those without being asked).
    if (GatherMs > 0 && !Stopped())
      PollDeviceOrWake(Fd, 0, Wake, revents, GatherMs);
  }
}

bool IsHangUpError(int Error)
{
  return Error == EIO || Error == ENXIO || Error == ENODEV || Error == EPIPE;
}

size_t ReadFromTty(int Fd, void* Buffer, size_t Count, short Revents)
{
  if (Revents & POLLNVAL)
    throw EOSError(EBADF);
  const ssize_t n = read(Fd, Buffer, Count);
  if (n > 0)
    return static_cast<size_t>(n);
  if (n == 0)
    throw EOSError(EIO); // a tty in raw mode reads 0 bytes only after a hang-up
  if (errno != EAGAIN && errno != EINTR)
    RaiseLastOSError();
  if (Revents & (POLLHUP | POLLERR))
    throw EOSError(EIO);
  return 0;
}

size_t WriteToTty(int Fd, const unsigned char* Data, size_t Count, TWakeEvent& Wake,
                  const std::function<int()>& RoomWaitMs)
{
  size_t done = 0;
  while (done < Count) {
    const int waitMs = RoomWaitMs();
    if (waitMs == StopWriting)
      break;
    const ssize_t n = write(Fd, Data + done, Count - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0 && errno != EAGAIN)
      RaiseLastOSError();
    // The driver is full: sleep until it takes more or Wake is set.
    short revents = 0;
    const bool woken = PollDeviceOrWake(Fd, POLLOUT, Wake, revents, waitMs);
    if (revents & POLLNVAL)
      throw EOSError(EBADF);
    if ((revents & (POLLHUP | POLLERR)) && !(revents & POLLOUT))
      throw EOSError(EIO);
    if (!woken && revents == 0)
      break; // no room within the limit
  }
  return done;
}
