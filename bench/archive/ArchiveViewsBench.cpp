// Every archive view at the size a workshop reaches after years: 100,000 archived tests, 5,000 of
// them of one vehicle (a demonstration or pool car). Each view's time, and its peak memory above
// what the process held before it ("peak_MB"; for a dampolog-cli run, the whole program's).
//   BM_TrendValues        the vehicle's trend as the Trend window and the print dialog read it
//   BM_TrendFullLoad      the same trend from every test loaded whole (the reference)
//   BM_SearchAll          History's search of all tests (its newest 500)
//   BM_SearchVehicle      History's search of the vehicle
//   BM_OpenTest           opening one archived test
//   BM_CompareTwo         comparing two archived tests
//   BM_CliList            dampolog-cli archive list --vehicle (5,000 lines)
//   BM_CliExport          dampolog-cli archive export --vehicle (5,000 tests)
//   BM_CliTrend           dampolog-cli archive trend --vehicle (5,000 lines)
//   BM_MoveSpool          moving a spool of 10,000 tests into the archive
//   BM_UpgradeFirstSchema opening the archive brought back to the first schema (it upgrades)
// Argument 0 is the SQLite store, 1 PostgreSQL (on the tests' private server). The archive is
// made once per run; DAMPOLOG_BENCH_TESTS (a multiple of 20,000) makes it smaller for a quick
// look. Wheels carry 20 samples each to keep the archive to a few hundred megabytes.
#include "ArchiveSchema.h"
#include "ArchiveSpool.h"
#include "BenchArchives.h"
#include "SampleDataSet.h"
#include "TestArchive.h"
#include "TestComparison.h"
#include "VehicleTrend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>
#ifdef DAMPOLOG_BENCH_POSTGRES
#include "PostgresServer.h"
#endif

extern char** environ;

namespace {

const int BulkTests = [] {
  const int tests = qEnvironmentVariableIntValue("DAMPOLOG_BENCH_TESTS");
  return tests >= 20000 ? tests / 20000 * 20000 : 100000;
}();
const int VehicleTests = BulkTests / 20; // every 20th test is the pool car's
constexpr int BatchTests = 1000;
constexpr int SpoolTests = 10000;
const QString PoolCar = QStringLiteral("PC-0001");

// This process's resident memory: now, and its peak since the last Reset.
class TPeakMemory {
public:
  TPeakMemory()
  {
    malloc_trim(0); // what earlier views freed is not counted against this one
    std::ofstream("/proc/self/clear_refs") << "5";
    FStartKB = Field("VmRSS:");
  }
  double GrowthMB() const { return double(Field("VmHWM:") - FStartKB) / 1024.0; }

private:
  static long Field(const std::string& Name)
  {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind(Name, 0) == 0)
        return std::stol(line.substr(Name.size()));
    return 0;
  }
  long FStartKB = 0;
};

struct TBigArchive {
  QString Url;
  std::unique_ptr<TTestArchive> Archive;
  QList<qint64> Newest; // two of the pool car's tests
};

std::map<int, std::unique_ptr<TBigArchive>> BigArchives;

// BulkTests tests over four years: every 20th the pool car's, the others of 20,000 vehicles.
TBigArchive* BigArchive(int Store)
{
  auto& slot = BigArchives[Store];
  if (slot)
    return slot->Archive ? slot.get() : nullptr;
  slot = std::make_unique<TBigArchive>();
  slot->Url = FreshArchiveUrl(Store);
  if (slot->Url.isEmpty())
    return nullptr;
  slot->Archive = std::make_unique<TTestArchive>(slot->Url);
  QElapsedTimer clock;
  clock.start();
  for (int batch = 0; batch < BulkTests / BatchTests; ++batch) {
    TDAMPRTEST d = MakeSampleDataSet({BatchTests, 20}, quint32(batch + 1));
    d.SerialNumber = QStringLiteral("VS-%1").arg(batch);
    for (int i = 0; i < BatchTests; ++i) {
      const int n = batch * BatchTests + i;
      TTest& t = d.Tests[i];
      t.TestNumber = quint32(n + 1);
      t.VehicleRegistration =
          n % 20 == 0 ? PoolCar : QStringLiteral("VB-%1").arg(n % 20000, 5, 10, QLatin1Char('0'));
      const QDate date = QDate(2023, 1, 1).addDays(n * 1461 / BulkTests);
      t.TestDate = date.toString(QStringLiteral("dd/MM/yyyy"));
      t.TestTime = QStringLiteral("%1:%2:00").arg(8 + n % 10).arg(n % 60, 2, 10, QLatin1Char('0'));
    }
    slot->Archive->Import(d, QStringLiteral("bench"));
  }
  TArchiveFilter filter;
  filter.Vehicle = PoolCar;
  filter.Limit = 2;
  for (const TArchivedTestRow& row : slot->Archive->Search(filter))
    slot->Newest << row.ID;
  std::fprintf(stderr, "%s: %d tests archived in %.1f s\n", Store == 0 ? "SQLite" : "PostgreSQL",
               slot->Archive->TestCount(), clock.elapsed() / 1000.0);
  return slot.get();
}

