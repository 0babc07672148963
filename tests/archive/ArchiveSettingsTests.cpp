// Choosing a shared archive: the entered fields, the connection test against the private
// server (right and wrong password, wrong database, a later schema, a stopped server), the
// password from the keyring's seat or ~/.pgpass, and this PC's tests moved across once.
#include "ArchiveChoice.h"
#include "ArchiveConnection.h"
#include "ArchiveConnectionTest.h"
#include "ArchiveSchema.h"
#include "ArchiveTestSupport.h"
#include "ArchiveTransfer.h"
#include "Pgpass.h"
#include "PostgresServer.h"
#include "SampleDataSet.h"

#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <sys/stat.h>

namespace {

const QString Password = QStringLiteral("r:ght\\pw"); // both characters .pgpass escapes

// One server is shared by the whole suite, and every location points at its socket folder.
class SharedArchiveTest : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    QString error;
    bool started = false;
    Server = &SharedPostgresServer(error, started);
    ASSERT_TRUE(started) << error.toStdString();
    // Static, so the role and databases are made once per process even if the suite is set up
    // again. Once it is set, the short-circuit skips each statement.
    static bool made = false;
    for (const QString& statement :
         {QStringLiteral("CREATE ROLE keeper LOGIN PASSWORD '%1'").arg(Password),
          QStringLiteral("CREATE DATABASE shop OWNER keeper"),
          QStringLiteral("CREATE DATABASE later OWNER keeper"),
          QStringLiteral("CREATE DATABASE shared OWNER keeper")})
      ASSERT_TRUE(made || Server->Execute(statement, error)) << error.toStdString();
    made = true;
  }
  // Resets the password source after each test so an installed one cannot leak into the next.
  void TearDown() override { SetArchivePasswordSource({}); }

  static TArchiveLocation Shop(const QString& Pass = Password, const QString& Database = "shop")
  {
    TArchiveLocation l;
    l.Kind = TArchiveKind::PostgreSQL;
    l.Host = Server->SocketFolder();
    l.User = QStringLiteral("keeper");
    l.Password = Pass;
    l.Database = Database;
    return l;
  }

  static inline TPostgresServer* Server = nullptr;
  TTempDir Dir;
};

TEST_F(SharedArchiveTest, FieldsAreCheckedAndTheUrlReadsBackWithoutThePassword)
{
  // The password never appears in the URL. A socket folder becomes a host= parameter, a host with
  // spaces around it is trimmed, and "@" in a user is written as "%40".
  const struct {
    TArchiveFields Fields;
    QString Error; // a fragment; empty: accepted
    QString Url;
  } cases[] = {
      {{true, "db.example", "5433", "shop", "ann", "pw", "verify-full"},
       "",
       "postgresql://ann@db.example:5433/shop?sslmode=verify-full"},
      {{true, "/run/pg", "5432", "shop", "", "", ""}, "", "postgresql:///shop?host=/run/pg"},
      {{true, " db ", "5432", "shop", "a@b", "", ""}, "", "postgresql://a%40b@db/shop"},
      {{true, "", "5432", "shop", "", "", ""}, "host name", ""},
      {{true, "db example", "5432", "shop", "", "", ""}, "spaces", ""},
      {{true, "db", "0", "shop", "", "", ""}, "port", ""},
      {{true, "db", "65536", "shop", "", "", ""}, "port", ""},
      {{true, "db", "54x", "shop", "", "", ""}, "port", ""},
      {{true, "db", "5432", "", "", "", ""}, "database", ""},
      {{true, "db", "5432", "a/b", "", "", ""}, "database", ""},
      {{true, "db", "5432", "shop", "an n", "", ""}, "user", ""},
      {{true, "db", "5432", "shop", "", "", "sometimes"}, "SSL", ""},
      {{true, "db", "5432", "shop", "", "a\nb", ""}, "line break", ""},
  };
  for (const auto& c : cases) {
    TArchiveLocation location, back;
    QString error;
    EXPECT_EQ(ArchiveLocationFromFields(c.Fields, location, error), c.Error.isEmpty())
        << error.toStdString();
    EXPECT_TRUE(error.contains(c.Error))
        << error.toStdString() << " for " << c.Fields.Host.toStdString();
    // Rejected fields must give a message containing the fragment and are not turned into a URL.
    if (!c.Error.isEmpty())
      continue;
    const QString url = ArchiveUrlOf(location);
    EXPECT_EQ(url, c.Url);
    ASSERT_TRUE(ParseArchiveUrl(url, back, error)) << error.toStdString();
    EXPECT_EQ(back.Host, location.Host);
    EXPECT_EQ(back.Port, location.Port);
    EXPECT_EQ(back.User, location.User);
    EXPECT_EQ(back.Database, location.Database);
    EXPECT_EQ(back.SslMode, location.SslMode);
    // A URL read back never carries a password.
    EXPECT_TRUE(back.Password.isEmpty());
  }
}

