#include "AutoArchive.h"

TAutoArchive::TAutoArchive(TWarning OnWarning) : FOnWarning(std::move(OnWarning)) {}

TAutoArchive::~TAutoArchive() = default;

QString TAutoArchive::WarningText(const QString& Failure)
{
  return Failure + QStringLiteral("\n\nThese tests were not put into the archive. Everything else "
                                  "works as before; the next download or opened file is tried "
                                  "again.");
}

TTestArchive* TAutoArchive::Archive(QString& Error)
{
  // The settings or the environment may name another archive since the last use.
  const QString url = ChosenArchiveUrl();
  if (FArchive && url == FUrl)
    return FArchive.get();
  FArchive.reset();
  try {
    FArchive = std::make_unique<TTestArchive>(url);
    FUrl = url;
  } catch (const EArchive& E) {
    Error = E.Message();
  }
  return FArchive.get();
}

bool TAutoArchive::Keep(const TDAMPRTEST& DataSet, const QString& Source)
{
  if (!ArchivingEnabled() || DataSet.Tests.isEmpty())
    return true;
  QString error;
  if (TTestArchive* archive = Archive(error)) {
    try {
      archive->Import(DataSet, Source);
      FWarned = false;
      return true;
    } catch (const EArchive& E) {
      error = E.Message();
      FArchive.reset(); // opened afresh next time: the server may be back, the file replaced
    }
  }
  if (!FWarned && FOnWarning) {
    FWarned = true;
    FOnWarning(WarningText(error));
  }
  return false;
}
