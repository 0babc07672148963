// The archive at the size of a busy garage's years: 100,000 archived tests.
//   BM_SearchRegistration   a vehicle's history by its registration (aim: under 20 ms)
//   BM_OpenArchivedTest     one test of 4 wheels x 400 samples out of the archive, beside
//   BM_LoadOneTestFile      the same test loaded from a data file of its own (the reference)
//   BM_ImportFile           reading a 100-test data file and importing it into a fresh archive,
//   BM_LoadFile             beside only reading it (the reference); counters give the archive's
//                           size beside the data file's
// Argument 0 is the SQLite store, 1 PostgreSQL (on the tests' private server). The 100,000
// tests are generated once per run; their wheels carry 20 samples each to keep the archive to a
// few hundred megabytes, and 100 tests of full size sit among them.
#include "BenchArchives.h"
#include "SampleDataSet.h"
#include "TestArchive.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#ifdef DAMPOLOG_BENCH_POSTGRES
#include "PostgresServer.h"
#endif

namespace {

// DAMPOLOG_BENCH_TESTS (a multiple of 1,000) runs a smaller archive, for a quick look.
const int BulkTests = [] {
  const int tests = qEnvironmentVariableIntValue("DAMPOLOG_BENCH_TESTS");
  return tests >= 1000 ? tests / 1000 * 1000 : 100000;
}();
constexpr int BatchTests = 1000;
const TSampleShape FullShape(100, 400);

qint64 ArchiveBytes(TTestArchive& Archive)
{
  const TArchiveLocation& l = Archive.Location();
  if (l.Kind == TArchiveKind::SQLite)
    return QFileInfo(l.Path).size() + QFileInfo(l.Path + QStringLiteral("-wal")).size();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("size"));
  db.setHostName(l.Host);
  db.setUserName(l.User);
  db.setDatabaseName(l.Database);
  qint64 bytes = 0;
  if (db.open()) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT pg_database_size(current_database())")) && q.next())
      bytes = q.value(0).toLongLong();
  }
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("size"));
  return bytes;
}

struct TFiles {
  QString Full = Scratch().filePath(QStringLiteral("full.dpr")); // 100 tests, 400 samples
  QString One = Scratch().filePath(QStringLiteral("one.dpr"));   // its first test alone
  qint64 FullBytes = 0;
  TDAMPRTEST FullSet = MakeSampleDataSet(FullShape, 77);

  TFiles()
  {
    FullSet.SaveToFile(Full);
    FullBytes = QFileInfo(Full).size();
    TDAMPRTEST one = FullSet;
    one.Tests.resize(1);
    one.RecordCount = 1;
    one.SaveToFile(One);
  }
};

const TFiles& Files()
{
  static const TFiles files;
  return files;
}

struct TBigArchive {
  std::unique_ptr<TTestArchive> Archive;
  qint64 FullTestId = 0;
  qint64 Bytes = 0;
};

// Released before the application object goes, with the SQL drivers it holds.
std::map<int, std::unique_ptr<TBigArchive>> BigArchives;

// 100,000 tests: registrations AB-00000 to AB-19999 (a fifth of the tests), five tests each, spread
// over two years.
TBigArchive* BigArchive(int Store)
{
  auto& slot = BigArchives[Store];
  if (slot)
    return slot->Archive ? slot.get() : nullptr;
  slot = std::make_unique<TBigArchive>();
  const QString url = FreshArchiveUrl(Store);
  if (url.isEmpty())
    return nullptr;
  slot->Archive = std::make_unique<TTestArchive>(url);
  QElapsedTimer clock;
  clock.start();
  for (int batch = 0; batch < BulkTests / BatchTests; ++batch) {
    TDAMPRTEST d = MakeSampleDataSet({BatchTests, 20}, quint32(batch + 1));
    d.SerialNumber = QStringLiteral("AS-%1").arg(batch);
    for (int i = 0; i < BatchTests; ++i) {
      const int n = batch * BatchTests + i;
      TTest& t = d.Tests[i];
      t.TestNumber = quint32(n + 1);
      t.VehicleRegistration =
          QStringLiteral("AB-%1").arg(n % (BulkTests / 5), 5, 10, QLatin1Char('0'));
      t.TestDate = QStringLiteral("%1/%2/%3")
                       .arg(1 + n % 28, 2, 10, QLatin1Char('0'))
                       .arg(1 + (n / 28) % 12, 2, 10, QLatin1Char('0'))
                       .arg(2025 + n % 2);
    }
    slot->Archive->Import(d, QStringLiteral("bench"));
  }
  const double seconds = clock.elapsed() / 1000.0;
  slot->Archive->Import(Files().FullSet, Files().Full);
  TArchiveFilter filter;
  filter.Vehicle = Files().FullSet.Tests[0].VehicleRegistration;
  for (const TArchivedTestRow& row : slot->Archive->Search(filter))
    if (row.SerialNumber == Files().FullSet.SerialNumber &&
        row.TestNumber == Files().FullSet.Tests[0].TestNumber)
      slot->FullTestId = row.ID;
  slot->Bytes = ArchiveBytes(*slot->Archive);
  const int count = slot->Archive->TestCount();
  std::fprintf(stderr, "%s: %d tests archived in %.1f s (%.0f tests/s), %.1f MB, %.1f KB a test\n",
               Store == 0 ? "SQLite" : "PostgreSQL", count, seconds, BulkTests / seconds,
               slot->Bytes / 1e6, slot->Bytes / 1e3 / count);
  return slot.get();
}

