#include "ArchiveLocation.h"

#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace {

bool ParsePostgresUrl(const QString& Url, TArchiveLocation& Location, QString& Error)
{
  // A character that is no text (U+FFFE, U+7FFFF and the like) would not survive being shown and
  // typed again: a URL reads it back as U+FFFD, which names another archive.
  for (const char32_t c : Url.toUcs4())
    if (QChar::isNonCharacter(c)) {
      Error = QCoreApplication::translate("TArchiveLocation",
                                          "the URL holds a character that is not text");
      return false;
    }
  const QUrl url(Url, QUrl::StrictMode);
  if (!url.isValid()) {
    Error = QCoreApplication::translate("TArchiveLocation", "not a valid PostgreSQL URL");
    return false;
  }
  const QUrlQuery query(url);
  Location.Kind = TArchiveKind::PostgreSQL;
  Location.User = url.userName(QUrl::FullyDecoded);
  Location.Password = url.password(QUrl::FullyDecoded);
  Location.Host = url.host(QUrl::FullyDecoded);
  if (query.hasQueryItem(QStringLiteral("host")))
    Location.Host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
  Location.Port = url.port(5432);
  bool portOk = true;
  if (query.hasQueryItem(QStringLiteral("port")))
    Location.Port = query.queryItemValue(QStringLiteral("port")).toInt(&portOk);
  // Port 0 is no server's, in the URL ("host:0") as in the query.
  if (!portOk || Location.Port <= 0 || Location.Port > 65535) {
    Error =
        QCoreApplication::translate("TArchiveLocation", "the port is no number from 1 to 65535");
    return false;
  }
  if (query.hasQueryItem(QStringLiteral("user")))
    Location.User = query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded);
  Location.SslMode = query.queryItemValue(QStringLiteral("sslmode"), QUrl::FullyDecoded);
  if (!Location.SslMode.isEmpty() && !PostgresSslModes().contains(Location.SslMode)) {
    //: %1 lists the SSL modes, which stay as they are
    Error = QCoreApplication::translate("TArchiveLocation", "sslmode is one of %1")
                .arg(PostgresSslModes().join(QStringLiteral(", ")));
    return false;
  }
  Location.Database = url.path(QUrl::FullyDecoded).mid(1);
  if (Location.Database.isEmpty() || Location.Database.contains(u'/')) {
    Error = QCoreApplication::translate(
        "TArchiveLocation", "the URL names no database (postgresql://user@host:port/database)");
    return false;
  }
  return true;
}

// Part with every character that has a meaning in a URL written as %XX (except those in Keep), so
// the shown text reads back as the same archive.
QString Escaped(const QString& Part, const char* Keep = "")
{
  return QString::fromLatin1(QUrl::toPercentEncoding(Part, QByteArray(Keep)));
}

} // namespace

const QStringList& PostgresSslModes()
{
  static const QStringList modes{"disable", "allow",     "prefer",
                                 "require", "verify-ca", "verify-full"};
  return modes;
}

QString TArchiveLocation::Display() const
{
  if (Kind == TArchiveKind::SQLite)
    return Path;
  QString text = QStringLiteral("postgresql://");
  if (!User.isEmpty())
    text += Escaped(User) + u'@';
  // A socket folder, or anything a URL would not give back as it is (an address QUrl rewrites,
  // such as "7" for 0.0.0.7), goes into the query.
  QUrl authority;
  authority.setHost(Host);
  const bool plainHost = Escaped(Host) == Host && authority.host() == Host;
  if (plainHost)
    text += Host;
  if (Port != 5432)
    text += u':' + QString::number(Port);
  text += u'/' + Escaped(Database);
  if (!plainHost)
    text += QStringLiteral("?host=") + Escaped(Host, "/:");
  return text;
}

bool ParseArchiveUrl(const QString& Url, TArchiveLocation& Location, QString& Error)
{
  Location = TArchiveLocation();
  const QString url = Url.trimmed();
  if (url.startsWith(QLatin1String("sqlite:"))) {
    // Blanks around the path go, as around the whole text: "sqlite: /a" is /a, and the path
    // shown reads back as the same archive.
    Location.Path = url.mid(7).trimmed();
    if (Location.Path.isEmpty()) {
      Error = QCoreApplication::translate("TArchiveLocation", "sqlite: needs a file path");
      return false;
    }
    // An archive in memory would take every test and keep none.
    if (Location.Path == QLatin1String(":memory:")) {
      Error = QCoreApplication::translate("TArchiveLocation",
                                          "an archive in memory keeps nothing; give a file path");
      return false;
    }
    Location.Path = QDir::cleanPath(QDir::current().absoluteFilePath(Location.Path));
    // A name ending in a blank would not survive being shown and typed again.
    if (Location.Path.back().isSpace()) {
      Error = QCoreApplication::translate("TArchiveLocation",
                                          "an archive file name must not end in a blank");
      return false;
    }
    return true;
  }
  if (url.startsWith(QLatin1String("postgresql://")) ||
      url.startsWith(QLatin1String("postgres://")))
    return ParsePostgresUrl(url, Location, Error);
  Error = QCoreApplication::translate(
      "TArchiveLocation", "an archive is sqlite:PATH or postgresql://user@host:port/database");
  return false;
}

QString DefaultArchivePath()
{
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return base + u'/' + QLatin1String(SettingsOrganization) + u'/' +
         QLatin1String(SettingsApplication) + QStringLiteral("/archive.sqlite");
}

QString ChosenArchiveUrl(const QString& Explicit)
{
  if (!Explicit.isEmpty())
    return Explicit;
  const QString environment = qEnvironmentVariable("DAMPOLOG_ARCHIVE");
  if (!environment.isEmpty())
    return environment;
  const QSettings settings(SettingsOrganization, SettingsApplication);
  const QString stored = settings.value(QStringLiteral("ArchiveUrl")).toString().trimmed();
  if (!stored.isEmpty())
    return stored;
  return QStringLiteral("sqlite:") + DefaultArchivePath();
}

bool ArchivingEnabled()
{
  const QSettings settings(SettingsOrganization, SettingsApplication);
  const QString value = settings.value(QStringLiteral("ArchiveEnabled"), 1).toString().trimmed();
  return value != QLatin1String("0") && value.compare(QLatin1String("false"), Qt::CaseInsensitive);
}

void SetArchivingEnabled(bool Enabled)
{
  QSettings settings(SettingsOrganization, SettingsApplication);
  settings.setValue(QStringLiteral("ArchiveEnabled"), Enabled ? 1 : 0);
}

QString ArchiveDriverName(TArchiveKind Kind)
{
  return Kind == TArchiveKind::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QString MissingDriverText(TArchiveKind Kind)
{
  // Debian's name for the package that installs the driver, so the user knows what to install.
  const char* package = Kind == TArchiveKind::SQLite ? "libqt6sql6-sqlite" : "libqt6sql6-psql";
  return QCoreApplication::translate("TArchiveLocation",
                                     "Qt's %1 driver is not installed (package %2).")
      .arg(ArchiveDriverName(Kind), QLatin1String(package));
}
