// Throughput of the serial stream and the COM port through a pseudo-terminal beside a plain
// read()/write() loop on the same kind of pseudo-terminal, and the CPU a connected but idle stream
// or open port uses.
#include "ComPort.h"
#include "Event.h"
#include "SerialCommStream.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One payload and the unit of every throughput figure: 1 << 20 = 1,048,576 bytes.
constexpr int Megabyte = 1 << 20;

double ProcessCpuSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system time of the whole process, so the stream's and port's own threads and the
  // far-end thread all count toward it.
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A pseudo-terminal in raw mode; Far is the controller side, Device the tty side.
struct TPty {
  int Far = -1;
  int Device = -1;
  char Name[128] = {};
  TPty()
  {
    // openpty fills Name with the tty side's path, which the stream and port open by name; raw
    // mode stops the line discipline from echoing, translating or holding back bytes of the binary
    // payload.
    openpty(&Far, &Device, Name, nullptr, nullptr);
    termios t{};
    tcgetattr(Device, &t);
    cfmakeraw(&t);
    tcsetattr(Device, TCSANOW, &t);
  }
  ~TPty()
  {
    close(Far);
    close(Device);
  }
};

void WriteAll(int Fd, const unsigned char* Data, int Count)
{
  // On a non-blocking descriptor a full pty gives -1, and poll waits with no timeout until there
  // is room instead of spinning.
  while (Count > 0) {
    const ssize_t n = write(Fd, Data, Count);
    if (n > 0) {
      Data += n;
      Count -= static_cast<int>(n);
    } else {
      pollfd p{Fd, POLLOUT, 0};
      poll(&p, 1, -1);
    }
  }
}

void ReadAll(int Fd, int Count)
{
  std::vector<unsigned char> buffer(65536);
  // Bytes read are discarded; only the count matters, and an empty read waits on poll like
  // WriteAll.
  while (Count > 0) {
    const ssize_t n = read(Fd, buffer.data(), buffer.size());
    if (n > 0) {
      Count -= static_cast<int>(n);
    } else {
      pollfd p{Fd, POLLIN, 0};
      poll(&p, 1, -1);
    }
  }
}

void MakeNonBlocking(int Fd)
{
  fcntl(Fd, F_SETFL, fcntl(Fd, F_GETFL) | O_NONBLOCK);
}

void Report(benchmark::State& State, double CpuSeconds)
{
  // Each iteration moves one megabyte, so megabytes equals the iteration count: 10 iterations
  // using 0.5 s of CPU report 50 cpu_ms_per_MB.
  const double megabytes = static_cast<double>(State.iterations()) * Megabyte / Megabyte;
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(Megabyte));
  State.counters["cpu_ms_per_MB"] = CpuSeconds * 1000.0 / megabytes;
}

// Sleeps through the iterations: the workers should sleep too, not poll.
void ReportIdleCpu(benchmark::State& State)
{
  double cpu = 0;
  for (auto _ : State) {
    const double cpu0 = ProcessCpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    cpu += ProcessCpuSeconds() - cpu0;
  }
  // CPU milliseconds per idle second: 6 ms used over one 3 s iteration reports 2.
  State.counters["cpu_ms_per_s_idle"] = cpu * 1000.0 / (3.0 * State.iterations());
}

const std::vector<unsigned char>& Payload()
{
  // Built once on first use; since 13 is odd, i * 13 cut to a byte runs through all 256 values
  // every 256 bytes.
  static const std::vector<unsigned char> payload = [] {
    std::vector<unsigned char> p(Megabyte);
    for (int i = 0; i < Megabyte; ++i)
      p[i] = static_cast<unsigned char>(i * 13);
    return p;
  }();
  return payload;
}

// Far end -> device side.

