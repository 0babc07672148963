// The archive where it was attacked: texts too long for an index, what people type, damage,
// richer copies, older archives, private files, read-only and missing archives, and the spool
// that keeps tests while the archive is away.
#include "ArchiveSchema.h"
#include "ArchiveSpool.h"
#include "ArchiveTestSupport.h"
#include "AutoArchive.h"
#include "BuildTree.h"
#include "PostgresServer.h"
#include "SampleDataSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using THardened = TArchiveStoreTest;
// Runs every TEST_P below once for each store the macro supplies; Postgres() inside a test tells
// which store the current run uses.
DAMPOLOG_FOR_BOTH_STORES(THardened);

// Searches with only the vehicle and customer parts of the filter set and every other part left at
// its default.
QList<TArchivedTestRow> Find(TTestArchive& Archive, const QString& Vehicle,
                             const QString& Customer = {})
{
  TArchiveFilter filter;
  filter.Vehicle = Vehicle;
  filter.Customer = Customer;
  return Archive.Search(filter);
}

TEST_P(THardened, LongTextsGoInAndAreFoundExactly)
{
  TDAMPRTEST d = MakeSampleDataSet({3, 10}, 4);
  // 9003 characters ending in "end". A search on its 9000 R's can then match this test and the
  // "other" one, while a search that goes on with "e" matches only this one.
  const QString longReg = QString(9000, u'R') + QStringLiteral("end");
  d.SerialNumber = QString(3000, u'S');
  d.Tests[0].VehicleRegistration = longReg;
  d.Tests[0].CustomerName = QString(3000, u'ü');
  d.Tests[0].ExaminerID = QString(2800, u'E');
  d.Tests[0].TestTime = QString(5000, u'T');
  // Shares the same 9000-character prefix, so the prefix searches below find two tests and the
  // longer searches tell the two apart.
  d.Tests[1].VehicleRegistration = QString(9000, u'R') + QStringLiteral("other");
  const auto archive = Open();
  EXPECT_EQ(archive->Import(d, "long").Added, 3);

  struct TCase {
    QString Vehicle;
    QString Customer;
    int Found;
  };
  // Searches ignore case and match parts of the text. "r"×9000 and "R"×250 each find both tests.
  // 9000 R's plus "e" finds only longReg. 8999 R's plus "X" finds none. 3000 "Ü" find the 3000
  // "ü". 3001 "ü" find nothing, because the stored name is one character shorter.
  const TCase cases[] = {
      {longReg, {}, 1},
      {QString(9000, u'r'), {}, 2},
      {QString(250, u'R'), {}, 2},
      {QString(9000, u'R') + QStringLiteral("e"), {}, 1},
      {QString(8999, u'R') + QStringLiteral("X"), {}, 0},
      {{}, QString(3000, u'Ü'), 1},
      {{}, QString(3001, u'ü'), 0},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Find(*archive, c.Vehicle, c.Customer).size(), c.Found) << c.Vehicle.size();
  TDAMPRTEST back;
  // Reloads the one test found by its full registration. Equality with the original in every field
  // shows that no long text was cut short on the way in or out.
  ASSERT_TRUE(archive->Load({Find(*archive, longReg).constFirst().ID}, back));
  EXPECT_EQ(back.Tests[0], d.Tests[0]);
}