#define BIG_ARCHIVE(State)                                                                         \
  TBigArchive* big = BigArchive(int(State.range(0)));                                              \
  if (!big)                                                                                        \
    return State.SkipWithError("store not available");

void BM_TrendValues(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  int points = 0;
  for (auto _ : State) {
    const TPeakMemory memory;
    const TDAMPRTEST numbers;
    TVehicleTrendBuilder builder;
    big->Archive->ReadVehicleValues(PoolCar,
                                    [&](qint64, const TTest& Test) { builder.Add(numbers, Test); });
    points = int(builder.Take()[0].size());
    peak = std::max(peak, memory.GrowthMB());
  }
  if (points != VehicleTests)
    State.SkipWithError("the trend lacks tests");
  State.counters["tests"] = points;
  State.counters["peak_MB"] = peak;
}

void BM_TrendFullLoad(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  int points = 0;
  for (auto _ : State) {
    const TPeakMemory memory;
    TArchiveFilter filter;
    filter.Vehicle = PoolCar;
    QList<qint64> ids;
    for (const TArchivedTestRow& row : big->Archive->Search(filter))
      ids.prepend(row.ID);
    TDAMPRTEST tests;
    big->Archive->Load(ids, tests);
    points = int(VehicleTrend(tests)[0].size());
    peak = std::max(peak, memory.GrowthMB());
  }
  if (points != VehicleTests)
    State.SkipWithError("the trend lacks tests");
  State.counters["peak_MB"] = peak;
}

void Search(benchmark::State& State, const QString& Vehicle)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  int rows = 0;
  for (auto _ : State) {
    const TPeakMemory memory;
    TArchiveFilter filter;
    filter.Vehicle = Vehicle;
    filter.Limit = 501; // as History asks
    rows = int(big->Archive->Search(filter).size());
    peak = std::max(peak, memory.GrowthMB());
  }
  State.counters["rows"] = rows;
  State.counters["peak_MB"] = peak;
}

void BM_SearchAll(benchmark::State& State)
{
  Search(State, QString());
}

void BM_SearchVehicle(benchmark::State& State)
{
  Search(State, PoolCar);
}

void BM_OpenTest(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  for (auto _ : State) {
    const TPeakMemory memory;
    TDAMPRTEST d;
    if (!big->Archive->Load({big->Newest.value(0)}, d))
      return State.SkipWithError("load failed");
    peak = std::max(peak, memory.GrowthMB());
  }
  State.counters["peak_MB"] = peak;
}

void BM_CompareTwo(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  for (auto _ : State) {
    const TPeakMemory memory;
    TDAMPRTEST before, after;
    if (!big->Archive->Load({big->Newest.value(1)}, before) ||
        !big->Archive->Load({big->Newest.value(0)}, after))
      return State.SkipWithError("load failed");
    benchmark::DoNotOptimize(CompareTests(before, after).size());
    peak = std::max(peak, memory.GrowthMB());
  }
  State.counters["peak_MB"] = peak;
}

// dampolog-cli with Arguments; its exit status, and its peak memory in megabytes.
int RunCli(const QStringList& Arguments, double& PeakMB)
{
  std::vector<std::string> words{DAMPOLOG_CLI_PATH};
  for (const QString& a : Arguments)
    words.push_back(a.toStdString());
  std::vector<char*> argv;
  for (std::string& w : words)
    argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  PeakMB = double(usage.ru_maxrss) / 1024.0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Cli(benchmark::State& State, const QStringList& Arguments)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  for (auto _ : State) {
    double run = 0;
    if (RunCli(QStringList{"archive"} + Arguments + QStringList{"--archive", big->Url}, run) != 0)
      return State.SkipWithError("dampolog-cli failed");
    peak = std::max(peak, run);
  }
  State.counters["peak_MB"] = peak;
}

void BM_CliList(benchmark::State& State)
{
  Cli(State, {"list", "--vehicle", PoolCar});
}

