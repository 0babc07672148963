// The archive when the world misbehaves: a server whose processes are stopped, a writer killed
// while another program held the file, damage in wheels and search keys, two programs moving
// one spool, two imports in opposite order, and a password kept out of core files.
#include "ArchiveConnection.h"
#include "ArchiveSpool.h"
#include "ArchiveTestSupport.h"
#include "AutoArchive.h"
#include "BuildTree.h"
#include "ChildProcess.h"
#include "PostgresServer.h"
#include "SampleDataSet.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A data file of Tests tests from meter Serial, numbered from First; Reversed writes them last
// first.
QString WriteTests(const TTempDir& Dir, const QString& Name, int Tests, int First = 1,
                   const QString& Serial = "S-9", bool Reversed = false)
{
  TDAMPRTEST d = MakeSampleDataSet({Tests, 10}, 70);
  d.SerialNumber = Serial;
  for (int i = 0; i < Tests; ++i) {
    d.Tests[i].TestNumber = quint32(First + i);
    d.Tests[i].TestTime = QStringLiteral("%1:%2").arg((First + i) / 60).arg((First + i) % 60);
  }
  if (Reversed)
    std::reverse(d.Tests.begin(), d.Tests.end());
  const QString path = Dir.Path(Name);
  EXPECT_TRUE(d.SaveToFile(path));
  return path;
}

// The exit status of Pid once it has ended, waiting at most Seconds; -1 when it has not.
int ExitWithin(pid_t Pid, int Seconds)
{
  for (int tenth = 0; tenth < Seconds * 10; ++tenth) {
    int status = 0;
    if (waitpid(Pid, &status, WNOHANG) == Pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    QThread::msleep(100);
  }
  kill(Pid, SIGKILL);
  waitpid(Pid, nullptr, 0);
  return -1;
}

// Run as "nobody" where the tests run as root: modes mean nothing to root.
QStringList AsUser(const QStringList& Command)
{
  if (::geteuid() != 0)
    return Command;
  return QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"} + Command;
}

TCliResult RunAsUser(const QStringList& Arguments, const QStringList& Environment = {})
{
  // Through env: an entry given to the run would come after the inherited one of that name.
  const QStringList command = AsUser(QStringList{"/usr/bin/env"} + Environment +
                                     QStringList{DAMPOLOG_CLI_PATH} + Arguments);
  TProgramRun run(command[0], command.mid(1));
  TCliResult result;
  result.ExitCode = run.Wait();
  result.Out = QString::fromUtf8(run.Out());
  result.Err = QString::fromUtf8(run.Err());
  return result;
}

// ---- a server that never answers -------------------------------------------------------------

class TStoppedServer : public ::testing::Test {
protected:
  void SetUp() override
  {
    QString error;
    ASSERT_TRUE(FServer.Start(error)) << error.toStdString();
    ASSERT_TRUE(FServer.Execute(QStringLiteral("CREATE DATABASE stuck"), error));
    FUrl = FServer.Url(QStringLiteral("stuck"));
  }
  void TearDown() override { FServer.FreezeAll(false); }

  TPostgresServer FServer;
  QString FUrl;
  TTempDir FDir;
};

TEST_F(TStoppedServer, AnImportSaysSoWithinTheBoundAndItsTestsWaitInTheSpool)
{
  const QString file = WriteTests(FDir, "fifty.dpr", 50);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    setenv("DAMPOLOG_ARCHIVE_STOP_AFTER", "10", 1);
    const QByteArray url = FUrl.toLocal8Bit(), path = file.toLocal8Bit();
    const QByteArray out = FDir.Path("out").toLocal8Bit(), err = FDir.Path("err").toLocal8Bit();
    freopen(out.constData(), "w", stdout);
    freopen(err.constData(), "w", stderr);
    execl(DAMPOLOG_CLI_PATH, "dampolog-cli", "archive", "import", "--archive", url.constData(),
          path.constData(), nullptr);
    _exit(127);
  }
  // The importer stops itself inside its transaction; the server stops while it waits.
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  ASSERT_TRUE(FServer.FreezeAll(true));
  kill(pid, SIGCONT);
  EXPECT_EQ(ExitWithin(pid, TStatementWatch::BoundMs / 1000 + 5), 0);
  EXPECT_TRUE(FDir.ReadFile("err").contains("did not answer within 30 s"))
      << FDir.ReadFile("err").toStdString();
  EXPECT_TRUE(FDir.ReadFile("out").endsWith(": 50 kept in the local spool\n"))
      << FDir.ReadFile("out").toStdString();
  EXPECT_EQ(archivespool::SpooledTestCount(FUrl), 50);

  // Once the server answers again, the next import moves them, each once.
  ASSERT_TRUE(FServer.FreezeAll(false));
  const TCliResult next =
      RunCli({"archive", "import", "--archive", FUrl, WriteTests(FDir, "one.dpr", 1, 100)});
  EXPECT_EQ(next.ExitCode, 0) << next.Err.toStdString();
  EXPECT_TRUE(next.Err.contains("50 tests moved from the local spool")) << next.Err.toStdString();
  EXPECT_EQ(archivespool::SpooledTestCount(FUrl), 0);
  EXPECT_EQ(TTestArchive(FUrl).TestCount(), 51);
}