TEST_P(THardened, SearchFindsWhatPeopleType)
{
  TDAMPRTEST d = MakeSampleDataSet({4, 10}, 5);
  const QString registrations[] = {"ABC-003", "AB 12.3", "İSTANBUL 34", "xy\u2013 7"};
  const QString customers[] = {"Straße", "İSTANBUL", "ǅemal", "Ωmega"};
  for (int i = 0; i < 4; ++i) {
    d.Tests[i].VehicleRegistration = registrations[i];
    d.Tests[i].CustomerName = customers[i];
  }
  const auto archive = Open();
  archive->Import(d, "typed");
  struct TCase {
    QString Vehicle;
    QString Customer;
    QString Finds; // the registration found, or empty
  };
  // Case, spaces and punctuation are ignored. "ab123" finds "AB 12.3", "xy7" finds "xy– 7", ß
  // matches "SS", İ matches "i", ǅ matches "DŽ" and Ω matches "ω". Customer "istanbul" belongs to
  // the second test, so the row found carries that test's registration "AB 12.3". "abd" and
  // "strasze" match nothing.
  const TCase cases[] = {
      {"abc003", {}, "ABC-003"},   {"ABC 0", {}, "ABC-003"},        {"ab123", {}, "AB 12.3"},
      {"a.b-1 2", {}, "AB 12.3"},  {"istanbul", {}, "İSTANBUL 34"}, {"xy7", {}, "xy\u2013 7"},
      {{}, "STRASSE", "ABC-003"},  {{}, "strass", "ABC-003"},       {{}, "istanbul", "AB 12.3"},
      {{}, "DŽEM", "İSTANBUL 34"}, {{}, "ωME", "xy\u2013 7"},       {"abd", {}, {}},
      {{}, "strasze", {}},
  };
  for (const TCase& c : cases) {
    const QList<TArchivedTestRow> rows = Find(*archive, c.Vehicle, c.Customer);
    SCOPED_TRACE((c.Vehicle + u'|' + c.Customer).toStdString());
    // The assertion ends the test at the first wrong count, so rows[0] is only read when exactly
    // one row came back.
    ASSERT_EQ(rows.size(), c.Finds.isEmpty() ? 0 : 1);
    if (!rows.isEmpty()) {
      EXPECT_EQ(rows[0].VehicleRegistration, c.Finds); // kept as it was written
    }
  }
}

TEST_P(THardened, AChangedTestIsReportedAsDamagedAndTheOthersStillRead)
{
  const auto archive = Open();
  archive->Import(MakeSampleDataSet({3, 20}, 6), "three");
  // IDs of the first import. The checks below expect the same three IDs to name the tests in every
  // case.
  const QList<qint64> ids = ArchivedIds(*archive);
  struct TCase {
    const char* Statement;
    bool ShowsInSearch; // a search checks the test's row and its wheels alike
  };
  // Each statement alters stored data directly, bypassing the archive: a plain column, a chassis
  // field, one wheel value, and one wheel column overwritten with another.
  const TCase cases[] = {
      {"UPDATE tests SET vehicle_registration = 'XX-666' WHERE id = ?", true},
      {"UPDATE tests SET chassis_type = '9' WHERE id = ?", true},
      {"UPDATE wheels SET damping_efficiency = '99' WHERE position = 2 AND test_id = ?", true},
      {"UPDATE wheels SET samples = peaks WHERE position = 1 AND test_id = ?", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Statement);
    const auto fresh = Open();
    fresh->Import(MakeSampleDataSet({3, 20}, 6), "again"); // a damaged test is replaced
    // The "?" is bound to the middle test's ID, so only that test is damaged.
    Execute(QString::fromLatin1(c.Statement), {ids[1]});
    const QList<TArchivedTestRow> rows = fresh->Search({});
    ASSERT_EQ(rows.size(), 3);
    for (const TArchivedTestRow& row : rows)
      EXPECT_EQ(row.Damaged, c.ShowsInSearch && row.ID == ids[1]) << row.ID;
    TDAMPRTEST d;
    // The two undamaged tests still load together.
    EXPECT_TRUE(fresh->Load({ids[0], ids[2]}, d));
    // Loading the damaged test must throw; reaching ADD_FAILURE means it was read as sound.
    try {
      fresh->Load({ids[1]}, d);
      ADD_FAILURE() << "a changed test read as sound";
    } catch (const EArchive& E) {
      // The trailing space after the ID keeps, for example, test 1 from matching a message about
      // test 12.
      EXPECT_TRUE(E.Message().contains(QStringLiteral("damaged: test %1 ").arg(ids[1])))
          << E.Message().toStdString();
    }
  }
}

