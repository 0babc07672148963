/*
 * Works out how long to wait before resending a stream-data request, and how long a peer may stay
 * silent. Round trips reach the shared estimate through Measured or Estimated, and both go through
 * Take under FLock. WaitMs reads that estimate under the same lock. Until the first sample
 * arrives, every wait is the ceiling set by SetRequestTimeOut. PatienceMs, ClampedWaitMs and NowMs
 * hold no state.
 */
#include "QuentaRFSDResendTimer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

void TQuentaRFSDResendTimer::SetRequestTimeOut(quint32 Value)
{
  std::lock_guard lock(FLock);
  FCeilingMs = std::max<qint64>(Value, 1);
}

qint64 TQuentaRFSDResendTimer::WaitMs(int Resends) const
{
  std::lock_guard lock(FLock);
  if (!FMeasured)
    return FCeilingMs;
  // For example, smoothed 100 and variation 25 give 200 ms; anything under 20 is raised to
  // FloorMs.
  qint64 wait = std::max<qint64>(std::llround(FSmoothedMs + 4 * FVariationMs), FloorMs);
  // The loop stops once the ceiling is reached, so wait never grows past twice the ceiling. With a
  // 1000 ms ceiling, 200 becomes 400 after one resend and 800 after two or more.
  for (int i = 0; i < std::min(Resends, MaxBackOffs) && wait < FCeilingMs; ++i)
    wait *= 2;
  return std::min(wait, FCeilingMs);
}

void TQuentaRFSDResendTimer::Estimated(qint64 RoundTripMs)
{
  std::lock_guard lock(FLock);
  if (!FMeasured)
    Take(RoundTripMs);
}

void TQuentaRFSDResendTimer::Measured(qint64 RoundTripMs)
{
  std::lock_guard lock(FLock);
  Take(RoundTripMs);
}

void TQuentaRFSDResendTimer::Take(qint64 RoundTripMs)
{
  const double sample = double(std::max<qint64>(RoundTripMs, 0));
  if (!FMeasured) {
    FSmoothedMs = sample;
    FVariationMs = sample / 2;
    FMeasured = true;
  } else {
    // The variation is updated before the smoothed value, so it is measured against the previous
    // estimate.
    FVariationMs = 0.75 * FVariationMs + 0.25 * std::abs(FSmoothedMs - sample);
    FSmoothedMs = 0.875 * FSmoothedMs + 0.125 * sample;
  }
}

qint64 TQuentaRFSDResendTimer::PatienceMs(quint32 RequestTimeOut, quint32 Retries)
{
  // Both factors fit in 32 bits, so the product fits in 64 unsigned ones.
  const quint64 product =
      quint64(std::max<quint32>(RequestTimeOut, 1)) * std::max<quint32>(Retries, 1);
  // A zero time-out or zero retries counts as 1, so 0 and 0 give 1 ms; the result is capped at a
  // quarter of the qint64 range.
  return qint64(std::min<quint64>(product, quint64(LLONG_MAX / 4)));
}

int ClampedWaitMs(qint64 Ms)
{
  // Negative waits become 0.
  return int(std::clamp<qint64>(Ms, 0, INT_MAX));
}

qint64 NowMs()
{
  // The steady clock's epoch is unspecified, so only differences between two calls mean anything.
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