TEST_F(TStoppedServer, TheWindowsWriterSpoolsWithinTheBoundAndMovesOnceTheServerIsBack)
{
  qputenv("DAMPOLOG_ARCHIVE", FUrl.toLocal8Bit());
  {
    TAutoArchive writer(nullptr);
    writer.Keep(MakeSampleDataSet({3, 10}, 71), "first");
    ASSERT_TRUE(writer.WaitUntilDone(TStatementWatch::BoundMs));
    ASSERT_TRUE(FServer.FreezeAll(true)); // with the writer's connection open
    writer.Keep(MakeSampleDataSet({4, 10}, 72), "second");
    EXPECT_TRUE(writer.WaitUntilDone(TStatementWatch::BoundMs + 10000));
    EXPECT_EQ(archivespool::SpooledTestCount(FUrl), 4);
    ASSERT_TRUE(FServer.FreezeAll(false));
    writer.Keep(MakeSampleDataSet({1, 10}, 73), "third");
    EXPECT_TRUE(writer.WaitUntilDone(TStatementWatch::BoundMs));
  }
  qunsetenv("DAMPOLOG_ARCHIVE");
  EXPECT_EQ(archivespool::SpooledTestCount(FUrl), 0);
  EXPECT_EQ(TTestArchive(FUrl).TestCount(), 3 + 4 + 1);
}

// ---- files nobody may write -------------------------------------------------------------------

// A writer killed while another program held the archive open leaves committed tests in the log
// alone; an archive nobody may write then still shows every one of them.
TEST(ArchiveReadOnly, CommittedTestsInTheLogOfAnUnwritableArchiveAreRead)
{
  TTempDir dir;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path()).constData(), 0755), 0);
  const QString archive = dir.Path("ro/archive.sqlite");
  const QString url = "sqlite:" + archive;
  ASSERT_EQ(RunCli({"archive", "import", "--archive", url, WriteTests(dir, "a.dpr", 50)}).ExitCode,
            0);
  TChildProcess holder(QStringLiteral("/usr/bin/python3"),
                       {"-c",
                        "import sqlite3, sys, time\n"
                        "c = sqlite3.connect(sys.argv[1])\n"
                        "c.execute('select count(*) from tests').fetchall()\n"
                        "print('open', flush=True)\n"
                        "time.sleep(600)\n",
                        archive});
  ASSERT_EQ(holder.ReadLine(30000).trimmed(), "open");
  ASSERT_EQ(
      RunCli({"archive", "import", "--archive", url, WriteTests(dir, "b.dpr", 50, 51)}).ExitCode,
      0);
  holder.Signal(SIGKILL);
  holder.Wait(30000);
  ASSERT_GT(QFileInfo(archive + "-wal").size(), 0);

  for (const char* file : {"ro/archive.sqlite", "ro/archive.sqlite-wal", "ro/archive.sqlite-shm"})
    ::chmod(QFile::encodeName(dir.Path(file)).constData(), 0444);
  ::chmod(QFile::encodeName(dir.Path("ro")).constData(), 0555);
  const TCliResult listed = RunAsUser({"archive", "list", "--archive", url});
  ::chmod(QFile::encodeName(dir.Path("ro")).constData(), 0755);
  EXPECT_EQ(listed.ExitCode, 0) << listed.Err.toStdString();
  EXPECT_EQ(listed.Out.count('\n'), 100);
  EXPECT_TRUE(listed.Err.contains("a private copy of both was read")) << listed.Err.toStdString();
  EXPECT_EQ(QFileInfo(archive + "-wal").size() > 0, true); // the archive itself is untouched
}