TEST_P(THardened, ARicherCopyReplacesThePoorerOneNeverTheOtherWayRound)
{
  const TDAMPRTEST rich = MakeSampleDataSet({1, 20}, 7);
  TDAMPRTEST poor = rich; // as an older meter writes it
  poor.Tests[0].Version = QStringLiteral("1.0");
  poor.Tests[0].ChassisType.clear();
  for (TWheel& w : poor.Tests[0].Wheels) {
    w.RefRating.clear();
    w.Maxima = {};
    w.Minima = {};
  }
  TDAMPRTEST mixed = rich; // gains nothing it lacks, loses a field
  mixed.Tests[0].CalcMethod.clear();

  const auto archive = Open();
  struct TStep {
    const TDAMPRTEST* Copy;
    int Added, Updated, AlreadyThere;
    const TDAMPRTEST* Kept;
  };
  // Traced: the poor copy goes into an empty archive and is added. The rich copy then updates it.
  // The poor copy again is only already there and the rich one stays. The mixed copy gains nothing
  // and lacks CalcMethod, so it too is already there and the rich one is kept.
  const TStep steps[] = {
      {&poor, 1, 0, 0, &poor},
      {&rich, 0, 1, 0, &rich},
      {&poor, 0, 0, 1, &rich},
      {&mixed, 0, 0, 1, &rich},
  };
  for (const TStep& s : steps) {
    const TArchiveImport result = archive->Import(*s.Copy, "copy");
    EXPECT_EQ(result.Added, s.Added);
    EXPECT_EQ(result.Updated, s.Updated);
    EXPECT_EQ(result.AlreadyThere, s.AlreadyThere);
    TDAMPRTEST back;
    // The archive only ever holds this one test, so loading every archived ID reads back exactly
    // the copy that was kept.
    ASSERT_TRUE(archive->Load(ArchivedIds(*archive), back));
    EXPECT_EQ(back.Tests, s.Kept->Tests);
  }
}

// The archive the first schema wrote, kept as the dump of such a file.
QStringList FirstSchemaStatements()
{
  QFile dump(QString::fromLocal8Bit(SourceTreePath("tests/archive/archive-v1.sql")));
  // Only an expectation: a missing dump yields no statements, and the caller's ASSERT_GT then
  // stops the test.
  EXPECT_TRUE(dump.open(QIODevice::ReadOnly));
  QStringList statements;
  QString statement;
  // Lines are collected until one ends in ';'. A semicolon inside a line does not split it, and
  // text after the last ';' is dropped.
  for (const QString& line : QString::fromUtf8(dump.readAll()).split(u'\n')) {
    statement += line + u'\n';
    // The statement is passed on without its closing semicolon.
    if (line.endsWith(u';')) {
      statements << statement.trimmed().chopped(1);
      statement.clear();
    }
  }
  return statements;
}

// Each column of Table in an SQLite file as its name, type and NOT NULL, in the table's order.
QStringList ColumnsOf(const QString& Path, const char* Table)
{
  QStringList columns;
  {
    // Its own named connection inside a scope, so the database handle and query are destroyed
    // before removeDatabase below. Qt warns when a connection still in use is removed.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cols"));
    db.setDatabaseName(Path);
    EXPECT_TRUE(db.open());
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(Table))));
    // SQLite's table_info gives the name in column 1, the declared type in column 2 and the NOT
    // NULL flag in column 3.
    while (query.next())
      columns << QStringLiteral("%1 %2 %3")
                     .arg(query.value(1).toString(), query.value(2).toString(),
                          query.value(3).toString());
  }
  QSqlDatabase::removeDatabase(QStringLiteral("cols"));
  return columns;
}

