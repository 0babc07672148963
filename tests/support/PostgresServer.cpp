/*
 * Runs a throwaway PostgreSQL server for tests in a temporary folder, reached through a Unix
 * socket only. TProgramRun starts a tool with its output in files, and Run wraps it, switching to
 * the user nobody when the tests run as root. Start creates the cluster with initdb, writes the
 * access rules and calls Resume, which starts it with pg_ctl; Stop ends it. Freeze and FreezeAll
 * pause and continue server processes by signal, and SharedPostgresServer keeps one server for the
 * whole test program.
 */
#include "PostgresServer.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const ServerUser = "nobody";

// Tries the versions 15, 16 and 17 in turn and returns the first bin folder that has initdb; empty
// when none does.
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

TProgramRun::TProgramRun(const QString& Program, const QStringList& Arguments,
                         const QStringList& Environment)
{
  // Everything the child needs is made before the fork: after it, only exec.
  std::vector<QByteArray> strings{QFile::encodeName(Program)};
  for (const QString& a : Arguments)
    strings.push_back(a.toLocal8Bit());
  // argv takes the first argc strings, envp the rest: the inherited environment, then
  // Environment's entries after it.
  const size_t argc = strings.size();
  for (char** e = environ; *e; ++e)
    strings.emplace_back(*e);
  for (const QString& e : Environment)
    strings.push_back(e.toLocal8Bit());
  std::vector<char*> argv, envp;
  for (size_t i = 0; i < strings.size(); ++i)
    (i < argc ? argv : envp).push_back(strings[i].data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const QByteArray out = QFile::encodeName(FDir.filePath("out"));
  const QByteArray err = QFile::encodeName(FDir.filePath("err"));
  FPid = fork();
  if (FPid == 0) {
    // Standard output and error go to the files out and err in FDir's folder, which Out and Err
    // read later; 126 marks a failed redirect, 127 a failed exec.
    const int o = open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0)
      _exit(126);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

TProgramRun::~TProgramRun()
{
  // A child not yet reaped is killed and reaped here, so none outlives the object.
  if (FPid > 0 && FStatus == -1) {
    kill(FPid, SIGKILL);
    Wait();
  }
}

int TProgramRun::Wait()
{
  if (FPid <= 0)
    return -1;
  if (FStatus == -1) {
    int status = 0;
    // Retries when a signal interrupts the wait; the status is taken once and kept, -2 for a child
    // ended by a signal, which Wait reports as -1.
    while (waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
    }
    FStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
  }
  return FStatus < 0 ? -1 : FStatus;
}

QByteArray TProgramRun::Out() const
{
  QFile f(FDir.filePath("out"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray TProgramRun::Err() const
{
  QFile f(FDir.filePath("err"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TPostgresServer::~TPostgresServer()
{
  Stop();
}

bool TPostgresServer::Run(const QString& Tool, const QStringList& Arguments, QString& Error) const
{
  const QString program = FBin + u'/' + Tool;
  // PostgreSQL's tools refuse to run as root, so as root this runs "runuser -u nobody -- tool
  // arguments".
  TProgramRun run(geteuid() == 0 ? QStringLiteral("runuser") : program,
                  geteuid() == 0 ? QStringList{"-u", ServerUser, "--", program} + Arguments
                                 : Arguments);
  if (run.Wait() != 0) {
    // Both output files go into the error text, standard output first.
    Error = Tool + QStringLiteral(" failed:\n") + QString::fromLocal8Bit(run.Out() + run.Err());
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
  if (!FDir.isValid() || !QDir(FDir.path()).mkdir(QStringLiteral("socket"))) {
    Error = QStringLiteral("no temporary folder for the server");
    return false;
  }
  // As root, the folder and the socket folder are handed to nobody, the user the server runs as.
  if (geteuid() == 0) {
    const passwd* user = getpwnam(ServerUser);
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
  // Local connections as dampolog need no password; any other user needs a SCRAM password.
  QFile hba(data + QStringLiteral("/pg_hba.conf"));
  if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      hba.write("local all dampolog trust\nlocal all all scram-sha-256\n") < 0) {
    Error = QStringLiteral("cannot write pg_hba.conf");
    return false;
  }
  hba.close();
  return Resume(Error);
}

bool TPostgresServer::Freeze(bool Frozen) const
{
  QFile pidFile(FDir.path() + QStringLiteral("/data/postmaster.pid"));
  if (!pidFile.open(QIODevice::ReadOnly))
    return false;
  // The first line of postmaster.pid is the main server process's pid; only that process is
  // signalled, its children keep running.
  const pid_t pid = pid_t(pidFile.readLine().trimmed().toLong());
  return pid > 0 && ::kill(pid, Frozen ? SIGSTOP : SIGCONT) == 0;
}

bool TPostgresServer::FreezeAll(bool Frozen) const
{
  QFile pidFile(FDir.path() + QStringLiteral("/data/postmaster.pid"));
  if (!pidFile.open(QIODevice::ReadOnly))
    return false;
  const pid_t main = pid_t(pidFile.readLine().trimmed().toLong());
  if (main <= 0)
    return false;
  // The main process first when stopping, so that it starts no new one meanwhile; last when
  // continuing.
  if (Frozen && ::kill(main, SIGSTOP) != 0)
    return false;
  // Each process whose parent is the main one gets the signal; entries with no readable stat file
  // are skipped.
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& entry : entries) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!stat.open(QIODevice::ReadOnly))
      continue;
    // pid (name) state ppid ...: the name may hold blanks, so the fields after its ')' count.
    const QByteArray line = stat.readAll();
    // After ')' come a blank, the state and the parent, so for "812 (postgres: x) S 800 ..." the
    // fields start "S", "800" and fields[1] is the parent.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toLong() == main)
      ::kill(pid_t(entry.toLong()), Frozen ? SIGSTOP : SIGCONT);
  }
  // When freezing, success rests on the main process alone, whatever the children's signals
  // returned.
  return Frozen || ::kill(main, SIGCONT) == 0;
}

bool TPostgresServer::Resume(QString& Error)
{
  const QString data = FDir.path() + QStringLiteral("/data");
  // The socket goes into the socket folder, no TCP address is listened on, and fsync and full-page
  // writes are off for speed.
  const QString options = QStringLiteral("-k %1 -c listen_addresses= -c fsync=off "
                                         "-c full_page_writes=off -c max_connections=40")
                              .arg(SocketFolder());
  // -w waits up to 60 s for the server to accept connections; on failure the server's log is
  // appended to the error.
  if (!Run(QStringLiteral("pg_ctl"),
           {"-D", data, "-o", options, "-l", FDir.path() + QStringLiteral("/server.log"), "-w",
            "-t", "60", "start"},
           Error)) {
    QFile log(FDir.path() + QStringLiteral("/server.log"));
    if (log.open(QIODevice::ReadOnly))
      Error += QString::fromLocal8Bit(log.readAll());
    return false;
  }
  FStarted = true;
  return true;
}

void TPostgresServer::Stop()
{
  if (!FStarted)
    return;
  QString ignored;
  // Immediate mode ends the server without a clean shutdown; any error is ignored and the server
  // counts as stopped either way.
  Run(QStringLiteral("pg_ctl"),
      {"-D", FDir.path() + QStringLiteral("/data"), "-m", "immediate", "-w", "stop"}, ignored);
  FStarted = false;
}

QString TPostgresServer::Url(const QString& Database) const
{
  // Connects as dampolog through the socket folder, given as the host parameter.
  return QStringLiteral("postgresql://dampolog@/%1?host=%2").arg(Database, SocketFolder());
}

bool TPostgresServer::Execute(const QString& Statement, QString& Error) const
{
  // A fresh connection name on each call, so no two calls share a connection.
  const QString name = QUuid::createUuid().toString();
  bool ok = false;
  {
    // The inner block destroys db before removeDatabase, which Qt expects of a connection still
    // referenced.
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
struct TShared {
  std::unique_ptr<TPostgresServer> Server;
  QString Error;
  bool Started = false;
};
TShared& Shared()
{
  static TShared shared;
  return shared;
}
} // namespace

TPostgresServer& SharedPostgresServer(QString& Error, bool& Started)
{
  TShared& shared = Shared();
  // Started on the first call only; a failed start is remembered and handed to every later caller
  // without another try.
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
  // Destroying the server stops it; the next SharedPostgresServer call starts a new one.
  Shared().Server.reset();
}