// An import into a file nobody may write leaves no log files at its mode behind, and once the
// file is writable again imports work; an existing file is narrowed to its user.
TEST(ArchiveReadOnly, AFailedImportLeavesNothingThatBlocksTheNextOne)
{
  TTempDir dir;
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path()).constData(), 0755), 0);
  ASSERT_TRUE(QDir().mkpath(dir.Path("user/data")));
  if (::geteuid() == 0) {
    for (const char* folder : {"user", "user/data"})
      ASSERT_EQ(::chown(QFile::encodeName(dir.Path(folder)).constData(), 65534, 65534), 0);
  }
  const QStringList home{"XDG_DATA_HOME=" + dir.Path("user/data")};
  const QString archive = dir.Path("user/archive.sqlite");
  const QString url = "sqlite:" + archive;
  const auto import = [&](const QString& File) {
    return RunAsUser({"archive", "import", "--archive", url, File}, home);
  };
  ASSERT_EQ(import(WriteTests(dir, "a.dpr", 2)).ExitCode, 0);
  ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0644), 0);
  ASSERT_EQ(import(WriteTests(dir, "a.dpr", 2)).ExitCode, 0);
  EXPECT_EQ(QFileInfo(archive).permissions() & 0x0077, 0) << "narrowed to its user";

  ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0444), 0);
  const TCliResult refused = import(WriteTests(dir, "b.dpr", 2, 10));
  EXPECT_EQ(refused.ExitCode, 0) << refused.Err.toStdString();
  EXPECT_TRUE(refused.Out.endsWith(": 2 kept in the local spool\n")) << refused.Out.toStdString();
  EXPECT_TRUE(refused.Err.contains("the file is read-only")) << refused.Err.toStdString();
  for (const char* log : {"-wal", "-shm"})
    EXPECT_FALSE(QFileInfo::exists(archive + log)) << log;

  ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0600), 0);
  const TCliResult again = import(WriteTests(dir, "c.dpr", 1, 20));
  EXPECT_EQ(again.ExitCode, 0) << again.Err.toStdString();
  EXPECT_TRUE(again.Out.endsWith(": 1 added, 0 already there\n")) << again.Out.toStdString();
  EXPECT_TRUE(again.Err.contains("2 tests moved from the local spool")) << again.Err.toStdString();
}

// ---- damage that must not pass as sound --------------------------------------------------------

using TDamage = TArchiveStoreTest;
DAMPOLOG_FOR_BOTH_STORES(TDamage);