TEST_P(THardened, AnArchiveOfTheFirstSchemaIsBroughtUpToDate)
{
  QStringList statements = FirstSchemaStatements();
  ASSERT_GT(statements.size(), 10);
  // PostgreSQL cannot run an SQLite dump. Only the data rows are kept, minus those of SQLite's own
  // sqlite_ tables, and the first schema's PostgreSQL tables are created ahead of them.
  if (Postgres()) {
    // The same rows into the first schema's tables as PostgreSQL has them.
    statements.removeIf([](const QString& s) {
      return !s.startsWith(QLatin1String("INSERT")) || s.contains(QLatin1String("sqlite_"));
    });
    // SQLite blob literals X'…' become decode('…', 'hex') so the same bytes go into PostgreSQL.
    static const QRegularExpression blob(QStringLiteral("X'([0-9A-Fa-f]*)'"));
    for (QString& s : statements)
      s.replace(blob, QStringLiteral("decode('\\1', 'hex')"));
    statements = archiveschema::SchemaStep(1, TArchiveKind::PostgreSQL).Before + statements;
    // The rows came with explicit IDs. The serial sequence is moved to the largest one, so IDs
    // generated later do not collide with them.
    statements << "SELECT setval(pg_get_serial_sequence('tests', 'id'), max(id)) FROM tests";
  } else {
    // SQLite runs the whole dump except its transaction brackets, so each statement runs on its
    // own.
    statements.removeIf([](const QString& s) {
      return s.startsWith(QLatin1String("BEGIN")) || s.startsWith(QLatin1String("COMMIT"));
    });
  }
  for (const QString& s : std::as_const(statements))
    Execute(s);

  // Opening the archive brings the first-schema tables up to date.
  const auto archive = Open();
  if (!Postgres()) {
    // A new file lays its columns out as the first schema did, with the later ones after them.
    const QString fresh = FDir.Path("fresh.sqlite");
    TTestArchive(QStringLiteral("sqlite:") + fresh);
    // FUrl.mid(7) drops the 7 characters of "sqlite:" and leaves the file path. Columns must agree
    // in order, type and NOT NULL.
    for (const char* table : {"tests", "wheels"})
      EXPECT_EQ(ColumnsOf(fresh, table), ColumnsOf(FUrl.mid(7), table)) << table;
  }
  const QList<TArchivedTestRow> all = archive->Search({});
  // The dump holds four tests, and none may read as damaged after the upgrade.
  ASSERT_EQ(all.size(), 4);
  TDAMPRTEST d;
  for (const TArchivedTestRow& row : all) {
    EXPECT_FALSE(row.Damaged) << row.ID;
    EXPECT_TRUE(archive->Load({row.ID}, d));
  }
  // Old rows are found the same way as new ones, ignoring case and punctuation, by vehicle alone
  // and by both fields at once.
  EXPECT_EQ(Find(*archive, "ab100").size(), 1);
  EXPECT_EQ(Find(*archive, "ist34", "STRASSE").size(), 1);
  // The test archived from an older meter's file, now arriving richer.
  TDAMPRTEST later;
  ASSERT_EQ(later.LoadFromFile(QString::fromLocal8Bit(SourceTreePath("app/desktop/example.dpr"))),
            lsOK);
  // The richer file holds the same two tests. Neither is added, both are updated or already there,
  // at least one is updated, and the count stays at four.
  const TArchiveImport again = archive->Import(later, "later");
  EXPECT_EQ(again.Added, 0);
  EXPECT_EQ(again.Updated + again.AlreadyThere, 2);
  EXPECT_GE(again.Updated, 1);
  EXPECT_EQ(archive->TestCount(), 4);
  // New tests still get IDs of their own after the migrated ones.
  EXPECT_EQ(archive->Import(MakeSampleDataSet({2, 10}, 8), "new").Added, 2);
}

