#include "ArchiveConnection.h"

#include <QSqlDatabase>
#include <mutex>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

std::mutex SourceLock;
TArchivePasswordSource& Source()
{
  static TArchivePasswordSource source;
  return source;
}

} // namespace

void SetArchivePasswordSource(TArchivePasswordSource NewSource)
{
  const std::lock_guard lock(SourceLock);
  Source() = std::move(NewSource);
}

void KeepOutOfCoreDumps()
{
  // A core file is readable wherever it lands; a process holding a password writes none.
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void WipePassword(QString& Password)
{
  // Only a text this holder alone refers to can be overwritten; a shared one is let go.
  if (Password.isDetached())
    std::fill(Password.begin(), Password.end(), QChar(u'\0'));
  Password.clear();
}

QString ArchivePassword(const TArchiveLocation& Location)
{
  if (!Location.Password.isEmpty())
    KeepOutOfCoreDumps();
  if (!Location.Password.isEmpty() || Location.Kind != TArchiveKind::PostgreSQL)
    return Location.Password;
  TArchivePasswordSource source;
  {
    const std::lock_guard lock(SourceLock);
    source = Source();
  }
  QString password = source ? source(Location) : QString();
  if (!password.isEmpty() || qEnvironmentVariableIsSet("PGPASSWORD"))
    KeepOutOfCoreDumps();
  return password;
}

QString EffectiveArchiveUser(const TArchiveLocation& Location)
{
  if (!Location.User.isEmpty())
    return Location.User;
  // libpq's own default: the user this process runs as, whatever $USER says.
  const passwd* user = getpwuid(geteuid());
  return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
}

void ConfigurePostgresConnection(QSqlDatabase& Database, const TArchiveLocation& Location)
{
  Database.setHostName(Location.Host);
  Database.setPort(Location.Port);
  Database.setUserName(Location.User);
  QString password = ArchivePassword(Location);
  Database.setPassword(password);
  WipePassword(password);
  Database.setDatabaseName(Location.Database);
  // A server or network that stops answering is noticed within half a minute.
  QString options =
      QStringLiteral("connect_timeout=5;application_name=dampolog;keepalives_idle=10;"
                     "keepalives_interval=5;keepalives_count=3;tcp_user_timeout=30000");
  if (!Location.SslMode.isEmpty())
    options += QStringLiteral(";sslmode=") + Location.SslMode;
  Database.setConnectOptions(options);
}