void BM_CliExport(benchmark::State& State)
{
  Cli(State, {"export", "--vehicle", PoolCar, Scratch().filePath(QStringLiteral("export.dpr"))});
}

void BM_CliTrend(benchmark::State& State)
{
  Cli(State, {"trend", "--vehicle", PoolCar});
}

void BM_MoveSpool(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TDAMPRTEST d = MakeSampleDataSet({SpoolTests, 20}, 999);
    d.SerialNumber = QStringLiteral("SPOOL-%1").arg(State.range(0));
    archivespool::Spool(big->Url, d, QStringLiteral("download"));
    d = TDAMPRTEST();
    State.ResumeTiming();
    const TPeakMemory memory;
    if (archivespool::MoveSpooled(*big->Archive, big->Url) != SpoolTests)
      return State.SkipWithError("the spool did not move whole");
    peak = std::max(peak, memory.GrowthMB());
  }
  State.counters["peak_MB"] = peak;
}

// Brings the archive back to the first schema: without its checksums and identity index, with
// its first indexes, as an archive of an earlier version of the program left it.
bool Downgrade(const TBigArchive& Big, int Store)
{
  using namespace archiveschema;
  const TArchiveKind kind = Store == 0 ? TArchiveKind::SQLite : TArchiveKind::PostgreSQL;
  QStringList statements{QStringLiteral("DROP INDEX tests_by_identity")};
  for (const char* index : {"tests_by_registration", "tests_by_customer", "tests_by_examiner"})
    statements << QStringLiteral("DROP INDEX %1").arg(QLatin1String(index));
  for (const TColumn& c : DigestColumns())
    statements << QStringLiteral("ALTER TABLE tests DROP COLUMN %1").arg(QLatin1String(c.Column));
  for (const QString& s : SchemaStep(1, kind).Before)
    if (s.startsWith(QLatin1String("CREATE INDEX")) && !s.contains(QLatin1String("tests_by_date")))
      statements << s;
  if (kind == TArchiveKind::PostgreSQL)
    statements << QStringLiteral("ALTER TABLE tests ADD UNIQUE (serial_number, test_number, "
                                 "test_date, test_time)");
  statements << QStringLiteral("UPDATE archive_info SET value = '1' WHERE name = "
                               "'schema_version'");
  TArchiveLocation location;
  QString error;
  ParseArchiveUrl(Big.Url, location, error);
  QSqlDatabase db = QSqlDatabase::addDatabase(
      kind == TArchiveKind::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
      QStringLiteral("downgrade"));
  if (kind == TArchiveKind::SQLite) {
    db.setDatabaseName(location.Path);
  } else {
    db.setHostName(location.Host);
    db.setUserName(location.User);
    db.setDatabaseName(location.Database);
  }
  bool done = db.open();
  for (const QString& s : statements) {
    QSqlQuery q(db);
    if (done && !q.exec(s)) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(s), qPrintable(q.lastError().text()));
      done = false;
    }
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("downgrade"));
  return done;
}

void BM_UpgradeFirstSchema(benchmark::State& State)
{
  BIG_ARCHIVE(State)
  double peak = 0;
  for (auto _ : State) {
    State.PauseTiming();
    big->Archive.reset();
    if (!Downgrade(*big, int(State.range(0))))
      return State.SkipWithError("the archive could not be brought back");
    State.ResumeTiming();
    const TPeakMemory memory;
    big->Archive = std::make_unique<TTestArchive>(big->Url);
    peak = std::max(peak, memory.GrowthMB());
  }
  State.counters["archived"] = big->Archive->TestCount();
  State.counters["peak_MB"] = peak;
}

#define VIEW(Name) BENCHMARK(Name)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
VIEW(BM_TrendValues);
VIEW(BM_TrendFullLoad)->Iterations(1);
VIEW(BM_SearchAll);
VIEW(BM_SearchVehicle);
VIEW(BM_OpenTest);
VIEW(BM_CompareTwo);
VIEW(BM_CliList)->Iterations(3)->UseRealTime();
VIEW(BM_CliExport)->Iterations(1)->UseRealTime();
VIEW(BM_CliTrend)->Iterations(3)->UseRealTime();
// These change the archive, so they come last.
VIEW(BM_MoveSpool)->Iterations(1)->UseRealTime();
VIEW(BM_UpgradeFirstSchema)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
  // The spool lives beside the default archive, in the data folder: a scratch one here.
  qputenv("XDG_DATA_HOME", Scratch().path().toLocal8Bit());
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