void BM_PlainRead(benchmark::State& State)
{
  TPty pty;
  MakeNonBlocking(pty.Far);
  // Both ends non-blocking, so WriteAll and ReadAll take their poll path rather than blocking.
  MakeNonBlocking(pty.Device);
  // Measured across all iterations, the writer thread's start and join included.
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    // A pty holds far less than a megabyte, so the writer needs its own thread while this one
    // reads.
    std::thread far([&] { WriteAll(pty.Far, Payload().data(), Megabyte); });
    ReadAll(pty.Device, Megabyte);
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

void BM_StreamRead(benchmark::State& State)
{
  TPty pty;
  // Only the far end is set here; the device side is opened by the stream itself.
  MakeNonBlocking(pty.Far);
  TSerialCommStream stream;
  stream.SetPortName(QString::fromLocal8Bit(pty.Name));
  stream.Connect();
  std::vector<unsigned char> buffer(65536);
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    std::thread far([&] { WriteAll(pty.Far, Payload().data(), Megabyte); });
    int left = Megabyte;
    while (left > 0) {
      const int n = stream.ReadData(buffer.data(), static_cast<int>(buffer.size()));
      // An empty read leaves left unchanged and sleeps on the stream's incoming-data event instead
      // of spinning.
      if (n == 0)
        stream.GetIncDataEvent().WaitFor(TEvent::INFINITE);
      left -= n;
    }
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

// The COM port at its default block sizes; rings large enough that nothing is overwritten.
void BM_ComPortRead(benchmark::State& State)
{
  TPty pty;
  MakeNonBlocking(pty.Far);
  TEvent data(false, false);
  TComPort port;
  port.SetPortName(QString::fromLocal8Bit(pty.Name));
  port.SetInputBufferSize(4 * Megabyte);
  port.SetIncomingDataEvent(&data);
  port.OpenPort();
  std::vector<unsigned char> buffer(65536);
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    std::thread far([&] { WriteAll(pty.Far, Payload().data(), Megabyte); });
    unsigned left = Megabyte;
    while (left > 0) {
      // When nothing has arrived, Read gives 0 and the loop sleeps on the event handed to the port
      // before it opened.
      const unsigned n = port.Read(buffer.data(), static_cast<unsigned>(buffer.size()));
      if (n == 0)
        data.WaitFor(TEvent::INFINITE);
      left -= n;
    }
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

// Device side -> far end.

void BM_PlainWrite(benchmark::State& State)
{
  TPty pty;
  MakeNonBlocking(pty.Far);
  MakeNonBlocking(pty.Device);
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    // Roles swap: the far end is drained on another thread so the device side's writes keep
    // finding room.
    std::thread far([&] { ReadAll(pty.Far, Megabyte); });
    WriteAll(pty.Device, Payload().data(), Megabyte);
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

void BM_StreamWrite(benchmark::State& State)
{
  TPty pty;
  MakeNonBlocking(pty.Far);
  TSerialCommStream stream;
  stream.SetPortName(QString::fromLocal8Bit(pty.Name));
  stream.Connect();
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    std::thread far([&] { ReadAll(pty.Far, Megabyte); });
    // The whole megabyte goes in one call; join makes the iteration last until the far end has
    // received every byte.
    stream.WriteData(Payload().data(), Megabyte);
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

void BM_ComPortWrite(benchmark::State& State)
{
  TPty pty;
  MakeNonBlocking(pty.Far);
  TComPort port;
  port.SetPortName(QString::fromLocal8Bit(pty.Name));
  // Twice the payload, so one Write's megabyte fits whole.
  port.SetOutputBufferSize(2 * Megabyte);
  port.OpenPort();
  const double cpu0 = ProcessCpuSeconds();
  for (auto _ : State) {
    std::thread far([&] { ReadAll(pty.Far, Megabyte); });
    port.Write(Payload().data(), Megabyte);
    far.join();
  }
  Report(State, ProcessCpuSeconds() - cpu0);
}

// A connected stream with no traffic: its workers should sleep, not poll.
void BM_StreamIdle(benchmark::State& State)
{
  // The far end is neither read nor written, so no data flows and the CPU measured is the stream's
  // own idle cost.
  TPty pty;
  TSerialCommStream stream;
  stream.SetPortName(QString::fromLocal8Bit(pty.Name));
  stream.Connect();
  ReportIdleCpu(State);
}

void BM_ComPortIdle(benchmark::State& State)
{
  TPty pty;
  TComPort port;
  port.SetPortName(QString::fromLocal8Bit(pty.Name));
  port.OpenPort();
  ReportIdleCpu(State);
}

} // namespace

// Work spans threads, so wall time is the measure, and MeasureProcessCPUTime reports every
// thread's CPU as ProcessCpuSeconds does.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_StreamRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ComPortRead)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_StreamWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_ComPortWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
// One iteration is one 3 s sleep window in ReportIdleCpu.
BENCHMARK(BM_StreamIdle)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ComPortIdle)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
