/*
 * Turns the settings window's typed fields into an archive location and back, writes a location as
 * the URL the settings keep, gives it a short name, and reads or writes that stored URL.
 * ArchiveLocationFromFields checks the server fields one after another and keeps only the first
 * failure, so Error names a single field. Neither ArchiveFieldsOf nor ArchiveUrlOf carries the
 * password. StoredArchiveUrl and StoreArchiveUrl share the "ArchiveUrl" key of the settings named
 * by SettingsOrganization and SettingsApplication.
 */
#include "ArchiveChoice.h"

#include "ArchiveConnection.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Characters no host name, socket folder, database or user name of ours contains; a space or
// a control character here is a typing slip, not a name.
bool PlainName(const QString& Text)
{
  // One space or control character anywhere fails the whole name, e.g. "db 1"; an empty text
  // passes, so the callers check emptiness themselves.
  for (const QChar c : Text)
    if (c.isSpace() || c.category() == QChar::Other_Control)
      return false;
  return true;
}

} // namespace

bool ArchiveLocationFromFields(const TArchiveFields& Fields, TArchiveLocation& Location,
                               QString& Error)
{
  // The reset keeps values from an earlier call out of the result. A local archive sets only Path
  // and keeps the default SQLite kind, so every server field is ignored.
  Location = TArchiveLocation();
  if (!Fields.Shared) {
    Location.Path = DefaultArchivePath();
    return true;
  }
  Location.Kind = TArchiveKind::PostgreSQL;
  Location.Host = Fields.Host.trimmed();
  Location.Database = Fields.Database.trimmed();
  Location.User = Fields.User.trimmed();
  Location.Password = Fields.Password;
  Location.SslMode = Fields.SslMode;
  bool ok = false;
  // On failure toInt leaves ok false, e.g. for "" or "54a"; " 5433 " is trimmed to 5433 and
  // passes.
  Location.Port = Fields.Port.trimmed().toInt(&ok, 10);
  // An empty user and an empty SSL mode both pass and leave libpq's defaults. The password is not
  // trimmed, so only a NUL or a line break rejects it.
  if (Location.Host.isEmpty())
    Error = QCoreApplication::translate("TArchiveChoice", "Enter the server's host name.");
  else if (!PlainName(Location.Host))
    Error = QCoreApplication::translate("TArchiveChoice", "The host name cannot contain spaces.");
  else if (!ok || Location.Port < 1 || Location.Port > 65535)
    Error = QCoreApplication::translate("TArchiveChoice", "The port is a number from 1 to 65535.");
  else if (Location.Database.isEmpty())
    Error =
        QCoreApplication::translate("TArchiveChoice", "Enter the name of the archive's database.");
  else if (!PlainName(Location.Database) || Location.Database.contains(u'/'))
    Error = QCoreApplication::translate("TArchiveChoice",
                                        "The database name cannot contain spaces or \"/\".");
  else if (!PlainName(Location.User))
    Error = QCoreApplication::translate("TArchiveChoice", "The user name cannot contain spaces.");
  else if (!Location.SslMode.isEmpty() && !PostgresSslModes().contains(Location.SslMode))
    Error = QCoreApplication::translate("TArchiveChoice", "Choose one of the SSL modes.");
  else if (Location.Password.contains(QChar(0)) || Location.Password.contains(u'\n'))
    Error =
        QCoreApplication::translate("TArchiveChoice", "The password cannot contain a line break.");
  // The result is whether Error is still empty, so Error must be empty on entry.
  return Error.isEmpty();
}

TArchiveFields ArchiveFieldsOf(const TArchiveLocation& Location)
{
  TArchiveFields fields;
  // Port is filled even for a local file, so the port field never comes back empty.
  fields.Shared = Location.Kind == TArchiveKind::PostgreSQL;
  fields.Port = QString::number(Location.Port);
  if (fields.Shared) {
    fields.Host = Location.Host;
    fields.Database = Location.Database;
    fields.User = Location.User;
    fields.SslMode = Location.SslMode;
  }
  return fields;
}

QString ArchiveUrlOf(const TArchiveLocation& Location)
{
  if (Location.Kind == TArchiveKind::SQLite)
    return QStringLiteral("sqlite:") + Location.Path;
  QUrl url;
  url.setScheme(QStringLiteral("postgresql"));
  if (!Location.User.isEmpty())
    url.setUserName(Location.User);
  QUrlQuery query;
  // A socket folder is no URL host: it goes in the query, as libpq's own URLs do.
  if (Location.Host.startsWith(u'/'))
    query.addQueryItem(QStringLiteral("host"), Location.Host);
  else
    url.setHost(Location.Host);
  if (Location.Port != 5432)
    url.setPort(Location.Port);
  url.setPath(u'/' + Location.Database);
  if (!Location.SslMode.isEmpty())
    query.addQueryItem(QStringLiteral("sslmode"), Location.SslMode);
  url.setQuery(query);
  // An empty host still needs the "//" that tells a URL's authority from its path.
  QString text = url.toString(QUrl::FullyEncoded);
  if (!text.startsWith(QLatin1String("postgresql://")))
    text.replace(0, 11, QStringLiteral("postgresql://"));
  return text;
}

QString ArchiveShortName(const TArchiveLocation& Location)
{
  if (Location.Kind == TArchiveKind::SQLite)
    return Location.Path;
  // For example, no user, host "db", port 5433 and database "arch" give "<operating-system
  // user>@db:5433/arch".
  QString host = Location.Host.isEmpty() ? QStringLiteral("localhost") : Location.Host;
  if (Location.Port != 5432)
    host += u':' + QString::number(Location.Port);
  return EffectiveArchiveUser(Location) + u'@' + host + u'/' + Location.Database;
}

QString StoredArchiveUrl()
{
  // Trimming makes a stored value of blanks read as none. DAMPOLOG_ARCHIVE is not consulted here.
  return QSettings(SettingsOrganization, SettingsApplication)
      .value(QStringLiteral("ArchiveUrl"))
      .toString()
      .trimmed();
}

void StoreArchiveUrl(const QString& Url)
{
  QSettings settings(SettingsOrganization, SettingsApplication);
  if (Url.isEmpty())
    settings.remove(QStringLiteral("ArchiveUrl"));
  else
    settings.setValue(QStringLiteral("ArchiveUrl"), Url);
  // sync writes the change out before this function returns.
  settings.sync();
}
