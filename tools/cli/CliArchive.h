#pragma once
// The archive from dampolog-cli: the statuses its commands end with, and the archiving of a
// finished download.
#include "Damprtest.h"

#include <QString>

namespace cli {

inline constexpr int esArchiveFailed = 50; // the archive could not be opened or written
inline constexpr int esNoMatch = 51;       // no archived test matched

// Checks an --archive value: false with a message on stderr when it cannot be used (a password
// on the command line is refused: every user of the machine can read it there).
bool CheckArchiveOption(const QString& Url);

// Where ArchiveDownload put a download.
struct TArchivedDownload {
  bool InArchive = false;
  QList<qint64> Ids;    // the tests' archive IDs, when InArchive
  bool Spooled = false; // in the local spool until the archive can be written
};

// Puts a download into the archive Url chooses (empty: the usual choice, which may be off); an
// archive that cannot be written gets it into the local spool. A failure is a warning on stderr
// and nothing else.
TArchivedDownload ArchiveDownload(const TDAMPRTEST& DataSet, const QString& Url,
                                  const QString& Source);

} // namespace cli
