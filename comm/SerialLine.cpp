#include "SerialLine.h"

#include "Exceptions.h"

// The kernel's own termios2 (arbitrary baud rates); it cannot share a unit with <termios.h>.
#include <asm/termbits.h>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

struct TStandardRate {
  quint32 Rate;
  tcflag_t Code;
};

constexpr TStandardRate StandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

tcflag_t SpeedCode(quint32 Rate)
{
  for (const TStandardRate& r : StandardRates)
    if (r.Rate == Rate)
      return r.Code;
  return BOTHER;
}

tcflag_t ParityFlags(TParityType Parity)
{
  switch (Parity) {
  case ptEven:
    return PARENB;
  case ptOdd:
    return PARENB | PARODD;
  case ptMark:
    return PARENB | CMSPAR | PARODD;
  case ptSpace:
    return PARENB | CMSPAR;
  case ptNone:
    break;
  }
  return 0;
}

tcflag_t SizeFlags(TDataBitsType DataBits)
{
  switch (DataBits) {
  case dbtFive:
    return CS5;
  case dbtSix:
    return CS6;
  case dbtSeven:
    return CS7;
  case dbtEight:
    break;
  }
  return CS8;
}

constexpr tcflag_t FramingMask = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB;

// A pseudo-terminal passes bytes, not frames: its driver always keeps eight bits, no parity.
bool IsPseudoTerminal(int Fd)
{
  struct stat info {};
  if (fstat(Fd, &info) < 0 || !S_ISCHR(info.st_mode))
    return false;
  const unsigned deviceMajor = major(info.st_rdev);
  return deviceMajor >= 136 && deviceMajor <= 143;
}

void SetModemLines(int Fd, bool On)
{
  int lines = TIOCM_DTR | TIOCM_RTS;
  if (ioctl(Fd, On ? TIOCMBIS : TIOCMBIC, &lines) == 0)
    return;
  // A pseudo-terminal or a bare USB device has no modem lines: nothing to hold.
  if (errno == ENOTTY || errno == EINVAL)
    return;
  RaiseLastOSError();
}

} // namespace

QString SerialDevicePath(unsigned ComPortNo, const QString& PortName)
{
  if (!PortName.isEmpty())
    return PortName;
  if (ComPortNo == 0)
    return QString();
  return QStringLiteral("/dev/ttyS%1").arg(ComPortNo - 1);
}

int OpenSerialPort(const QString& Path, TSerialPortClaim& Claim)
{
  Claim = {};
  const QByteArray nativePath = Path.toLocal8Bit();
  const int fd = open(nativePath.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    RaiseLastOSError();
  int error = 0;
  if (flock(fd, LOCK_EX | LOCK_NB) < 0)
    error = errno == EWOULDBLOCK ? EBUSY : errno;
  else if (ioctl(fd, TIOCEXCL) == 0)
    Claim.ExclusiveSet = true;
  else if (errno != ENOTTY) // not a tty: the line settings will say so
    error = errno;
  if (error != 0) {
    close(fd);
    Claim = {};
    throw EOSError(error);
  }
  Claim.Locked = true;
  return fd;
}

void CloseSerialPort(int Fd, TSerialPortClaim& Claim, TPendingOutput Output)
{
  if (Claim.Locked)
    ioctl(Fd, TCFLSH, Output == TPendingOutput::Discard ? TCIOFLUSH : TCIFLUSH);
  // Left set, the exclusive flag outlives this descriptor while the far end of a
  // pseudo-terminal is open, and our own next open would be refused.
  if (Claim.ExclusiveSet)
    ioctl(Fd, TIOCNXCL);
  Claim = {};
  close(Fd);
}

unsigned SerialFramingFlags(const TSerialLineSettings& Settings)
{
  // 1.5 stop bits is the UART's long stop: 1.5 bit times with five data bits, else 2.
  const tcflag_t stop = Settings.StopBits == sbtOne ? 0 : CSTOPB;
  return SizeFlags(Settings.DataBits) | ParityFlags(Settings.Parity) | stop;
}

void ApplySerialLineSettings(int Fd, const TSerialLineSettings& Settings, bool CtsFlow)
{
  if (Settings.BaudRate == 0)
    throw EOSError(EINVAL); // a zero rate would hang the line up
  termios2 t{};
  if (ioctl(Fd, TCGETS2, &t) < 0)
    RaiseLastOSError();

  // Raw bytes both ways: no echo, no line editing, no CR/NL translation, no signals, no
  // stripping or marking of bytes. Parity checking (INPCK, IGNPAR) stays as the port had it.
  t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
  t.c_oflag &= ~OPOST;
  t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // One byte makes a read return; with the descriptor non-blocking an empty read says EAGAIN,
  // so a read of 0 bytes means the line hung up.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;

  t.c_cflag &= ~(FramingMask | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= CREAD | CLOCAL | SerialFramingFlags(Settings);
  t.c_cflag |= SpeedCode(Settings.BaudRate); // the input rate follows the output rate
  t.c_ispeed = Settings.BaudRate;
  t.c_ospeed = Settings.BaudRate;
  if (Settings.FlowControl == fctSoftware)
    t.c_iflag |= IXON | IXOFF;
  // Linux has no DSR output handshake: CTS is the only line that can hold output back.
  if (CtsFlow && Settings.FlowControl == fctHardware)
    t.c_cflag |= CRTSCTS;

  if (ioctl(Fd, TCSETS2, &t) < 0)
    RaiseLastOSError();
  // Drivers drop framing they cannot do (mark parity on many USB adapters) without failing.
  termios2 applied{};
  if (ioctl(Fd, TCGETS2, &applied) < 0)
    RaiseLastOSError();
  const tcflag_t checked = IsPseudoTerminal(Fd) ? FramingMask & ~(CSIZE | PARENB) : FramingMask;
  if ((applied.c_cflag & checked) != (t.c_cflag & checked))
    throw EOSError(EINVAL);

  SetModemLines(Fd, Settings.FlowControl == fctHardware);
}
