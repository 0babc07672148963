#pragma once
// The local spool: tests that could not be written to the configured archive (a server that is
// down, a network that is gone, a full disk) wait in an SQLite file of their own in the user's
// data folder, one per archive, and move there when it can be written again. A test moves
// exactly once: the archive keeps one copy of each test, and a spooled test leaves the spool
// only after the archive has committed it.
#include "TestArchive.h"

namespace archivespool {

// The spool file of the archive Url names (empty when Url names none).
QString SpoolPath(const QString& Url);
// Tests waiting for the archive Url names; 0 when nothing waits. Throws EArchive.
int SpooledTestCount(const QString& Url);
// Keeps DataSet in the spool of the archive Url names. Throws EArchive.
void Spool(const QString& Url, const TDAMPRTEST& DataSet, const QString& Source);
// Moves every test spooled for Archive into it; the count moved. Throws EArchive, and what
// moved before stays moved.
int MoveSpooled(TTestArchive& Archive, const QString& Url);

} // namespace archivespool
