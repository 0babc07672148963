// What checking every listed test costs: the whole list of an SQLite archive of 100,000 tests
// (every test's row, search keys and wheels checked against their checksums), beside the
// reference of reading the same rows with only the test row's checksum checked.
//   BM_ListCheckingEverything   TTestArchive::Search of every test (what `archive list` does)
//   BM_ListRowChecksumOnly      the rows alone, each test row's checksum computed (the reference)
// DAMPOLOG_BENCH_TESTS (a multiple of 1,000) runs a smaller archive, for a quick look.
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "BenchArchives.h"
#include "SampleDataSet.h"
#include "TestArchive.h"
#include "TestDigest.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const int ListedTests = [] {
  const int tests = qEnvironmentVariableIntValue("DAMPOLOG_BENCH_TESTS");
  return tests >= 1000 ? tests / 1000 * 1000 : 100000;
}();

const QString& ArchivePath()
{
  static const QString path = [] {
    const QString file = Scratch().filePath(QStringLiteral("listed.sqlite"));
    TTestArchive archive(QStringLiteral("sqlite:") + file);
    // 20 samples a wheel, as the other archive benchmarks keep their bulk tests.
    for (int batch = 0; batch < ListedTests / 1000; ++batch) {
      TDAMPRTEST d = MakeSampleDataSet({1000, 20}, quint32(batch + 1));
      d.SerialNumber = QStringLiteral("LS-%1").arg(batch);
      for (int i = 0; i < 1000; ++i)
        d.Tests[i].TestNumber = quint32(batch * 1000 + i + 1);
      archive.Import(d, QStringLiteral("bench"));
    }
    return file;
  }();
  return path;
}

void BM_ListCheckingEverything(benchmark::State& State)
{
  TTestArchive archive(QStringLiteral("sqlite:") + ArchivePath(), TArchiveAccess::Read);
  qsizetype listed = 0;
  for (auto _ : State)
    listed = archive.Search({}).size();
  if (listed != ListedTests)
    State.SkipWithError("not every test was listed");
}

void BM_ListRowChecksumOnly(benchmark::State& State)
{
  using namespace archiveschema;
  using namespace archiverows;
  const QString path = ArchivePath();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "reference");
    db.setDatabaseName(path);
    db.open();
    const QString sql =
        QStringLiteral("SELECT id, %1, test_sum FROM tests ORDER BY date_key DESC, time_key "
                       "DESC, id DESC")
            .arg((Names(MeterColumns()) + Names(TestColumns()) + Names(TestNumberColumns()))
                     .join(QStringLiteral(", ")));
    int sound = 0;
    for (auto _ : State) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      query.exec(sql);
      sound = 0;
      while (query.next()) {
        TDAMPRTEST meter;
        TTest test;
        int c = ReadTexts(query, 1, MeterColumns(), meter);
        c = ReadTexts(query, c, TestColumns(), test);
        c = ReadNumbers(query, c, TestNumberColumns(), test);
        sound += query.value(c).toByteArray() == archivedigest::TestSum(meter, test);
      }
    }
    if (sound != ListedTests)
      State.SkipWithError("not every row was read as sound");
  }
  QSqlDatabase::removeDatabase("reference");
}

} // namespace

BENCHMARK(BM_ListRowChecksumOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListCheckingEverything)->Unit(benchmark::kMillisecond)->Iterations(3);
