// The kernel's termios2 holds the exact rate; it cannot share a unit with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

unsigned PtyOutputSpeed(int Fd)
{
  termios2 t{};
  return ioctl(Fd, TCGETS2, &t) == 0 ? t.c_ospeed : 0;
}