TEST_F(SharedArchiveTest, ConnectionTestSaysWhatItFoundOrWhatFailed)
{
  TTestArchive(Shop(Password, "later")); // an archive, then marked as a later program's
  // A schema version above the program's own marks the archive as written by a later program.
  const QString mark = "UPDATE archive_info SET value = '99' WHERE name = 'schema_version'";
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "mark");
    ConfigurePostgresConnection(db, Shop(Password, "later"));
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(QSqlQuery(db).exec(mark));
  }
  // Removed after the scope ends, so no handle to the connection remains.
  QSqlDatabase::removeDatabase("mark");

  const struct {
    TArchiveLocation Location;
    TConnectionOutcome Outcome;
    QString Says;
  } cases[] = {
      {Shop(), TConnectionOutcome::Connected, "holds no archive yet"},
      {Shop("wrong"), TConnectionOutcome::AuthenticationFailed, "password is wrong or missing"},
      {Shop(""), TConnectionOutcome::AuthenticationFailed, "refused the user \"keeper\""},
      {Shop(Password, "nosuch"), TConnectionOutcome::DatabaseMissing, "no database \"nosuch\""},
      {Shop(Password, "later"), TConnectionOutcome::LaterSchema, "later version"},
  };
  // A wrong or empty password is refused differently. An absent database and a later schema are
  // recognised as such, and an empty database connects but holds no archive.
  for (const auto& c : cases) {
    const TConnectionReport report = ProbeArchive(c.Location);
    EXPECT_EQ(report.Outcome, c.Outcome) << report.Message.toStdString();
    EXPECT_TRUE(report.Message.contains(c.Says)) << report.Message.toStdString();
  }
  // The test wrote nothing: the empty database is still empty, and then it is an archive.
  EXPECT_EQ(ProbeArchive(Shop()).SchemaVersion, 0);
  TTestArchive(Shop()).Import(MakeSampleDataSet({3, 20}), "test");
  const TConnectionReport report = ProbeArchive(Shop());
  EXPECT_EQ(report.Tests, 3);
  EXPECT_TRUE(report.Message.contains(
      QStringLiteral("Archive schema %1, 3 tests.").arg(archiveschema::SchemaVersion)))
      << report.Message.toStdString();
  EXPECT_FALSE(report.ServerVersion.isEmpty());
}

TEST_F(SharedArchiveTest, StoppedServerIsUnreachableAndTheWindowIsToldOnItsOwnThread)
{
  TPostgresServer stopped;
  QString error;
  ASSERT_TRUE(stopped.Start(error)) << error.toStdString();
  stopped.Stop();
  TArchiveLocation location = Shop();
  location.Host = stopped.SocketFolder();

  QList<TConnectionReport> reports;
  // The callback ends the loop. With exactly one report expected, the test fails if the callback
  // runs twice or never.
  QEventLoop loop;
  TArchiveConnectionTest test([&](const TConnectionReport& Report) {
    reports << Report;
    loop.quit();
  });
  // Runs in the background, so it is still running right after Start.
  test.Start(location, std::chrono::minutes(2));
  EXPECT_TRUE(test.Running());
  // Limits the wait to two minutes if no report ever arrives.
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0].Outcome, TConnectionOutcome::HostUnreachable)
      << reports[0].Message.toStdString();
  EXPECT_TRUE(reports[0].Message.contains("No PostgreSQL server answers"))
      << reports[0].Message.toStdString();
  EXPECT_FALSE(test.Running());
}

