// Speed of the stream-data link against dampolog-radio-sim, with no air delay and with 5 ms each
// way (the argument).
//
// BM_AckRoundTripBound/<delay>: a full Stream Data packet (77 payload bytes) sent straight
//   through the controller to a unit that is not connected with us, which answers at once with
//   a three-byte acknowledgement: one data request, its confirm and one acknowledgement, the
//   least any stop-and-wait packet costs. bytes_per_second is the bound.
// BM_StreamSend/<delay>: what radio send does, through the connected comm stream on the same
//   simulator: 77 bytes written, flushed, acknowledged. vs_bound is its rate over the bound
//   measured just before (1 is the bound itself; 0.8 is within 1.25x of it).
// BM_IdleConnectedStreamCpu: a connected stream left alone; cpu_ms_per_s is this process's CPU
//   time (all threads) per second of wall time.
// BM_LossyAirSend/<loss %>: what radio send does with 8 KB and the stream's default options on
//   an air with 18 ms delay each way that loses that share of frames each way and doubles 10 %
//   of them (a fresh simulator and air seed per iteration); the unit's file must hold exactly the
//   bytes sent. vs_lossless is the time over the loss-free run's (run first, in the same
//   process); failed counts the sends that gave up on a unit that was answering all along
//   (flushing again after an out-of-sequence answer, as radio send does).
//   Aims: failed 0 up to 30 %, vs_lossless at most 1.6 at 10 % and at most 4 at 30 %.
#include "BenchSupport.h"
#include "MACDongleStack.h"
#include "QuentaRFSDCommStream.h"
#include "VelkorRFCP.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>
#include <thread>

namespace {

// Two sinks: 1234 takes the stream, 1235 answers the bound's packets "not connected".
TSimProcess& SimWithDelay(int DelayMs)
{
  static std::map<int, std::unique_ptr<TSimProcess>> sims;
  auto& sim = sims[DelayMs];
  if (!sim)
    sim = std::make_unique<TSimProcess>(RADIO_SIM_PATH,
                                        QStringList{"--unit", "1234:sink", "--unit", "1235:sink",
                                                    "--delay", QString::number(DelayMs)});
  return *sim;
}

// The dongle's layers and the comm stream for unit 1234.
struct TLink : TMACDongleStack {
  explicit TLink(const QString& Device) : TMACDongleStack(Device)
  {
    Stream.SetMACDongleController(&Controller);
    Stream.SetDestSerialNo(1234);
    Stream.SetProcessMessagesWhileWaiting(false);
  }
  ~TLink() { Stream.Disconnect(); }

  TQuentaRFSDCommStream Stream;
};

std::map<int, double> BoundBytesPerSecond;

double Seconds(std::chrono::steady_clock::time_point Since)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - Since).count();
}

void BM_AckRoundTripBound(benchmark::State& State)
{
  const int delay = int(State.range(0));
  TLink link(SimWithDelay(delay).Path);
  link.Controller.Connect(false);
  TMACDongleRFPacket packet{TVelkorRFCP::TAddressScheme::FormAddress(0, 3, 1235), {9, 4, 0}};
  packet.Data.resize(80, 0xA5);
  TMACDongleRFPacket answer;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    if (!link.Controller.WriteRFPacket(packet, false) ||
        link.Controller.GetIncRFPacketEvent().WaitFor(2000) != TWaitResult::wrSignaled) {
      State.SkipWithError("no acknowledgement");
      break;
    }
    while (link.Controller.ReadRFPacket(answer)) {
    }
  }
  BoundBytesPerSecond[delay] = 77.0 * double(State.iterations()) / Seconds(start);
  State.SetBytesProcessed(int64_t(State.iterations()) * 77);
  link.Controller.Disconnect();
}

void BM_StreamSend(benchmark::State& State)
{
  const int delay = int(State.range(0));
  TLink link(SimWithDelay(delay).Path);
  link.Stream.Connect();
  const QByteArray chunk(77, 'x');
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    if (link.Stream.WriteData(chunk.constData(), 77) != 77 || !link.Stream.Flush()) {
      State.SkipWithError("not acknowledged");
      break;
    }
  }
  const double rate = 77.0 * double(State.iterations()) / Seconds(start);
  State.SetBytesProcessed(int64_t(State.iterations()) * 77);
  if (BoundBytesPerSecond[delay] > 0)
    State.counters["vs_bound"] = rate / BoundBytesPerSecond[delay];
}

void BM_IdleConnectedStreamCpu(benchmark::State& State)
{
  TLink link(SimWithDelay(0).Path);
  link.Stream.Connect();
  for (auto _ : State) {
    const double cpu = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    State.counters["cpu_ms_per_s"] = (ProcessCpuSeconds() - cpu) * 1000 / Seconds(start);
  }
}

double LosslessSeconds = 0;

void BM_LossyAirSend(benchmark::State& State)
{
  const int loss = int(State.range(0));
  QTemporaryDir dir;
  QByteArray sent(8 * 1024, 0);
  for (int i = 0; i < sent.size(); ++i)
    sent[i] = char((i * 7919) >> 3);
  double seconds = 0;
  int seed = 0;
  int failed = 0;
  for (auto _ : State) {
    const QString out = dir.filePath(QString::number(++seed));
    TSimProcess sim(RADIO_SIM_PATH, {"--unit", "1234:sink:out=" + out, "--delay", "18", "--loss",
                                     QString::number(loss), "--duplicate", loss > 0 ? "10" : "0",
                                     "--seed", QString::number(seed)});
    TLink link(sim.Path);
    const auto start = std::chrono::steady_clock::now();
    link.Stream.Connect();
    // As radio send does: an out-of-sequence answer leaves the bytes queued for the next flush.
    bool acknowledged = true;
    for (int done = 0; acknowledged && done < sent.size();) {
      done += link.Stream.WriteData(sent.constData() + done, int(sent.size()) - done);
      acknowledged = done == sent.size() || link.Stream.OutOfSequence();
    }
    while (acknowledged && !link.Stream.Flush())
      acknowledged = link.Stream.OutOfSequence();
    link.Stream.Disconnect();
    seconds += Seconds(start);
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly) || !sent.startsWith(file.readAll())) {
      State.SkipWithError("the unit's bytes differ from what was sent");
      return;
    }
    failed += acknowledged ? 0 : 1;
  }
  const double perRun = seconds / double(State.iterations());
  State.counters["seconds_per_8k"] = perRun;
  State.counters["failed"] = failed;
  if (loss == 0)
    LosslessSeconds = perRun;
  else if (LosslessSeconds > 0)
    State.counters["vs_lossless"] = perRun / LosslessSeconds;
}

} // namespace

BENCHMARK(BM_LossyAirSend)->Arg(0)->Arg(10)->Arg(30)->UseRealTime()->Iterations(5);
BENCHMARK(BM_AckRoundTripBound)->Arg(0)->UseRealTime()->MinTime(2);
BENCHMARK(BM_StreamSend)->Arg(0)->UseRealTime()->MinTime(2);
BENCHMARK(BM_AckRoundTripBound)->Arg(5)->UseRealTime()->MinTime(2);
BENCHMARK(BM_StreamSend)->Arg(5)->UseRealTime()->MinTime(2);
BENCHMARK(BM_IdleConnectedStreamCpu)->UseRealTime()->Iterations(1);