TEST_P(TDamage, WheelsAndSearchKeysAreCheckedByEverySearch)
{
  const auto archive = Open();
  archive->Import(MakeSampleDataSet({5, 10}, 74), "five");
  const QList<qint64> ids = ArchivedIds(*archive);
  ASSERT_EQ(ids.size(), 5);
  const QByteArray samples =
      Value("SELECT samples FROM wheels WHERE test_id = ? AND position = 0", {ids[0]})
          .toByteArray();
  QByteArray flipped = samples;
  flipped[flipped.size() - 1] = char(flipped.back() ^ 0x01);
  // A flipped byte in a sample, an edited wheel value, search keys that no longer match.
  Execute("UPDATE wheels SET samples = ? WHERE test_id = ? AND position = 0", {flipped, ids[0]});
  const char* edits[] = {
      "UPDATE wheels SET m1 = m1 + 1 WHERE test_id = ? AND position = 2",
      "UPDATE tests SET customer_key = 'zzz' WHERE id = ?",
      "UPDATE tests SET registration_key = 'ZZZ' WHERE id = ?",
  };
  for (int i = 1; i < 4; ++i)
    Execute(edits[i - 1], {ids[i]});

  QSet<qint64> damaged;
  for (const TArchivedTestRow& row : archive->Search({}))
    if (row.Damaged)
      damaged << row.ID;
  EXPECT_EQ(damaged, (QSet<qint64>{ids[0], ids[1], ids[2], ids[3]}));
  for (int i = 0; i < 5; ++i) {
    TDAMPRTEST d;
    if (i < 4)
      EXPECT_THROW(archive->Load({ids[i]}, d), EArchive) << i;
    else
      EXPECT_TRUE(archive->Load({ids[i]}, d));
  }
  // The next import of the same tests puts sound copies back, keys rebuilt from their fields.
  const TArchiveImport again = archive->Import(MakeSampleDataSet({5, 10}, 74), "again");
  EXPECT_EQ(again.Updated, 4);
  for (const TArchivedTestRow& row : archive->Search({}))
    EXPECT_FALSE(row.Damaged) << row.ID;
}

TEST_P(TDamage, EveryListedTestsWheelsAreJudgedInAnySearch)
{
  // Eight tests of eight vehicles, the newest last; the wheels of four are damaged each its own
  // way.
  const auto archive = Open();
  TDAMPRTEST d = MakeSampleDataSet({8, 10}, 76);
  for (int i = 0; i < 8; ++i) {
    d.Tests[i].TestTime = QStringLiteral("10:0%1").arg(i);
    d.Tests[i].VehicleRegistration = QStringLiteral("CAR %1").arg(i);
  }
  archive->Import(d, "eight");
  const QList<qint64> ids = ArchivedIds(*archive);
  ASSERT_EQ(ids.size(), 8);
  Execute("DELETE FROM wheels WHERE test_id = ?", {ids[1]});
  Execute("UPDATE wheels SET position = 7 WHERE test_id = ? AND position = 1", {ids[2]});
  Execute("DELETE FROM wheels WHERE test_id = ? AND position = 0", {ids[4]});
  Execute("UPDATE wheels SET ref_rating = 'X' WHERE test_id = ? AND position = 3", {ids[6]});

  struct TCase {
    QString Vehicle;
    int Limit;
    QList<int> Listed; // oldest first
    QList<int> Damaged;
  };
  const TCase cases[] = {
      {"", 0, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 2, 4, 6}},
      {"", 2, {6, 7}, {6}},
      {"", 4, {4, 5, 6, 7}, {4, 6}},
      {"car 4", 0, {4}, {4}},
      {"car 1", 0, {1}, {1}},
      {"car 3", 0, {3}, {}},
  };
  for (const TCase& c : cases) {
    TArchiveFilter filter;
    filter.Vehicle = c.Vehicle;
    filter.Limit = c.Limit;
    QList<int> listed, damaged;
    for (const TArchivedTestRow& row : archive->Search(filter)) {
      listed.prepend(int(ids.indexOf(row.ID)));
      if (row.Damaged)
        damaged.prepend(listed.first());
    }
    EXPECT_EQ(listed, c.Listed) << c.Vehicle.toStdString() << " " << c.Limit;
    EXPECT_EQ(damaged, c.Damaged) << c.Vehicle.toStdString() << " " << c.Limit;
  }
}

// ---- many writers at once -----------------------------------------------------------------------

using TWriters = TArchiveStoreTest;
DAMPOLOG_FOR_BOTH_STORES(TWriters);

