/*
 * Hands the archive benchmarks one scratch folder for the whole run and, per call, a fresh archive
 * named "a" plus twelve UUID characters.
 */
#include "BenchArchives.h"

#include <QUuid>
#include <cstdio>
#ifdef DAMPOLOG_BENCH_POSTGRES
#include "PostgresServer.h"
#endif

QTemporaryDir& Scratch()
{
  static QTemporaryDir dir;
  return dir;
}

QString FreshArchiveUrl(int Store)
{
  // The leading letter keeps the unquoted CREATE DATABASE name from starting with a digit.
  const QString name = QStringLiteral("a") + QUuid::createUuid().toString(QUuid::Id128).left(12);
  if (Store == 0)
    return QStringLiteral("sqlite:") + Scratch().filePath(name + QStringLiteral(".sqlite"));
#ifdef DAMPOLOG_BENCH_POSTGRES
  QString error;
  bool started = false;
  const TPostgresServer& server = SharedPostgresServer(error, started);
  // Any failure leaves an empty URL, telling callers to skip.
  if (started && server.Execute(QStringLiteral("CREATE DATABASE ") + name, error))
    return server.Url(name);
  std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(error));
#endif
  return QString();
}
