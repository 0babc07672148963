/*
 * Wraps a nonblocking eventfd counter. SetEvent adds one, Take reads the counter and zeroes it,
 * and Wait polls until a Take succeeds.
 */
#include "WakeEvent.h"

#include "Exceptions.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

TWakeEvent::TWakeEvent() : FFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
  if (FFd < 0)
    RaiseLastOSError();
}

TWakeEvent::~TWakeEvent()
{
  close(FFd);
}

void TWakeEvent::SetEvent()
{
  const uint64_t one = 1;
  // Only fails when the counter is near overflow, and then it is set anyway.
  while (write(FFd, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

bool TWakeEvent::Take()
{
  uint64_t count = 0;
  ssize_t n;
  while ((n = read(FFd, &count, sizeof count)) < 0 && errno == EINTR) {
  }
  // On an unset event the nonblocking read fails with EAGAIN, which gives false.
  return n == sizeof count && count > 0;
}

void TWakeEvent::Wait()
{
  pollfd p{FFd, POLLIN, 0};
  // Take is tried before poll, so an event that is already set returns without sleeping.
  while (!Take())
    if (poll(&p, 1, -1) < 0 && errno != EINTR)
      RaiseLastOSError();
}
