#pragma once
// libpq's password file: ~/.pgpass, or the file PGPASSFILE names. One entry a line,
// "host:port:database:user:password", ':' and '\' escaped with '\', '*' matching anything;
// libpq takes the first line that matches.
#include "ArchiveLocation.h"

QString PgpassPath();

// Keeps Password for the location's host, port, database and user: an entry for exactly these
// is changed where it stands, else a new one goes before the first line that would otherwise
// match (a wildcard line), else at the end. The file stays (or becomes) 0600, which libpq
// demands, and is replaced whole, so a failure leaves the old one. False with Error.
bool StorePgpassEntry(const TArchiveLocation& Location, const QString& Password, QString& Error);