TEST_F(SharedArchiveTest, PasswordComesFromTheInstalledSourceElsePgpass)
{
  SetArchivePasswordSource(
      [](const TArchiveLocation& L) { return L.User == "keeper" ? Password : QString(); });
  // With no password typed, the installed source supplies it.
  EXPECT_EQ(ProbeArchive(Shop("")).Outcome, TConnectionOutcome::Connected);
  EXPECT_EQ(ProbeArchive(Shop("wrong")).Outcome, TConnectionOutcome::AuthenticationFailed)
      << "a typed password goes first";
  SetArchivePasswordSource({});

  // A wildcard line before it would shadow the entry: ours goes in front and is the one read.
  const QString path = Dir.Path("pgpass");
  // A wildcard line for keeper placed before a new entry would be matched first.
  ASSERT_TRUE(Dir.WriteFile("pgpass", "# kept\n*:*:*:keeper:old\nother:5432:db:u:x\n"));
  qputenv("PGPASSFILE", path.toLocal8Bit());
  QString error;
  // Storing twice replaces the first entry, so only the second password appears in the file, in
  // front of the wildcard line.
  ASSERT_TRUE(StorePgpassEntry(Shop(), "first", error)) << error.toStdString();
  ASSERT_TRUE(StorePgpassEntry(Shop(), Password, error)) << error.toStdString();
  // ":" is written as "\:" and "\" as "\\", on the default port 5432.
  const QString entry = Server->SocketFolder() + ":5432:shop:keeper:r\\:ght\\\\pw";
  EXPECT_EQ(Dir.ReadFile("pgpass"),
            "# kept\n" + entry.toUtf8() + "\n*:*:*:keeper:old\nother:5432:db:u:x\n");
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // With no password typed and no source installed, the stored pgpass entry is used.
  EXPECT_EQ(ProbeArchive(Shop("")).Outcome, TConnectionOutcome::Connected);
  qunsetenv("PGPASSFILE");
}

TEST_F(SharedArchiveTest, ThisPcsTestsGoIntoTheSharedArchiveOnce)
{
  TTestArchive local("sqlite:" + Dir.Path("local.sqlite"));
  TDAMPRTEST one = MakeSampleDataSet({4, 30}, 5), other = MakeSampleDataSet({2, 30}, 6);
  other.SerialNumber = "OTHER-METER";
  local.Import(one, "download");
  local.Import(other, "download");
  TTestArchive shared(Shop(Password, "shared"));
  QList<int> steps;
  const TArchiveImport first = TransferArchive(local, shared, [&](int Done, int Total) {
    steps << Done * 100 + Total;
    return true;
  });
  EXPECT_EQ(first.Added, 6);
  // Each step is Done×100+Total: 106 means one of six, through 606.
  EXPECT_EQ(steps, (QList<int>{106, 206, 306, 406, 506, 606}));
  // Each test kept its own meter.
  QStringList meters;
  for (const TArchivedTestRow& row : shared.Search(TArchiveFilter()))
    meters << row.SerialNumber;
  EXPECT_EQ(meters.count("OTHER-METER"), 2);
  EXPECT_EQ(meters.count(one.SerialNumber), 4);
  // A second transfer adds nothing, and all six tests are already there.
  const TArchiveImport again = TransferArchive(local, shared, {});
  EXPECT_EQ(again.Added, 0);
  EXPECT_EQ(again.AlreadyThere, 6);
  // A callback returning false stops the transfer after the first test, which is already there.
  const TArchiveImport stopped = TransferArchive(local, shared, [](int, int) { return false; });
  EXPECT_EQ(stopped.AlreadyThere, 1) << "stopped after the first test";
}

} // namespace
