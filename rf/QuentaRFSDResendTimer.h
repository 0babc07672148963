#pragma once
// When to send a stream-data request again, following the air in the manner of TCP's
// retransmission timer: the smoothed round trip plus four times its variation, never under a
// floor, doubled for each of the first resends of one request and never over the request
// time-out, which is also the first wait before anything was measured. Only requests answered on
// their first sending are measured: an answer to a resent one cannot tell which sending it
// answers. The back-off ends with its request: on the radio air a lost frame is chance, not
// congestion, and a long back-off kept across requests would cost more than the resends save.
//
// Thread-safe: the worker's connect requests and the callers' flushes share one estimate.
#include <QtGlobal>
#include <mutex>

class TQuentaRFSDResendTimer {
public:
  // Below this the dongle's own confirm already takes longer.
  static constexpr qint64 FloorMs = 20;

  // The first wait and the ceiling; 0 counts as 1 ms.
  void SetRequestTimeOut(quint32 Value);
  // Doublings of the wait at most, within one request.
  static constexpr int MaxBackOffs = 2;

  // The wait before sending a request again that has been resent Resends times so far.
  qint64 WaitMs(int Resends = 0) const;
  // A round trip of a request answered on its first sending.
  void Measured(qint64 RoundTripMs);
  // The time from the last sending of a resent request to its answer: taken as the first
  // estimate while nothing was measured (the wait before it ran out, so the answer is most likely
  // to the last sending), and ignored after that.
  void Estimated(qint64 RoundTripMs);

  // How long a peer may stay silent before it counts as gone: Retries waits of the request
  // time-out, as when every request waited that long; at least one, never overflowing.
  static qint64 PatienceMs(quint32 RequestTimeOut, quint32 Retries);

private:
  // Under FLock.
  void Take(qint64 RoundTripMs);

  mutable std::mutex FLock;
  qint64 FCeilingMs = 1000;
  bool FMeasured = false;
  double FSmoothedMs = 0;
  double FVariationMs = 0;
};

// Milliseconds of the steady clock.
qint64 NowMs();

// A wait in milliseconds as the event waits take it: 0 up to the largest int.
int ClampedWaitMs(qint64 Ms);
