/*
 * Runs one or two simulated dongles over pseudo-terminals on one thread. Each port pairs a dongle
 * with its terminal and with a buffer of bytes the dongle has produced but not yet written. Open
 * must succeed before Run. Each turn runs the scheduler's due actions, flushes each port's buffer,
 * then polls every terminal and hands what it reads to that port's dongle. The scheduler and air
 * are shared by the ports, so a frame one dongle sends reaches the other through the same timed
 * queue.
 */
#include "PtyDongle.h"

#include <QFile>
#include <poll.h>
#include <unistd.h>

TPtyDongle::TPort::TPort(const TRadioSimOptions& Options, quint64 MacAddress,
                         TSimScheduler& Scheduler, TSimAir& Air)
    : Dongle(Options, MacAddress, Scheduler, Air, [this](const QByteArray& Bytes) { Out += Bytes; })
{
}

TPtyDongle::TPtyDongle(const TRadioSimOptions& Options)
    : FOptions(Options), FAir(Options, FScheduler)
{
  // The first port gets the configured MAC address and the second gets one more, so the two
  // dongles are told apart on the air.
  FPorts.push_back(std::make_unique<TPort>(Options, Options.MacAddress, FScheduler, FAir));
  if (!Options.SecondDongleLink.isEmpty())
    FPorts.push_back(std::make_unique<TPort>(Options, Options.MacAddress + 1, FScheduler, FAir));
}

TPtyDongle::~TPtyDongle()
{
  // Removes the link that Open made for the second terminal.
  if (!FOptions.SecondDongleLink.isEmpty())
    QFile::remove(FOptions.SecondDongleLink);
}

bool TPtyDongle::Open(QString& Error)
{
  for (const auto& port : FPorts)
    if (!port->Pty.Open(Error))
      return false;
  // With one dongle there is no link to make.
  if (FPorts.size() < 2)
    return true;
  // QFile::link fails when a file of that name exists, so a link left from an earlier run is
  // removed first.
  QFile::remove(FOptions.SecondDongleLink);
  if (!QFile::link(FPorts[1]->Pty.DevicePath(), FOptions.SecondDongleLink)) {
    Error = QStringLiteral("cannot make the link %1").arg(FOptions.SecondDongleLink);
    return false;
  }
  return true;
}

void TPtyDongle::Run(const volatile std::sig_atomic_t& Stop)
{
  Serve(Stop);
}

void TPtyDongle::Run(const std::atomic<bool>& Stop)
{
  Serve(Stop);
}

// Both stop flags are read directly in the loop condition at each turn; because Turn's poll waits
// at most 100 ms, that bounds how late a stop is seen.
template <typename TStop> void TPtyDongle::Serve(const TStop& Stop)
{
  while (!Stop)
    Turn();
}

void TPtyDongle::Turn()
{
  FScheduler.RunDue();
  std::vector<pollfd> fds;
  for (const auto& port : FPorts) {
    // A partial write leaves the rest in Out for a later turn, and a failed write leaves it all.
    if (!port->Out.isEmpty()) {
      const ssize_t n = write(port->Pty.Fd(), port->Out.constData(), size_t(port->Out.size()));
      if (n > 0)
        port->Out.remove(0, n);
    }
    // POLLOUT is asked for only while bytes wait, so a writable terminal does not wake poll at
    // once with nothing to send.
    fds.push_back({port->Pty.Fd(), short(POLLIN | (port->Out.isEmpty() ? 0 : POLLOUT)), 0});
  }
  // Waits for the program's bytes, room to write, or the next timed action; the stop flag is
  // looked at ten times a second.
  int timeout = FScheduler.MillisecondsToNext();
  // With no pending action the scheduler gives -1, which poll would take as waiting for ever.
  // Example: an action due in 250 ms gives 100, so the loop returns after 100 ms, runs nothing and
  // waits again.
  if (timeout < 0 || timeout > 100)
    timeout = 100;
  // On a timeout or an error nothing is read; the next turn runs the scheduler again.
  if (poll(fds.data(), nfds_t(fds.size()), timeout) <= 0)
    return;
  // fds was filled in FPorts order, so index i names the port whose terminal is read.
  for (size_t i = 0; i < fds.size(); ++i) {
    if (!(fds[i].revents & POLLIN))
      continue;
    char buffer[4096];
    const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
    if (n > 0)
      FPorts[i]->Dongle.Received(buffer, n);
  }
}

QStringList TPtyDongle::StatsLines() const
{
  // Only the first dongle's counts are shown, while the air counts cover every dongle.
  const TDongleStats& dongle = FPorts.front()->Dongle.Stats();
  QStringList lines;
  QStringList commands;
  for (auto it = dongle.Commands.begin(); it != dongle.Commands.end(); ++it)
    commands << QStringLiteral("%1 %2").arg(QString::fromLatin1(it.key())).arg(it.value());
  lines << QStringLiteral("messages: %1 received (%2), %3 rejected, %4 sent")
               .arg(dongle.Received)
               .arg(commands.join(QStringLiteral(", ")))
               .arg(dongle.Rejected)
               .arg(dongle.Sent);
  lines << QStringLiteral("data: %1 requests, %2 confirms, %3 indications")
               .arg(dongle.DataRequests)
               .arg(dongle.Confirms)
               .arg(dongle.Indications);
  for (const auto& [name, air] : {std::pair{"to units", FAir.Down()}, {"from units", FAir.Up()}})
    lines << QStringLiteral("air %1: %2 frames, %3 lost, %4 duplicated")
                 .arg(QLatin1String(name))
                 .arg(air.Sent)
                 .arg(air.Lost)
                 .arg(air.Duplicated);
  lines << FAir.UnitStats();
  return lines;
}
