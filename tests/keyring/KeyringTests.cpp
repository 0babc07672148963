// The shared archive's password in a real secret service: a session bus of the test's own and
// gnome-keyring on it, unlocked without a desktop. The first case runs before the keyring starts
// (each case is its own process under CTest).
#include "ArchiveChoice.h"
#include "ArchiveKeyring.h"
#include "BuildTree.h"
#include "Pgpass.h"
#include "PostgresServer.h"
#include "SettingsStore.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char* const BusConfig =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
    "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig><type>session</type><listen>unix:path=%1</listen>"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
    "</busconfig>\n";

class KeyringTest : public ::testing::Test {
protected:
  // A bus with no services to start: nothing answers for secrets until the keyring runs.
  static void SetUpTestSuite()
  {
    Dir = new QTemporaryDir(QDir::tempPath() + "/dampolog-keyring-XXXXXX");
    QFile config(Dir->filePath("bus.conf"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QString::fromLatin1(BusConfig).arg(Dir->filePath("bus")).toUtf8());
    config.close();
    Bus = new QProcess;
    Bus->start("dbus-daemon", {"--nofork", "--config-file=" + Dir->filePath("bus.conf")});
    ASSERT_TRUE(Bus->waitForStarted()) << "dbus-daemon (scripts/setup installs it)";
    for (int i = 0; i < 600 && !QFile::exists(Dir->filePath("bus")); ++i)
      QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(Dir->filePath("bus"))) << Bus->readAllStandardError().toStdString();
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Dir->filePath("bus")).toLocal8Bit());
    qputenv("PGPASSFILE", Dir->filePath("pgpass").toLocal8Bit());
  }
  static void TearDownTestSuite()
  {
    // GLib's bus connection ends the process with SIGTERM when its bus goes away, as at the end
    // of a desktop session; here the bus goes first on purpose.
    std::signal(SIGTERM, SIG_IGN);
    for (QProcess* p : {Keyring, Bus})
      if (p) {
        p->kill();
        p->waitForFinished();
        delete p;
      }
    delete Dir;
    StopSharedPostgresServer();
  }
  void SetUp() override { QSettings(SettingsOrganization, SettingsApplication).clear(); }

  static void StartKeyring()
  {
    if (Keyring)
      return;
    QDir().mkpath(Dir->filePath("home/run"));
    QFile::setPermissions(Dir->filePath("home/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", Dir->filePath("home"));
    environment.insert("XDG_DATA_HOME", Dir->filePath("home/data"));
    environment.insert("XDG_RUNTIME_DIR", Dir->filePath("home/run"));
    Keyring = new QProcess;
    Keyring->setProcessEnvironment(environment);
    // --unlock makes the login keyring with the password on standard input, no prompt.
    Keyring->start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    ASSERT_TRUE(Keyring->waitForStarted()) << "gnome-keyring (scripts/setup installs it)";
    Keyring->write("test-login");
    Keyring->closeWriteChannel();
    for (int i = 0; i < 600 && !SecretServiceAvailable(); ++i)
      QTest::qWait(50);
    ASSERT_TRUE(SecretServiceAvailable()) << Keyring->readAllStandardError().toStdString();
  }

  static TArchiveLocation Location(const QString& Database, int Port = 5432)
  {
    TArchiveLocation l;
    l.Kind = TArchiveKind::PostgreSQL;
    l.Host = QStringLiteral("db.workshop");
    l.Port = Port;
    l.User = QStringLiteral("examiner");
    l.Database = Database;
    return l;
  }

  // No space in its path: a bus address would need it escaped.
  static inline QTemporaryDir* Dir = nullptr;
  static inline QProcess* Bus = nullptr;
  static inline QProcess* Keyring = nullptr;
};

TEST_F(KeyringTest, WithoutASecretServiceTheSettingsPasswordGoesToPgpass)
{
  ASSERT_FALSE(Keyring) << "runs before the keyring starts";
  EXPECT_FALSE(SecretServiceAvailable());
  EXPECT_EQ(StoreArchivePassword(Location("shop"), "pw").Status, TKeyringStatus::NoSecretService);
  EXPECT_EQ(ReadArchivePassword(Location("shop")).Status, TKeyringStatus::NoSecretService);

  QSettings(SettingsOrganization, SettingsApplication)
      .setValue("ArchiveUrl", "postgresql://examiner:s3cret@db.workshop/shop");
  EXPECT_TRUE(MoveSettingsPasswordToKeyring().contains(PgpassPath()));
  EXPECT_EQ(StoredArchiveUrl(), "postgresql://examiner@db.workshop/shop");
  QFile pgpass(PgpassPath());
  ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
  EXPECT_EQ(pgpass.readAll(), "db.workshop:5432:shop:examiner:s3cret\n");
  EXPECT_TRUE(MoveSettingsPasswordToKeyring().isEmpty()) << "moved once";
}

