/*
 * Gives each parameterized archive test a fresh store. For SQLite this is a UUID-named file in the
 * fixture's temporary folder; for PostgreSQL it is a new UUID-named database on the shared server.
 * Either way, its URL is kept in FUrl. Execute and Value reach that same database through a
 * separate Qt SQL connection that is opened and removed on every call. A global gtest environment
 * stops the shared server once the whole run is over. RunCli runs the command-line program and
 * collects its exit code and output, and ArchivedIds lists every archived test's ID in ascending
 * order.
 */
#include "ArchiveTestSupport.h"

#include "BuildTree.h"
#include "PostgresServer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <algorithm>

namespace {

// The server is stopped while the application object still exists.
class TStopServer : public ::testing::Environment {
public:
  void TearDown() override { StopSharedPostgresServer(); }
};
// Registered during static initialization; gtest takes ownership of the environment and calls its
// TearDown once, after all tests have run.
[[maybe_unused]] ::testing::Environment* const StopServer =
    ::testing::AddGlobalTestEnvironment(new TStopServer);

} // namespace

void TArchiveStoreTest::SetUp()
{
  // A new UUID per call means that calling SetUp again inside one test gives a new empty archive.
  if (!Postgres()) {
    FUrl = QStringLiteral("sqlite:") +
           FDir.Path(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".sqlite"));
    return;
  }
  QString error;
  bool started = false;
  const TPostgresServer& server = SharedPostgresServer(error, started);
  ASSERT_TRUE(started) << "the private PostgreSQL server did not start: " << error.toStdString();
  // The "t" prefix makes the name start with a letter even when the UUID's first 16 hex digits
  // begin with a digit, so CREATE DATABASE needs no quoting.
  const QString database =
      QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128).left(16);
  ASSERT_TRUE(server.Execute(QStringLiteral("CREATE DATABASE ") + database, error))
      << error.toStdString();
  FUrl = server.Url(database);
}

namespace {

// Runs Statement on the archive URL names through a connection of its own; the query's first
// value of its first row, if any.
QVariant RunStatement(const QString& Url, bool Postgres, const QString& Statement,
                      const QVariantList& Values)
{
  TArchiveLocation location;
  QString error;
  EXPECT_TRUE(ParseArchiveUrl(Url, location, error));
  // A UUID connection name cannot collide with Qt's default connection or with one the archive
  // code holds.
  const QString name = QUuid::createUuid().toString();
  QVariant value;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(
        Postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (Postgres) {
      db.setHostName(location.Host);
      db.setUserName(location.User);
      db.setDatabaseName(location.Database);
    } else {
      db.setDatabaseName(location.Path);
    }
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    QSqlQuery query(db);
    if (Values.isEmpty()) { // also statements a server does not prepare, such as CREATE
      EXPECT_TRUE(query.exec(Statement)) << query.lastError().text().toStdString();
    } else {
      // Values are bound positionally, in list order, to the statement's ? placeholders.
      EXPECT_TRUE(query.prepare(Statement)) << query.lastError().text().toStdString();
      for (const QVariant& v : Values)
        query.addBindValue(v);
      EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    // For statements that are not SELECTs, or that return no rows, the value stays an invalid
    // QVariant.
    if (query.isSelect() && query.next())
      value = query.value(0);
  }
  // db and query have left their scope by now, so Qt can drop the connection without warning that
  // it is still in use.
  QSqlDatabase::removeDatabase(name);
  return value;
}

} // namespace

void TArchiveStoreTest::Execute(const QString& Statement, const QVariantList& Values) const
{
  RunStatement(FUrl, Postgres(), Statement, Values);
}

QVariant TArchiveStoreTest::Value(const QString& Statement, const QVariantList& Values) const
{
  return RunStatement(FUrl, Postgres(), Statement, Values);
}

std::string StoreName(const ::testing::TestParamInfo<TArchiveKind>& Info)
{
  // The name is appended to each instantiated test's name, for example ".../SQLite".
  return Info.param == TArchiveKind::SQLite ? "SQLite" : "PostgreSQL";
}

TCliResult RunCli(const QStringList& Arguments, const QStringList& Environment)
{
  TProgramRun run(QString::fromLocal8Bit(DAMPOLOG_CLI_PATH), Arguments, Environment);
  TCliResult result;
  // Wait returns the exit code; the output is read only after the program has ended.
  result.ExitCode = run.Wait();
  result.Out = QString::fromUtf8(run.Out());
  result.Err = QString::fromUtf8(run.Err());
  return result;
}

QList<qint64> ArchivedIds(TTestArchive& Archive)
{
  QList<qint64> ids;
  // An empty filter matches every archived test; sorting makes the order independent of the
  // search's newest-first order.
  for (const TArchivedTestRow& row : Archive.Search({}))
    ids << row.ID;
  std::sort(ids.begin(), ids.end());
  return ids;
}
