// Load and save of a 100 tests x 4 wheels x 400 samples data set (about 10 MB), each beside a
// plain pass over the same bytes measured in the same run: reading the file and counting its
// lines (what `wc -l` does), and writing the same bytes.
//   bench_datafile                 the benchmarks
//   bench_datafile --write FILE    writes the data set (for /usr/bin/time -v)
//   bench_datafile --load FILE     loads FILE once and prints the size of the data held
#include "Damprtest.h"
#include "DataFileWriter.h"
#include "SampleDataSet.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const TSampleShape Shape(100, 400);

struct TFixture {
  QTemporaryDir Dir;
  QString Path = Dir.filePath("bench.dpr");
  QString CopyPath = Dir.filePath("copy.dpr");
  QByteArray Bytes;

  TFixture()
  {
    TDAMPRTEST d = MakeSampleDataSet(Shape);
    d.SaveToFile(Path);
    Bytes = DataFileBytes(d);
  }
};

TFixture& Fixture()
{
  static TFixture fixture;
  return fixture;
}

qint64 HeldBytes(const TDAMPRTEST& d)
{
  qint64 bytes = 0;
  for (const TTest& t : d.Tests)
    for (const TWheel& w : t.Wheels)
      bytes += qint64(sizeof(double)) * (w.X.size() + w.Y.size() + w.Z.size() + w.MAG.size());
  return bytes;
}

void BM_Load(benchmark::State& State)
{
  const TFixture& f = Fixture();
  for (auto _ : State) {
    TDAMPRTEST d;
    if (d.LoadFromFile(f.Path) != lsOK)
      State.SkipWithError("load failed");
    benchmark::DoNotOptimize(d.Tests.size());
  }
  State.SetBytesProcessed(State.iterations() * f.Bytes.size());
}

void BM_PlainReadCountLines(benchmark::State& State)
{
  const TFixture& f = Fixture();
  QByteArray buffer(1 << 16, Qt::Uninitialized);
  for (auto _ : State) {
    QFile file(f.Path);
    file.open(QIODevice::ReadOnly);
    qint64 lines = 0, got = 0;
    while ((got = file.read(buffer.data(), buffer.size())) > 0)
      for (const char *p = buffer.constData(), *end = p + got;
           (p = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)))); ++p)
        ++lines;
    benchmark::DoNotOptimize(lines);
  }
  State.SetBytesProcessed(State.iterations() * f.Bytes.size());
}

void BM_Save(benchmark::State& State)
{
  const TFixture& f = Fixture();
  TDAMPRTEST d = MakeSampleDataSet(Shape);
  for (auto _ : State)
    if (!d.SaveToFile(f.CopyPath))
      State.SkipWithError("save failed");
  State.SetBytesProcessed(State.iterations() * f.Bytes.size());
}

void BM_PlainWrite(benchmark::State& State)
{
  const TFixture& f = Fixture();
  for (auto _ : State) {
    QFile file(f.CopyPath);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (qsizetype at = 0; at < f.Bytes.size(); at += 1 << 16)
      file.write(f.Bytes.constData() + at, std::min<qsizetype>(1 << 16, f.Bytes.size() - at));
  }
  State.SetBytesProcessed(State.iterations() * f.Bytes.size());
}

BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainReadCountLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0)
    return MakeSampleDataSet(Shape).SaveToFile(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
  if (argc == 3 && std::strcmp(argv[1], "--load") == 0) {
    TDAMPRTEST d;
    if (d.LoadFromFile(QString::fromLocal8Bit(argv[2])) != lsOK)
      return 1;
    std::printf("tests %lld, sample data held %lld bytes\n", qint64(d.Tests.size()), HeldBytes(d));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
