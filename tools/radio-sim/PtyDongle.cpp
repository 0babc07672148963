#include "PtyDongle.h"

#include <poll.h>
#include <unistd.h>

TPtyDongle::TPtyDongle(const TRadioSimOptions& Options)
    : FAir(Options, FScheduler),
      FDongle(Options, FScheduler, FAir, [this](const QByteArray& Bytes) { FOut += Bytes; })
{
}

bool TPtyDongle::Open(QString& Error)
{
  return FPty.Open(Error);
}

void TPtyDongle::Run(const volatile std::sig_atomic_t& Stop)
{
  Serve(Stop);
}

void TPtyDongle::Run(const std::atomic<bool>& Stop)
{
  Serve(Stop);
}

template <typename TStop> void TPtyDongle::Serve(const TStop& Stop)
{
  while (!Stop)
    Turn();
}

void TPtyDongle::Turn()
{
  FScheduler.RunDue();
  if (!FOut.isEmpty()) {
    const ssize_t n = write(FPty.Fd(), FOut.constData(), size_t(FOut.size()));
    if (n > 0)
      FOut.remove(0, n);
  }
  // Waits for the program's bytes, room to write, or the next timed action; the stop flag is
  // looked at ten times a second.
  int timeout = FScheduler.MillisecondsToNext();
  if (timeout < 0 || timeout > 100)
    timeout = 100;
  pollfd fd{FPty.Fd(), short(POLLIN | (FOut.isEmpty() ? 0 : POLLOUT)), 0};
  const int ready = poll(&fd, 1, timeout);
  if (ready > 0 && (fd.revents & POLLIN)) {
    char buffer[4096];
    const ssize_t n = read(FPty.Fd(), buffer, sizeof buffer);
    if (n > 0)
      FDongle.Received(buffer, n);
  }
}

QStringList TPtyDongle::StatsLines() const
{
  const TDongleStats& dongle = FDongle.Stats();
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