// dampolog-cli's reading commands: never creating an archive, reading one nobody may write,
// refusing one in memory, and showing fields and damage as they are.
TEST(ArchiveFile, ReadingCommandsOnMissingReadOnlyAndDamagedArchives)
{
  TTempDir dir;
  TDAMPRTEST d = MakeSampleDataSet({3, 10}, 30);
  // An escape sequence, the C1 control U+009B, a "%1" placeholder and a backslash, to see how list
  // prints a customer name.
  d.Tests[0].CustomerName = QStringLiteral("Evil\x1b[2J\u009b %1 \\");
  ASSERT_TRUE(d.SaveToFile(dir.Path("odd.dpr")));
  const QString url = "sqlite:" + dir.Path("ro/archive.sqlite");
  ASSERT_EQ(RunCli({"archive", "import", "--archive", url, dir.Path("odd.dpr")}).ExitCode, 0);

  // Read-only: nobody may write the folder or the file (run as "nobody" where this is root).
  const QStringList asUser = ::geteuid() == 0 ? QStringList{"setpriv", "--reuid=nobody",
                                                            "--regid=nogroup", "--clear-groups"}
                                              : QStringList{};
  // Root ignores these modes, which is why the command above runs as nobody when the effective
  // user is root. The outer folder stays traversable, while the archive folder and file lose write
  // permission.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path()).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path("ro/archive.sqlite")).constData(), 0444), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(dir.Path("ro")).constData(), 0555), 0);
  // Under setpriv the CLI path follows setpriv's own arguments; otherwise the CLI runs directly.
  TProgramRun readOnly(
      asUser.isEmpty() ? QString::fromLocal8Bit(DAMPOLOG_CLI_PATH) : asUser[0],
      (asUser.isEmpty() ? QStringList{} : asUser.mid(1) + QStringList{DAMPOLOG_CLI_PATH}) +
          QStringList{"archive", "list", "--archive", url});
  EXPECT_EQ(readOnly.Wait(), 0) << readOnly.Err().toStdString();
  // One line for each of the three imported tests.
  EXPECT_EQ(readOnly.Out().count('\n'), 3);
  ::chmod(QFile::encodeName(dir.Path("ro")).constData(), 0755);
  ::chmod(QFile::encodeName(dir.Path("ro/archive.sqlite")).constData(), 0644);

  struct TCase {
    QStringList Arguments;
    int ExitCode;
    QString Out; // a regular expression
    QString Err; // a regular expression
  };
  const QString missing = dir.Path("missing/archive.sqlite");
  // A missing archive gives status 50, and its path is quoted in the message. An in-memory archive
  // and a malformed date give status 1. The customer search ignores case and prints the name with
  // controls as \x escapes, the backslash doubled and "%1" left as written.
  const TCase cases[] = {
      {{"list", "--archive", "sqlite:" + missing}, 50, "^$", "\"" + missing + "\" does not exist"},
      {{"export", "--archive", "sqlite:" + missing, "--id", "1", dir.Path("x.dpr")},
       50,
       "^$",
       "does not exist"},
      {{"import", "--archive", "sqlite::memory:", dir.Path("odd.dpr")}, 1, "^$", "in memory"},
      {{"list", "--archive", url, "--from", "2026-11-03x"}, 1, "^$", "YYYY-MM-DD"},
      {{"list", "--archive", url, "--customer", "evil"},
       0,
       "^\\d+\t[^\t]+\t[^\t]+\tEvil\\\\x1b\\[2J\\\\x9b %1 \\\\\\\\\t[^\t]+\t[^\t]+\n$",
       "^$"},
  };
  for (const TCase& c : cases) {
    const TCliResult run = RunCli(QStringList{"archive"} + c.Arguments);
    SCOPED_TRACE(c.Arguments.join(' ').toStdString() + "\n" + run.Out.toStdString() +
                 run.Err.toStdString());
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    EXPECT_TRUE(QRegularExpression(c.Out).match(run.Out).hasMatch());
    EXPECT_TRUE(QRegularExpression(c.Err).match(run.Err).hasMatch());
  }
  // No command created the missing archive's folder.
  EXPECT_FALSE(QFileInfo::exists(dir.Path("missing")));

  // A test changed behind the archive's back: the others are listed, it is named, status 50.
  {
    // The archive is opened only to learn the IDs. The damage goes in through a separate raw
    // SQLite connection.
    TTestArchive archive(url);
    const qint64 id = ArchivedIds(archive)[1];
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "damage");
    db.setDatabaseName(dir.Path("ro/archive.sqlite"));
    ASSERT_TRUE(db.open());
    QSqlQuery(db).exec(
        QStringLiteral("UPDATE tests SET vehicle_registration = 'X' WHERE id = %1").arg(id));
    // Closing, dropping the last handle and only then removing the connection leaves no open
    // connection on the file for the CLI runs.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("damage");
    const TCliResult listed = RunCli({"archive", "list", "--archive", url});
    // The two sound tests are still listed, while the damaged one makes the status 50.
    EXPECT_EQ(listed.ExitCode, 50);
    EXPECT_EQ(listed.Out.count('\n'), 2);
    EXPECT_TRUE(listed.Err.contains(QStringLiteral("damaged: test %1 ").arg(id)))
        << listed.Err.toStdString();
    const TCliResult exported = RunCli({"archive", "export", "--archive", url, "--id",
                                        QString::number(id), dir.Path("damaged.dpr")});
    EXPECT_EQ(exported.ExitCode, 50);
  }
}

TEST(ArchiveFile, NewFoldersAndFilesAreTheUsersAlone)
{
  TTempDir dir;
  // Under umask 022, new entries would normally be readable by group and others. The expected
  // modes grant the owner alone: 0700 for folders and 0600 for the file and its WAL and SHM
  // companions.
  const mode_t old = ::umask(022);
  {
    TTestArchive archive("sqlite:" + dir.Path("new/deeper/archive.sqlite"));
    archive.Import(MakeSampleDataSet({1, 10}, 9), "one");
    struct TCase {
      QString Path;
      QFile::Permissions Mode;
    };
    const QFile::Permissions folder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    const QFile::Permissions file =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const TCase cases[] = {
        {dir.Path("new"), folder},
        {dir.Path("new/deeper"), folder},
        {dir.Path("new/deeper/archive.sqlite"), file},
        {dir.Path("new/deeper/archive.sqlite-wal"), file},
        {dir.Path("new/deeper/archive.sqlite-shm"), file},
    };
    for (const TCase& c : cases)
      EXPECT_EQ(QFileInfo(c.Path).permissions(), c.Mode) << c.Path.toStdString();
  }
  ::umask(old);
}

