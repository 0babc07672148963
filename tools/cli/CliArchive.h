#pragma once
// The archive from dampolog-cli: the statuses its commands end with, and the archiving of a
// finished download.
#include "AutoArchive.h"

#include <QString>

namespace cli {

inline constexpr int esArchiveFailed = 50; // the archive could not be opened or written
inline constexpr int esNoMatch = 51;       // no archived test matched

// Checks an --archive value: false with a message on stderr when it cannot be used (a password
// on the command line is refused: every user of the machine can read it there).
bool CheckArchiveOption(const QString& Url);

// Hands a download to Keeper for the archive Url chooses (empty: the usual choice, which may be
// off) and waits for where it went: the archive, else the local spool. A failure is a warning on
// stderr and nothing else.
TKeepResult ArchiveDownload(TAutoArchive& Keeper, const TDAMPRTEST& DataSet, const QString& Url,
                            const QString& Source);

} // namespace cli
