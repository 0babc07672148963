/*
 * Runs a throwaway PostgreSQL server for tests in a temporary folder, reachable only through a
 * Unix socket in its "socket" subfolder. Start finds an installed server, creates and configures
 * the cluster, then starts it with pg_ctl. Each tool goes through Run, which switches to the
 * unprivileged user when the process is root. Execute opens a fresh connection per statement to
 * the "postgres" database. SharedPostgresServer keeps one server per process, started on the first
 * call; StopSharedPostgresServer destroys it, and its destructor stops it.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

// Account that initdb and pg_ctl run as, and that owns the server's folders, whenever the test
// process runs as root.
const char* const ServerUser = "nobody";

// Returns the first bin folder, trying 15, then 16, then 17, that contains initdb; returns an
// empty string if none does, which Start reports as an error.
QString FindBinaries()
{
  for (const QString& version :
       {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17")}) {
    const QString bin = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(version);
    if (QFile::exists(bin + QStringLiteral("/initdb")))
      return bin;
  }
  return QString();
}

} // namespace

TPostgresServer::~TPostgresServer()
{
  Stop();
}

// Returns true only if the tool exits normally with code 0 within 120 seconds. On timeout, crash
// or a nonzero code, Error gets the tool name, Qt's process error text and all of the tool's
// output.
bool TPostgresServer::Run(const QString& Tool, const QStringList& Arguments, QString& Error) const
{
  QProcess process;
  // Stdout and stderr are merged so the single readAll below captures the tool's whole message.
  process.setProcessChannelMode(QProcess::MergedChannels);
  // As root the tool is started through runuser as ServerUser.
  if (geteuid() == 0)
    process.start(QStringLiteral("runuser"),
                  QStringList{"-u", ServerUser, "--", FBin + u'/' + Tool} + Arguments);
  else
    process.start(FBin + u'/' + Tool, Arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    Error = Tool + QStringLiteral(" failed: ") + process.errorString() + u'\n' +
            QString::fromLocal8Bit(process.readAll());
    return false;
  }
  return true;
}

bool TPostgresServer::Start(QString& Error)
{
  FBin = FindBinaries();
  if (FBin.isEmpty()) {
    Error = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/15/bin/initdb); "
                           "scripts/setup installs it");
    return false;
  }
  // mkdir fails if "socket" already exists or the folder cannot be written, so each server gets
  // its own empty socket folder.
  if (!FDir.isValid() || !QDir(FDir.path()).mkdir(QStringLiteral("socket"))) {
    Error = QStringLiteral("no temporary folder for the server");
    return false;
  }
  if (geteuid() == 0) {
    const passwd* user = getpwnam(ServerUser);
    // chown returns nonzero on failure. Both the data parent and the socket folder must belong to
    // ServerUser, or initdb and the server cannot write there.
    if (!user || chown(QFile::encodeName(FDir.path()).constData(), user->pw_uid, user->pw_gid) ||
        chown(QFile::encodeName(SocketFolder()).constData(), user->pw_uid, user->pw_gid)) {
      Error = QStringLiteral("cannot hand the server's folder to the user nobody");
      return false;
    }
  }
  const QString data = FDir.path() + QStringLiteral("/data");
  // An ICU default collation, as many servers have: the archive's prefix search must not
  // depend on the server's collation.
  if (!Run(QStringLiteral("initdb"),
           {"-D", data, "-U", "dampolog", "-E", "UTF8", "--locale=C.UTF-8", "--locale-provider=icu",
            "--icu-locale=de-DE", "-N", "--auth-local=trust"},
           Error))
    return false;
  // Truncate replaces the file initdb wrote. The role dampolog connects over the socket without a
  // password; every other role needs a SCRAM password.
  QFile hba(data + QStringLiteral("/pg_hba.conf"));
  if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      hba.write("local all dampolog trust\nlocal all all scram-sha-256\n") < 0) {
    Error = QStringLiteral("cannot write pg_hba.conf");
    return false;
  }
  hba.close();
  // -k puts the socket in SocketFolder, and an empty listen_addresses turns TCP off. Turning fsync
  // and full_page_writes off trades crash safety for speed, which a disposable cluster does not
  // need.
  const QString options = QStringLiteral("-k %1 -c listen_addresses= -c fsync=off "
                                         "-c full_page_writes=off -c max_connections=40")
                              .arg(SocketFolder());
  // -w with -t 60 makes pg_ctl wait up to 60 seconds until the server accepts connections. On
  // failure the server log is appended to Error, because pg_ctl's own output rarely says why.
  if (!Run(QStringLiteral("pg_ctl"),
           {"-D", data, "-o", options, "-l", FDir.path() + QStringLiteral("/server.log"), "-w",
            "-t", "60", "start"},
           Error)) {
    QFile log(FDir.path() + QStringLiteral("/server.log"));
    if (log.open(QIODevice::ReadOnly))
      Error += QString::fromLocal8Bit(log.readAll());
    return false;
  }
  // Set only after a successful start, so Stop and the destructor try pg_ctl stop only on a
  // running server.
  FStarted = true;
  return true;
}

void TPostgresServer::Stop()
{
  if (!FStarted)
    return;
  QString ignored;
  // Immediate mode stops without waiting for open client sessions. A failure is ignored because
  // nothing can act on it during teardown.
  Run(QStringLiteral("pg_ctl"),
      {"-D", FDir.path() + QStringLiteral("/data"), "-m", "immediate", "-w", "stop"}, ignored);
  FStarted = false;
}

QString TPostgresServer::Url(const QString& Database) const
{
  // The host parameter names the socket folder, so libpq connects over the Unix socket, not TCP.
  return QStringLiteral("postgresql://dampolog@/%1?host=%2").arg(Database, SocketFolder());
}

bool TPostgresServer::Execute(const QString& Statement, QString& Error) const
{
  // Each call registers a uniquely named Qt connection, so repeated or concurrent calls never
  // reuse an entry in Qt's global connection list.
  const QString name = QUuid::createUuid().toString();
  bool ok = false;
  {
    // The block makes db and query go out of scope before removeDatabase, which expects no live
    // handle to the connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(SocketFolder());
    db.setUserName(QStringLiteral("dampolog"));
    db.setDatabaseName(QStringLiteral("postgres"));
    if (!db.open()) {
      Error = db.lastError().text();
    } else {
      QSqlQuery query(db);
      ok = query.exec(Statement);
      if (!ok)
        Error = query.lastError().text();
    }
  }
  QSqlDatabase::removeDatabase(name);
  return ok;
}

namespace {
// State of the single per-process server: the object, the error text from its one start attempt,
// and whether that attempt succeeded.
struct TShared {
  std::unique_ptr<TPostgresServer> Server;
  QString Error;
  bool Started = false;
};
TShared& Shared()
{
  // Function-local static: built on first use, not at program start.
  static TShared shared;
  return shared;
}
} // namespace

TPostgresServer& SharedPostgresServer(QString& Error, bool& Started)
{
  TShared& shared = Shared();
  // Start runs only when no server object exists. A failed start is not retried, and every later
  // caller gets the same Error with Started false, while still receiving the unstarted server.
  if (!shared.Server) {
    shared.Server = std::make_unique<TPostgresServer>();
    shared.Started = shared.Server->Start(shared.Error);
  }
  Error = shared.Error;
  Started = shared.Started;
  return *shared.Server;
}

void StopSharedPostgresServer()
{
  // Destroying the server stops it through the destructor. The next SharedPostgresServer call
  // builds and starts a new one.
  Shared().Server.reset();
}
