// Speed of the meter protocol on the serial comm stream, against dampolog-meter-sim.
//
// BM_PtyReference: the simulator's 50-test reply drained by a bare read() loop: the simulator's
//   own send rate through the pseudo-terminal, the reference for the next line.
// BM_Download50Unthrottled: the same reply taken by the protocol (one byte per Read, the UI
//   pumped meanwhile), from its first test record to the last. Compare bytes_per_second with the
//   reference's.
// BM_Download960BytesPerSecond: a download at 9600 baud, one byte at a time (a UART without a
//   receive FIFO), for a fixed stretch of wall time; the
//   counter cpu_share is this process's CPU time (all threads) over the wall time.
// BM_SilentMeter: the protocol waiting for a reply line that never comes, on a pseudo-terminal
//   whose far end stays open and quiet; the counter cpu_ms_per_s is the CPU time this costs.
#include "BenchSupport.h"
#include "HeadlessMeterView.h"
#include "MeterProtocol.h"
#include "SerialCommStream.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

namespace {

void BM_PtyReference(benchmark::State& State)
{
  TSimProcess sim(METER_SIM_PATH, {"--generate", "50"});
  for (auto _ : State) {
    const int fd = open(sim.Path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    auto send = [fd](const char* Text) { (void)!write(fd, Text, strlen(Text)); };
    char buffer[25600];
    // The handshake, then the selected download of all 50 tests, read until the line goes quiet.
    send("INIT_DAMPR+DATALOGGER\r");
    usleep(50000);
    (void)!read(fd, buffer, sizeof buffer);
    send("SELECTEDUPLOAD\r");
    const QByteArray mask = QByteArray(50, '1') + QByteArray("\r\r\0", 3);
    (void)!write(fd, mask.constData(), mask.size());
    qint64 bytes = 0;
    std::chrono::steady_clock::time_point first, last;
    for (;;) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 300) <= 0)
        break;
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0)
        break;
      if (bytes == 0)
        first = std::chrono::steady_clock::now();
      last = std::chrono::steady_clock::now();
      bytes += n;
    }
    close(fd);
    const double seconds = std::chrono::duration<double>(last - first).count();
    State.SetIterationTime(seconds);
    State.SetBytesProcessed(bytes);
    State.counters["reply_bytes"] = double(bytes);
  }
}

void BM_Download50Unthrottled(benchmark::State& State)
{
  TSimProcess sim(METER_SIM_PATH, {"--generate", "50"});
  for (auto _ : State) {
    TBenchDownload run(sim.Path);
    auto& [data, requests, view, protocol, stream] = run;
    stream.Connect();
    protocol.DownloadTestList(TCommMethod::Serial);
    stream.Disconnect();
    // The test list shows "Downloading Test #1:" too: start the clock again at the first test
    // record of the selected download.
    view.Started = false;
    // Timed from the first test record: the mask's 1 ms per byte and the simulator building its
    // reply are not the protocol's reading speed.
    qint64 bytes = 0;
    // Through the run: clang 14 cannot capture a structured binding.
    stream.SetOnIncData([&](TCommStream*, int Count) {
      if (run.View.Started)
        bytes += Count;
    });
    stream.Connect();
    const bool ok = protocol.DownloadSelectedTests(TCommMethod::Serial);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - view.FirstTest).count();
    const double cpuStart = view.CpuAtFirstTest;
    State.counters["cpu_share"] = (ProcessCpuSeconds() - cpuStart) / seconds;
    stream.Disconnect();
    if (!ok || data.RecordCount != 50)
      State.SkipWithError("the download did not complete");
    State.SetIterationTime(seconds);
    State.SetBytesProcessed(bytes);
    State.counters["reply_bytes"] = double(bytes);
  }
}

void BM_Download960BytesPerSecond(benchmark::State& State)
{
  TSimProcess sim(METER_SIM_PATH, Sim960Arguments());
  for (auto _ : State) {
    const TCpuShare share = HeadlessCpuShare(sim.Path, 8);
    State.counters["cpu_share"] = share.Share;
    State.SetIterationTime(share.Seconds);
  }
}

void BM_SilentMeter(benchmark::State& State)
{
  int far = -1, near = -1;
  if (openpty(&far, &near, nullptr, nullptr, nullptr) != 0) {
    State.SkipWithError("no pseudo-terminal");
    return;
  }
  char name[64] = {};
  ptsname_r(far, name, sizeof name);
  close(near);
  for (auto _ : State) {
    TBenchDownload run(QString::fromLocal8Bit(name));
    auto& [data, requests, view, protocol, stream] = run;
    stream.Connect();
    // Measured from a second into the wait, when everything the first look sets up is there.
    std::chrono::steady_clock::time_point start;
    double cpuStart = 0;
    QTimer::singleShot(1000, Qt::PreciseTimer, [&] {
      start = std::chrono::steady_clock::now();
      cpuStart = ProcessCpuSeconds();
    });
    QTimer::singleShot(4000, Qt::PreciseTimer, [&run] { run.Requests.AbortRequested = true; });
    QString line;
    protocol.ReadLine(line);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    State.counters["cpu_ms_per_s"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 / seconds;
    stream.Disconnect();
    State.SetIterationTime(seconds);
  }
  close(far);
}

} // namespace

BENCHMARK(BM_PtyReference)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Download50Unthrottled)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Download960BytesPerSecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentMeter)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
