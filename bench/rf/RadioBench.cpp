// Speed of the dongle layers against dampolog-radio-sim.
//
// BM_SimRoundTrip: a data request written straight to the pseudo-terminal and its confirm read
//   back with bare read()/write(): the simulator's own round trip, the reference.
// BM_ConfirmedDataRequests: the same request through controller, messenger, packetiser and the
//   serial stream, waiting for its confirm, on the same simulator. vs_reference is its rate over
//   the reference's.
// BM_IdleControllerCpu: a connected controller left alone; cpu_ms_per_s is this process's CPU
//   time (all threads) per second of wall time.
// BM_ConfirmWaitCpu/<pump>: sends whose confirm the simulator holds back 50 ms, waited for on
//   the UI thread with and without the event loop running; cpu_ms_per_send is the CPU spent per
//   send, nearly all of it waiting.
#include "BenchSupport.h"
#include "MACDongleStack.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// One simulator for the reference and the layers, so both meet the same pseudo-terminal.
TSimProcess& Sim()
{
  static TSimProcess sim(RADIO_SIM_PATH, {});
  return sim;
}

const TMACDongleRFPacket Payload{0x00000003000004D2u, std::vector<unsigned char>(20, 0x5A)};
double ReferenceRate = 0;

struct TStack : TMACDongleStack {
  explicit TStack(const QString& Device) : TMACDongleStack(Device) { Controller.Connect(false); }
};

void BM_SimRoundTrip(benchmark::State& State)
{
  const int fd = open(Sim().Path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
  termios tio{};
  tcgetattr(fd, &tio);
  cfmakeraw(&tio);
  tcsetattr(fd, TCSANOW, &tio);
  TMACDongleMessage request = TMACDongleController::BuildDataRequest(0xE4AA, 1, Payload, 0);
  TCommStreamPacket text;
  TMACDongleMessenger::MACDongleMessageToCommStreamPacket(request, text);
  const QByteArray frame =
      "+" + QByteArray(reinterpret_cast<const char*>(text.data()), qsizetype(text.size())) + "\r";
  char buffer[4096];
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State) {
    (void)!write(fd, frame.constData(), size_t(frame.size()));
    // Until the confirm's end byte.
    for (bool done = false; !done;) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 2000) <= 0) {
        State.SkipWithError("no confirm");
        break;
      }
      const ssize_t n = read(fd, buffer, sizeof buffer);
      done = n > 0 && buffer[n - 1] == '\r';
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(fd);
  State.SetItemsProcessed(State.iterations());
  ReferenceRate = double(State.iterations()) / seconds;
}

void BM_ConfirmedDataRequests(benchmark::State& State)
{
  TStack stack(Sim().Path);
  int failures = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : State)
    if (!stack.Controller.WriteRFPacket(Payload, false))
      ++failures;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  State.SetItemsProcessed(State.iterations());
  State.counters["failures"] = failures;
  if (ReferenceRate > 0)
    State.counters["vs_reference"] = double(State.iterations()) / seconds / ReferenceRate;
}

void BM_IdleControllerCpu(benchmark::State& State)
{
  TStack stack(Sim().Path);
  for (auto _ : State) {
    const double cpu = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    State.counters["cpu_ms_per_s"] = (ProcessCpuSeconds() - cpu) * 1000 / wall;
  }
}

void BM_ConfirmWaitCpu(benchmark::State& State)
{
  static TSimProcess delayed(RADIO_SIM_PATH, {"--confirm-delay", "50"});
  TStack stack(delayed.Path);
  const bool pump = State.range(0) != 0;
  int sends = 0, failures = 0;
  const double cpu = ProcessCpuSeconds();
  for (auto _ : State) {
    if (!stack.Controller.WriteRFPacket(Payload, pump))
      ++failures;
    ++sends;
  }
  State.counters["cpu_ms_per_send"] = (ProcessCpuSeconds() - cpu) * 1000 / sends;
  State.counters["failures"] = failures;
}

} // namespace

BENCHMARK(BM_SimRoundTrip)->UseRealTime()->MinTime(2);
BENCHMARK(BM_ConfirmedDataRequests)->UseRealTime()->MinTime(2);
BENCHMARK(BM_IdleControllerCpu)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ConfirmWaitCpu)->Arg(0)->Arg(1)->UseRealTime()->Iterations(40);