// The archive's tests in the spool while the server is stopped, in the archive once it is back,
// each exactly once.
TEST(ArchiveSpool, TestsWaitWhileTheServerIsDownAndMoveOnceItIsBack)
{
  // One test is written while the server runs, and then the server is stopped.
  TPostgresServer server;
  QString error;
  ASSERT_TRUE(server.Start(error)) << error.toStdString();
  ASSERT_TRUE(server.Execute(QStringLiteral("CREATE DATABASE spooled"), error));
  const QString url = server.Url(QStringLiteral("spooled"));
  TTestArchive(url).Import(MakeSampleDataSet({1, 10}, 20), "before");
  server.Stop();

  // The variable points TAutoArchive at this archive.
  qputenv("DAMPOLOG_ARCHIVE", url.toLocal8Bit());
  QStringList warnings;
  TAutoArchive writer([&](const QString& Message) { warnings << Message; });
  const TDAMPRTEST first = MakeSampleDataSet({2, 10}, 21);
  // Two data sets of two and three tests go to the spool, yet only one warning is expected.
  writer.Keep(first, "first");
  writer.Keep(MakeSampleDataSet({3, 10}, 22), "second");
  writer.WaitUntilDone();
  // WaitUntilDone does not deliver the warning; processing events does.
  QCoreApplication::processEvents(); // the warning is queued to this thread
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains("local spool")) << warnings[0].toStdString();
  EXPECT_EQ(archivespool::SpooledTestCount(url), 5);

  ASSERT_TRUE(server.Resume(error)) << error.toStdString();
  // As if an earlier move had committed one data set and stopped before the spool's commit.
  TTestArchive(url).Import(first, "first");
  // Keeping one more test once the server is back moves the spool. "first" is already in the
  // archive, so its tests must not be counted twice.
  writer.Keep(MakeSampleDataSet({1, 10}, 23), "after");
  writer.WaitUntilDone();
  qunsetenv("DAMPOLOG_ARCHIVE");
  EXPECT_EQ(archivespool::SpooledTestCount(url), 0);
  TTestArchive archive(url);
  // One test from before, five from the spool and one kept afterwards: seven.
  EXPECT_EQ(archive.TestCount(), 1 + 5 + 1);
}

// A server that takes the connection and never answers: leaving waits only as long as it is
// told, says what was still queued, and keeps it in the spool.
TEST(ArchiveSpool, LeavingDoesNotWaitForAServerThatNeverAnswers)
{
  TPostgresServer server;
  QString error;
  ASSERT_TRUE(server.Start(error)) << error.toStdString();
  ASSERT_TRUE(server.Execute(QStringLiteral("CREATE DATABASE stuck"), error));
  const QString url = server.Url(QStringLiteral("stuck"));
  TTestArchive(url).Import(MakeSampleDataSet({1, 10}, 40), "before");
  // The server takes connections but never answers until Freeze(false).
  ASSERT_TRUE(server.Freeze(true));
  qputenv("DAMPOLOG_ARCHIVE", url.toLocal8Bit());
  QString left;
  {
    TAutoArchive writer(nullptr);
    writer.Keep(MakeSampleDataSet({2, 10}, 41), "first");
    writer.Keep(MakeSampleDataSet({3, 10}, 42), "second");
    // Finish(0) waits no time at all and returns what was still queued.
    left = writer.Finish(0);
  }
  qunsetenv("DAMPOLOG_ARCHIVE");
  // The archive is named up to the query. When the URL has no "?", indexOf gives -1 and mid keeps
  // the whole URL.
  EXPECT_TRUE(left.startsWith("5 tests were still being written to the archive \"" +
                              url.mid(0, url.indexOf('?'))))
      << left.toStdString();
  EXPECT_TRUE(left.contains("kept in the local spool")) << left.toStdString();
  EXPECT_EQ(archivespool::SpooledTestCount(url), 5);
  // Unfreezes the server so it can shut down.
  ASSERT_TRUE(server.Freeze(false));
}

} // namespace
