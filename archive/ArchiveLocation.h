#pragma once
// Where the archive lives: an SQLite file (the default, in the user's data folder) or a
// PostgreSQL database named by a connection URL. A password never leaves this record: Display()
// and every message name the archive without it.
#include <QStringList>

enum class TArchiveKind { SQLite, PostgreSQL };

struct TArchiveLocation {
  TArchiveKind Kind = TArchiveKind::SQLite;
  QString Path; // SQLite: the database file
  QString Host; // PostgreSQL: a host name, or a socket folder (starts with '/')
  int Port = 5432;
  QString User;     // empty: the operating-system user
  QString Password; // empty: libpq's own sources (~/.pgpass, PGPASSWORD)
  QString Database;
  QString SslMode; // PostgreSQL: libpq's sslmode ("require", "verify-full"...); empty: its default

  // The archive as messages name it: the file path, or the URL without any password.
  QString Display() const;
};

// The Qt SQL driver that opens an archive of Kind ("QSQLITE", "QPSQL").
QString ArchiveDriverName(TArchiveKind Kind);
// "Qt's <driver> driver is not installed (package <name>)." for a system without it.
QString MissingDriverText(TArchiveKind Kind);

// libpq's sslmode values, weakest first.
const QStringList& PostgresSslModes();

// "sqlite:PATH", "postgresql://user@host:port/db", "postgresql:///db?host=/socket/dir" (also
// "postgres:"). False with Error set when Url is none of these.
bool ParseArchiveUrl(const QString& Url, TArchiveLocation& Location, QString& Error);

// archive.sqlite in the per-user data folder ($XDG_DATA_HOME, else ~/.local/share, then the
// settings' organisation and application folders).
QString DefaultArchivePath();

// The archive in use: Explicit (a command line's --archive) when given, else DAMPOLOG_ARCHIVE,
// else the settings store's ArchiveUrl, else the default file.
QString ChosenArchiveUrl(const QString& Explicit = QString());

// Whether finished downloads and opened files go into the archive (settings: ArchiveEnabled).
bool ArchivingEnabled();
void SetArchivingEnabled(bool Enabled);