TEST_F(KeyringTest, OnePasswordPerUserHostPortAndDatabase)
{
  StartKeyring();
  const TArchiveLocation shop = Location("shop"), otherPort = Location("shop", 5433),
                         otherDb = Location("yard");
  for (const auto& [location, password] :
       {std::pair{shop, "one"}, std::pair{otherPort, "two"}, std::pair{otherDb, "three"}})
    ASSERT_EQ(StoreArchivePassword(location, password).Status, TKeyringStatus::Done);
  EXPECT_EQ(ReadArchivePassword(shop).Password, "one");
  EXPECT_EQ(ReadArchivePassword(otherPort).Password, "two");
  EXPECT_EQ(ReadArchivePassword(otherDb).Password, "three");
  EXPECT_EQ(StoreArchivePassword(shop, "changed").Status, TKeyringStatus::Done);
  EXPECT_EQ(ReadArchivePassword(shop).Password, "changed");
  EXPECT_EQ(ForgetArchivePassword(shop).Status, TKeyringStatus::Done);
  EXPECT_EQ(ReadArchivePassword(shop).Status, TKeyringStatus::NotFound);
  EXPECT_EQ(ReadArchivePassword(otherPort).Password, "two");
}

TEST_F(KeyringTest, WorkersReadTheKeyringAsTheWindowDoes)
{
  // Archives opened on workers ask for the password there, several at once.
  StartKeyring();
  ASSERT_EQ(StoreArchivePassword(Location("yard"), "w").Status, TKeyringStatus::Done);
  QStringList read(3);
  std::vector<std::thread> workers;
  for (int i = 0; i < 3; ++i)
    workers.emplace_back([&read, i] { read[i] = ReadArchivePassword(Location("yard")).Password; });
  for (std::thread& w : workers)
    w.join();
  QCoreApplication::processEvents(); // what the jobs left queued, had they run on the workers
  EXPECT_EQ(read, QStringList({"w", "w", "w"}));
}

TEST_F(KeyringTest, SettingsPasswordMovesIntoTheKeyringOnce)
{
  StartKeyring();
  QSettings(SettingsOrganization, SettingsApplication)
      .setValue("ArchiveUrl", "postgresql://examiner:p%40ss@db.workshop:6000/yard");
  EXPECT_TRUE(MoveSettingsPasswordToKeyring().contains("keyring"));
  EXPECT_EQ(StoredArchiveUrl(), "postgresql://examiner@db.workshop:6000/yard");
  EXPECT_EQ(ReadArchivePassword(Location("yard", 6000)).Password, "p@ss");
  EXPECT_TRUE(MoveSettingsPasswordToKeyring().isEmpty());
}

TEST_F(KeyringTest, CommandLineFindsTheKeyringsPasswordAndStillRefusesOneInTheUrl)
{
  StartKeyring();
  QString error;
  bool started = false;
  TPostgresServer& server = SharedPostgresServer(error, started);
  ASSERT_TRUE(started) << error.toStdString();
  ASSERT_TRUE(server.Execute("CREATE ROLE examiner LOGIN PASSWORD 'kept'", error));
  ASSERT_TRUE(server.Execute("CREATE DATABASE shop OWNER examiner", error));
  TArchiveLocation location = Location("shop");
  location.Host = server.SocketFolder();
  const QString url = "postgresql://examiner@/shop?host=" + server.SocketFolder();
  const auto list = [](const QString& Url) {
    TProgramRun run(DAMPOLOG_CLI_PATH, {"archive", "list", "--archive", Url});
    const int status = run.Wait();
    return std::pair{status, QString::fromLocal8Bit(run.Err())};
  };
  EXPECT_EQ(list(url).first, 50) << "no password anywhere yet";
  ASSERT_EQ(StoreArchivePassword(location, "kept").Status, TKeyringStatus::Done);
  const auto [status, message] = list(url);
  EXPECT_EQ(status, 51) << "opened, and nothing archived: " << message.toStdString();
  EXPECT_TRUE(list("postgresql://examiner:kept@/shop?host=" + server.SocketFolder())
                  .second.contains("must not carry a password"));
}

} // namespace
