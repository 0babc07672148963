// The archive settings window against the private PostgreSQL server: what it accepts, what its
// connection test says, where OK puts the choice and the password, and the History window naming
// the archive in use. The settings file stays private whatever the umask.
#include "ArchiveChoice.h"
#include "ArchiveSettingsDialog.h"
#include "FakeUserDialogs.h"
#include "HistoryForm.h"
#include "Pgpass.h"
#include "PostgresServer.h"
#include "Registrysettings.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t Mode(const QString& Path)
{
  struct stat status {};
  return stat(QFile::encodeName(Path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

class ArchiveSettingsTest : public ::testing::Test {
protected:
  static void TearDownTestSuite() { StopSharedPostgresServer(); }
  void SetUp() override
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Temp.Path("config"));
    qputenv("PGPASSFILE", Temp.Path("pgpass").toLocal8Bit());
    // No secret service on this bus: the window offers ~/.pgpass instead.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + Temp.Path("no-bus")).toLocal8Bit());
  }
  void TearDown() override { qunsetenv("PGPASSFILE"); }

  // The private server with a user who needs a password and an empty database.
  TPostgresServer& Server()
  {
    QString error;
    bool started = false;
    TPostgresServer& server = SharedPostgresServer(error, started);
    EXPECT_TRUE(started) << error.toStdString();
    static bool made = false;
    if (!made) {
      for (const char* statement :
           {"CREATE ROLE examiner LOGIN PASSWORD 'right'", "CREATE DATABASE shop OWNER examiner"})
        EXPECT_TRUE(server.Execute(statement, error)) << error.toStdString();
    }
    made = true;
    return server;
  }
  template <class T> T* Find(QWidget& Dialog, const char* Name)
  {
    T* widget = Dialog.findChild<T*>(QLatin1String(Name));
    EXPECT_TRUE(widget) << Name;
    return widget;
  }
  void Fill(TArchiveSettings& Dialog, const QString& Host, const QString& Port,
            const QString& Database, const QString& Password)
  {
    Find<QRadioButton>(Dialog, "rbShared")->setChecked(true);
    Find<QLineEdit>(Dialog, "leHost")->setText(Host);
    Find<QLineEdit>(Dialog, "lePort")->setText(Port);
    Find<QLineEdit>(Dialog, "leDatabase")->setText(Database);
    Find<QLineEdit>(Dialog, "leUser")->setText("examiner");
    Find<QLineEdit>(Dialog, "lePassword")->setText(Password);
  }
  // Clicks "Test connection" and waits (generously) for its answer.
  QString TestConnection(TArchiveSettings& Dialog)
  {
    Find<QPushButton>(Dialog, "bbTest")->click();
    for (int i = 0; i < 1200 && Dialog.TestResult().startsWith("Testing"); ++i)
      QTest::qWait(50);
    return Dialog.TestResult();
  }

  TTempDir Temp;
  TFakeUserDialogs Dialogs;
};

TEST_F(ArchiveSettingsTest, ConnectionTestSaysWhatTheServerAnswered)
{
  // Each failure's wording is the archive's to test; here: the window shows the answer.
  TPostgresServer& server = Server();
  const struct {
    QString Host, Port, Password, Says;
  } cases[] = {
      {server.SocketFolder(), "5432", "right", "Connected to PostgreSQL"},
      {server.SocketFolder(), "5432", "wrong", "password is wrong or missing"},
      {server.SocketFolder(), "99999", "right", "The port is a number"},
      {"", "5432", "right", "Enter the server's host name"},
  };
  TArchiveSettings dialog;
  for (const auto& c : cases) {
    Fill(dialog, c.Host, c.Port, "shop", c.Password);
    const QString said = TestConnection(dialog);
    EXPECT_TRUE(said.contains(c.Says)) << said.toStdString();
  }
}

TEST_F(ArchiveSettingsTest, OkKeepsTheChoiceWithoutItsPasswordAndHistoryNamesIt)
{
  TPostgresServer& server = Server();
  TArchiveSettings dialog;
  ASSERT_TRUE(Find<QLabel>(dialog, "stKeyring")->text().contains("No secret service"));
  Fill(dialog, server.SocketFolder(), "5432", "shop", "right");
  Find<QLineEdit>(dialog, "lePort")->setText("0");
  dialog.accept();
  EXPECT_TRUE(dialog.TestResult().contains("port")) << "a wrong field keeps the window open";
  EXPECT_TRUE(StoredArchiveUrl().isEmpty());

  Find<QLineEdit>(dialog, "lePort")->setText("5432");
  Dialogs.Answers << TMsgResult::Yes; // keep it in the password file
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(Dialogs.Questions().size(), 1);
  EXPECT_TRUE(Dialogs.Questions()[0].contains(PgpassPath()));
  const QString url = "postgresql://examiner@/shop?host=" + server.SocketFolder();
  EXPECT_EQ(StoredArchiveUrl(), url);
  EXPECT_EQ(Temp.ReadFile("pgpass"),
            (server.SocketFolder() + ":5432:shop:examiner:right\n").toUtf8());
  EXPECT_EQ(Mode(Temp.Path("pgpass")), 0600u);

  // The window opens on what was kept; History uses it, finding the password in the file.
  TArchiveSettings again;
  EXPECT_EQ(Find<QLineEdit>(again, "leDatabase")->text(), "shop");
  EXPECT_TRUE(Find<QLineEdit>(again, "lePassword")->text().isEmpty());
  THistory history([](const TDAMPRTEST&) { return true; });
  history.Search();
  QTRY_VERIFY_WITH_TIMEOUT(!history.Busy(), 30000); // the archive answers on a thread of its own
  EXPECT_EQ(history.windowTitle(), "History - examiner@" + server.SocketFolder() + "/shop");
  StoreArchiveUrl("postgresql://examiner@/garage?host=" + server.SocketFolder());
  history.Search();
  QTRY_VERIFY_WITH_TIMEOUT(!history.Busy(), 30000);
  EXPECT_TRUE(history.windowTitle().endsWith("/garage (unreachable)"));
  EXPECT_TRUE(Find<QLabel>(history, "stStatus")->text().contains("garage"));
}

TEST_F(ArchiveSettingsTest, SettingsFileIsPrivateUnderAnOpenUmask)
{
  const mode_t old = umask(022);
  const QString file = QSettings(SettingsOrganization, SettingsApplication).fileName();
  ASSERT_FALSE(QFile::exists(file));
  WriteCommMethod(TCommMethod::Bluetooth);
  StoreArchiveUrl("postgresql://examiner@db/shop");
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(Mode(QFileInfo(file).path()), 0700u) << "the folder made for it";
  EXPECT_EQ(Mode(Temp.Path("config")), 0700u);
  // A file an older version left readable is narrowed, its contents kept.
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::ReadOther));
  EXPECT_EQ(MakeSettingsPrivate(), "");
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Bluetooth);
  umask(old);
}

} // namespace
