#pragma once
// How a connection to a shared archive is made, in one place for the archive and for the
// settings window's connection test: libpq's parameters from a location, and the password from
// the location, else from the source the program installed (the desktop's keyring), else from
// libpq's own sources (~/.pgpass, PGPASSWORD).
#include "ArchiveLocation.h"

#include <functional>

class QSqlDatabase;

// Answers the password kept for a location, or an empty text. Called on the thread that opens
// the archive, which may be a worker.
using TArchivePasswordSource = std::function<QString(const TArchiveLocation& Location)>;

// Any thread; an empty source removes it.
void SetArchivePasswordSource(TArchivePasswordSource Source);
// The location's own password, else the installed source's answer; empty leaves it to libpq.
// Once a password is known the process writes no core file.
QString ArchivePassword(const TArchiveLocation& Location);

// A process that holds an archive's password writes no core file from now on.
void KeepOutOfCoreDumps();
// Overwrites Password where this copy alone holds it, and empties it.
void WipePassword(QString& Password);

// The user libpq connects as: the location's, else the operating-system user.
QString EffectiveArchiveUser(const TArchiveLocation& Location);

// Sets host, port, user, password, database and the connection options (a bounded connect
// time, the SSL mode) of a QPSQL connection.
void ConfigurePostgresConnection(QSqlDatabase& Database, const TArchiveLocation& Location);
