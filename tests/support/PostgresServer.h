#pragma once
// A private PostgreSQL server for tests and benchmarks: initdb into a temporary folder and the
// server on a Unix socket in it, nothing on the network. Run as root (as CI does), the server
// runs as the unprivileged user "nobody", since PostgreSQL refuses to run as root. Stopped when
// this object goes.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

class TPostgresServer {
public:
  TPostgresServer() = default;
  ~TPostgresServer();
  TPostgresServer(const TPostgresServer&) = delete;
  TPostgresServer& operator=(const TPostgresServer&) = delete;

  // False with Error (what the server's tools said) when it does not start.
  bool Start(QString& Error);
  void Stop();
  // Starts a stopped server again, with its databases as they were.
  bool Resume(QString& Error);
  // Stops (SIGSTOP) or continues the server's main process: a server that takes connections
  // and never answers them.
  bool Freeze(bool Frozen) const;
  // The same for every process of the server, the ones that serve open connections too: a
  // server that never answers what it was asked.
  bool FreezeAll(bool Frozen) const;

  // An archive URL for Database as the superuser "dampolog" (trusted, no password).
  QString Url(const QString& Database) const;
  QString SocketFolder() const { return FDir.path() + QStringLiteral("/socket"); }
  // Runs Statement as the superuser in the database "postgres"; false with Error.
  bool Execute(const QString& Statement, QString& Error) const;

private:
  bool Run(const QString& Tool, const QStringList& Arguments, QString& Error) const;

  QTemporaryDir FDir{QDir::tempPath() + QStringLiteral("/dampolog-pg-XXXXXX")};
  QString FBin;
  bool FStarted = false;
};

// A program of ours or the server's, started with fork and exec (which ThreadSanitizer follows;
// QProcess's vfork-style start confuses it). Standard output and error go to files.
class TProgramRun {
public:
  // Environment entries are "NAME=value", added to this process's environment.
  TProgramRun(const QString& Program, const QStringList& Arguments,
              const QStringList& Environment = {});
  ~TProgramRun();
  TProgramRun(const TProgramRun&) = delete;
  TProgramRun& operator=(const TProgramRun&) = delete;

  // Waits for the end: the exit status, or -1 when it did not end normally.
  int Wait();
  QByteArray Out() const;
  QByteArray Err() const;

private:
  QTemporaryDir FDir;
  int FPid = -1;
  int FStatus = -1;
};

// The one server of a test or benchmark program, started on first use; stopped by
// StopSharedPostgresServer, which the program calls before it ends.
TPostgresServer& SharedPostgresServer(QString& Error, bool& Started);
void StopSharedPostgresServer();
