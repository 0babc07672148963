/*
 * Serves a TMeterSession on a pseudo-terminal. Run polls the terminal and hands read bytes to the
 * session, which answers through Queue, DropOutput and HangUp. FOut holds the pending bytes and
 * FOutPos counts how many have gone. Send writes the next piece within the line speed and fault
 * limits and returns how long to wait. HangUp closes the terminal, which ends Run.
 */
#include "PtyMeter.h"

#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int WriteChunk = 4096;
// How long the break-in-test hang-up waits after the last byte, so the reader has taken it.
constexpr int HangUpSettleMs = 300;

using TClock = std::chrono::steady_clock;

} // namespace

TPtyMeter::TPtyMeter(const TDAMPRTEST& Data, const TSimOptions& Options)
    : FSession(Data, Options, *this), FOptions(Options)
{
}

TPtyMeter::~TPtyMeter()
{
  HangUp();
}

bool TPtyMeter::Open(QString& Error)
{
  return FPty.Open(Error);
}

void TPtyMeter::Run(const volatile std::sig_atomic_t& Stop)
{
  char buffer[4096];
  while (!Stop && !FHungUp) {
    int timeout = 200;
    short events = POLLIN;
    if (FOutPos < FOut.size()) {
      const int wait = Send();
      if (FHungUp)
        break;
      // A zero wait with bytes left asks to wake when the terminal can take more; otherwise poll
      // sleeps only until the pacing allows the next burst.
      if (FOutPos < FOut.size()) {
        if (wait == 0)
          events |= POLLOUT;
        else
          timeout = std::min(timeout, wait);
      }
    }
    pollfd fd{FPty.Fd(), events, 0};
    const int ready = poll(&fd, 1, timeout);
    // EINTR, as when a stop signal arrives, loops back so Stop is checked.
    if (ready < 0 && errno != EINTR)
      break;
    if (ready > 0 && (fd.revents & POLLIN)) {
      const ssize_t n = read(FPty.Fd(), buffer, sizeof buffer);
      if (n > 0)
        FSession.Received(buffer, n);
    }
  }
}

void TPtyMeter::Queue(const QByteArray& Reply, TMeterSession::TReply Kind)
{
  // A half-sent buffer is appended to, so the earlier reply finishes first; only a fully sent one
  // is reset.
  if (FOutPos >= FOut.size()) {
    FOut.clear();
    FOutPos = 0;
  }
  FOut += Reply;
  FReplyKind = Kind;
  FReplyStart = TClock::now();
  FLastWrite = FReplyStart;
}

void TPtyMeter::DropOutput()
{
  FOut.clear();
  FOutPos = 0;
  FReplyKind = TMeterSession::rOther;
}

int TPtyMeter::Send()
{
  qsizetype allowed = std::min<qsizetype>(WriteChunk, FOut.size() - FOutPos);
  if (FOptions.BytesPerSecond > 0) {
    const double elapsed = std::chrono::duration<double>(TClock::now() - FReplyStart).count();
    // Example at 960 bytes per second: 0.5 s in with 470 sent, due is 10, below a 14-byte burst,
    // so the wait is (470 + 14) / 960 - 0.5, about 4 ms.
    const qint64 due = qint64(elapsed * double(FOptions.BytesPerSecond)) - FOutPos;
    // Bytes leave in small bursts, as from a UART's receive FIFO or a USB serial adapter,
    // rather than one wake-up per byte.
    const qint64 burst = std::min<qint64>(FOptions.UartBurst, FOut.size() - FOutPos);
    if (due < burst) {
      const double next = double(FOutPos + burst) / double(FOptions.BytesPerSecond) - elapsed;
      return std::max(1, int(next * 1000.0));
    }
    allowed = std::min<qsizetype>(allowed, due);
  }
  if (FReplyKind == TMeterSession::rSelectedDownload) {
    // StallAfter is counted from the start of the buffer, like every other limit here.
    if (FOptions.Stall && FOutPos >= FOptions.StallAfter)
      return 200; // stalled for good: only a new command ends it
    if (FOptions.Stall)
      allowed = std::min<qsizetype>(allowed, FOptions.StallAfter - FOutPos);
  }
  const qint64 breakAt = FReplyKind == TMeterSession::rSelectedDownload ? FSession.BreakAt() : -1;
  if (breakAt >= 0 && FOptions.BreakKind != QLatin1String("spoil")) {
    if (FOutPos >= breakAt) {
      if (FOptions.BreakKind == QLatin1String("stall"))
        return 200; // until a new command
      // A terminal that closes drops what its reader has not taken yet; a cable does not.
      const auto settled = FLastWrite + std::chrono::milliseconds(HangUpSettleMs);
      if (TClock::now() < settled)
        return std::max(
            1, int(std::chrono::ceil<std::chrono::milliseconds>(settled - TClock::now()).count()));
      HangUp();
      return 0;
    }
    allowed = std::min<qsizetype>(allowed, breakAt - FOutPos);
  }
  // Writes are capped at HangupAfter so the hang-up falls exactly there.
  if (TMeterSession::HangsUpDuring(FOptions, FReplyKind)) {
    if (FOutPos >= FOptions.HangupAfter) {
      HangUp();
      return 0;
    }
    allowed = std::min<qsizetype>(allowed, FOptions.HangupAfter - FOutPos);
  }
  // The near end is non-blocking, so a full terminal returns at once and the loop tries again
  // later.
  const ssize_t n = write(FPty.Fd(), FOut.constData() + FOutPos, size_t(allowed));
  if (n > 0) {
    FOutPos += n;
    FLastWrite = TClock::now();
    if (FOutPos >= FOut.size())
      ReportStats();
    return 0;
  }
  // The terminal's buffer is full: wait for room.
  return 0;
}

void TPtyMeter::ReportStats()
{
  if (!FOptions.Stats)
    return;
  const double seconds = std::chrono::duration<double>(FLastWrite - FReplyStart).count();
  std::fprintf(stderr, "meter-sim: sent %lld bytes in %.3f s (%.0f bytes/s)\n",
               static_cast<long long>(FOut.size()), seconds,
               seconds > 0 ? double(FOut.size()) / seconds : 0.0);
  std::fflush(stderr);
}

void TPtyMeter::HangUp()
{
  FPty.Close();
  FHungUp = true;
}
