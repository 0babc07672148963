// The archive location parser on arbitrary text (a command line's --archive, DAMPOLOG_ARCHIVE or
// the settings store). Checks that a refusal says why, that an accepted PostgreSQL location has a
// usable port and a database, and that the text messages name it by reads back as the same
// archive (without the password), so a user can paste it back.
#include "ArchiveLocation.h"
#include "FuzzCheck.h"

#include <QDir>
#include <cstdint>

namespace {

[[noreturn]] void Fail(const char* What)
{
  FuzzFail("fuzz_archive_location", What);
}

bool SameArchive(const TArchiveLocation& A, const TArchiveLocation& B)
{
  return A.Kind == B.Kind && A.Path == B.Path && A.Host == B.Host && A.Port == B.Port &&
         A.User == B.User && A.Database == B.Database;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
  TArchiveLocation location;
  QString error;
  if (!ParseArchiveUrl(text, location, error)) {
    if (error.isEmpty())
      Fail("a refused location without a reason");
    return 0;
  }
  if (location.Kind == TArchiveKind::SQLite) {
    if (!QDir::isAbsolutePath(location.Path) || QDir::cleanPath(location.Path) != location.Path)
      Fail("an archive file that is not a clean absolute path");
  } else if (location.Port < 1 || location.Port > 65535 || location.Database.isEmpty()) {
    Fail("a PostgreSQL archive without a usable port or a database");
  }
  const QString shown = location.Display();
  TArchiveLocation again;
  QString againError;
  const QString pasted = location.Kind == TArchiveKind::SQLite ? "sqlite:" + shown : shown;
  if (!ParseArchiveUrl(pasted, again, againError))
    Fail("the shown archive does not read back");
  if (!SameArchive(location, again))
    Fail("the shown archive reads back as another one");
  return 0;
}