TEST_P(TWriters, TwoImportsInOppositeOrderBothSucceed)
{
  TTempDir dir;
  const QString files[] = {WriteTests(dir, "up.dpr", 200),
                           WriteTests(dir, "down.dpr", 200, 1, "S-9", true)};
  for (int run = 0; run < 3; ++run) {
    std::unique_ptr<TProgramRun> importers[2];
    for (int i = 0; i < 2; ++i)
      importers[i] = std::make_unique<TProgramRun>(
          DAMPOLOG_CLI_PATH, QStringList{"archive", "import", "--archive", FUrl, files[i]});
    int added = 0;
    for (const auto& p : importers) {
      EXPECT_EQ(p->Wait(), 0) << p->Err().toStdString();
      added += QRegularExpression(": (\\d+) added")
                   .match(QString::fromUtf8(p->Out()))
                   .captured(1)
                   .toInt();
    }
    EXPECT_EQ(added, run == 0 ? 200 : 0);
  }
  EXPECT_EQ(Open()->TestCount(), 200);
}

TEST_P(TWriters, TwoProgramsMovingOneSpoolCountEachTestOnce)
{
  TTempDir dir;
  TDAMPRTEST waiting = MakeSampleDataSet({200, 10}, 75);
  for (int i = 0; i < 200; ++i)
    waiting.Tests[i].TestNumber = quint32(1000 + i);
  archivespool::Spool(FUrl, waiting, "waiting");
  std::unique_ptr<TProgramRun> movers[2];
  for (int i = 0; i < 2; ++i)
    movers[i] = std::make_unique<TProgramRun>(
        DAMPOLOG_CLI_PATH, QStringList{"archive", "import", "--archive", FUrl,
                                       WriteTests(dir, QStringLiteral("%1.dpr").arg(i), 1, i)});
  int moved = 0;
  for (const auto& p : movers) {
    EXPECT_EQ(p->Wait(), 0) << p->Err().toStdString();
    moved += QRegularExpression("(\\d+) tests moved")
                 .match(QString::fromUtf8(p->Err()))
                 .captured(1)
                 .toInt();
  }
  EXPECT_EQ(moved, 200);
  EXPECT_EQ(archivespool::SpooledTestCount(FUrl), 0);
  EXPECT_EQ(Open()->TestCount(), 202);
}

// An archive that cannot be reached: the import's tests wait in the spool, and a writer that
// starts moves them without being given anything to write.
TEST(ArchiveSpool, AnUnreachableImportSpoolsAndAStartingWriterMovesIt)
{
  TTempDir dir;
  const QString url = "sqlite:" + dir.Path("later/archive.sqlite");
  ASSERT_TRUE(dir.WriteFile("later", "a file where the folder would be"));
  const TCliResult spooled =
      RunCli({"archive", "import", "--archive", url, WriteTests(dir, "a.dpr", 3)});
  EXPECT_EQ(spooled.ExitCode, 0) << spooled.Err.toStdString();
  EXPECT_TRUE(spooled.Out.endsWith(": 3 kept in the local spool\n")) << spooled.Out.toStdString();
  EXPECT_EQ(archivespool::SpooledTestCount(url), 3);

  ASSERT_TRUE(QFile::remove(dir.Path("later")));
  TAutoArchive writer(nullptr, url);
  writer.WaitUntilDone();
  EXPECT_EQ(archivespool::SpooledTestCount(url), 0);
  EXPECT_EQ(TTestArchive(url).TestCount(), 3);
}

// ---- the password
// --------------------------------------------------------------------------------

TEST(ArchivePassword, AProcessThatHoldsOneWritesNoCoreFile)
{
  struct TCase {
    const char* Url;
    int Dumpable;
  };
  const TCase cases[] = {
      {"postgresql://u@h/db", 1},
      {"postgresql://u:secret@h/db", 0},
  };
  for (const TCase& c : cases) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      prctl(PR_SET_DUMPABLE, 1, 0, 0, 0);
      SetArchivePasswordSource(nullptr);
      TArchiveLocation location;
      QString error;
      ParseArchiveUrl(QString::fromLatin1(c.Url), location, error);
      ArchivePassword(location);
      _exit(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0));
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(WEXITSTATUS(status), c.Dumpable) << c.Url;
  }
}

} // namespace
