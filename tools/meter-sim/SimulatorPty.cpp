/*
 * Creates the pseudo-terminal pair, keeps the far end open in raw mode and makes the near end
 * non-blocking.
 */
#include "SimulatorPty.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

bool TSimulatorPty::Open(QString& Error)
{
  FMaster = posix_openpt(O_RDWR | O_NOCTTY);
  if (FMaster < 0 || grantpt(FMaster) != 0 || unlockpt(FMaster) != 0) {
    Error = QString::fromLocal8Bit(strerror(errno));
    return false;
  }
  FDevicePath = QString::fromLocal8Bit(ptsname(FMaster));
  FSlave = open(ptsname(FMaster), O_RDWR | O_NOCTTY);
  if (FSlave < 0) {
    Error = QString::fromLocal8Bit(strerror(errno));
    return false;
  }
  termios tio{};
  if (tcgetattr(FSlave, &tio) == 0) {
    // Raw mode stops the line discipline from echoing or translating bytes, so carriage returns
    // pass unchanged.
    cfmakeraw(&tio);
    tcsetattr(FSlave, TCSANOW, &tio);
  }
  fcntl(FMaster, F_SETFL, fcntl(FMaster, F_GETFL) | O_NONBLOCK);
  return true;
}

void TSimulatorPty::Close()
{
  if (FSlave >= 0)
    close(FSlave);
  if (FMaster >= 0)
    close(FMaster);
  // Resetting both to -1 makes a second Close do nothing.
  FSlave = FMaster = -1;
}