void BM_SearchRegistration(benchmark::State& State)
{
  TBigArchive* big = BigArchive(int(State.range(0)));
  if (!big)
    return State.SkipWithError("store not available");
  TArchiveFilter filter;
  int i = 0, found = 0;
  for (auto _ : State) {
    filter.Vehicle =
        QStringLiteral("ab-%1").arg((i++ * 7919) % (BulkTests / 5), 5, 10, QLatin1Char('0'));
    found = int(big->Archive->Search(filter).size());
  }
  if (found != 5)
    State.SkipWithError("a registration did not find its five tests");
  State.counters["archived"] = big->Archive->TestCount();
  State.counters["archive_MB"] = big->Bytes / 1e6;
}

void BM_OpenArchivedTest(benchmark::State& State)
{
  TBigArchive* big = BigArchive(int(State.range(0)));
  if (!big || !big->FullTestId)
    return State.SkipWithError("store not available");
  for (auto _ : State) {
    TDAMPRTEST d;
    if (!big->Archive->Load({big->FullTestId}, d))
      return State.SkipWithError("load failed");
    benchmark::DoNotOptimize(d.Tests.size());
  }
}

void BM_LoadOneTestFile(benchmark::State& State)
{
  for (auto _ : State) {
    TDAMPRTEST d;
    if (d.LoadFromFile(Files().One) != lsOK)
      return State.SkipWithError("load failed");
    benchmark::DoNotOptimize(d.Tests.size());
  }
}

void BM_ImportFile(benchmark::State& State)
{
  const TFiles& files = Files();
  std::unique_ptr<TTestArchive> archive;
  qint64 empty = 0; // an empty PostgreSQL database already takes some megabytes
  for (auto _ : State) {
    State.PauseTiming();
    archive.reset();
    const QString url = FreshArchiveUrl(int(State.range(0)));
    if (url.isEmpty())
      return State.SkipWithError("store not available");
    archive = std::make_unique<TTestArchive>(url);
    empty = ArchiveBytes(*archive);
    State.ResumeTiming();
    TDAMPRTEST d;
    if (d.LoadFromFile(files.Full) != lsOK || archive->Import(d, files.Full).Added != 100)
      return State.SkipWithError("import failed");
  }
  State.SetBytesProcessed(State.iterations() * files.FullBytes);
  const qint64 bytes = ArchiveBytes(*archive) - empty;
  State.counters["file_MB"] = files.FullBytes / 1e6;
  State.counters["archive_MB"] = bytes / 1e6;
  State.counters["archive_per_file"] = double(bytes) / double(files.FullBytes);
}

void BM_LoadFile(benchmark::State& State)
{
  for (auto _ : State) {
    TDAMPRTEST d;
    if (d.LoadFromFile(Files().Full) != lsOK)
      return State.SkipWithError("load failed");
  }
  State.SetBytesProcessed(State.iterations() * Files().FullBytes);
}

BENCHMARK(BM_SearchRegistration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenArchivedTest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOneTestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BigArchives.clear();
#ifdef DAMPOLOG_BENCH_POSTGRES
  StopSharedPostgresServer();
#endif
  return 0;
}
