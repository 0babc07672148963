#include "ArchiveSpool.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace archivespool {

namespace {

// At a time: a whole spool is never held in memory.
constexpr int MoveBatch = 50;

} // namespace

QString SpoolPath(const QString& Url)
{
  TArchiveLocation location;
  QString error;
  if (!ParseArchiveUrl(Url, location, error))
    return QString();
  // Named by the archive it waits for, never by its password.
  const QByteArray name =
      QCryptographicHash::hash(location.Display().toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  return QFileInfo(DefaultArchivePath()).absolutePath() + QStringLiteral("/spool-") +
         QLatin1String(name) + QStringLiteral(".sqlite");
}

int SpooledTestCount(const QString& Url)
{
  const QString path = SpoolPath(Url);
  if (path.isEmpty() || !QFileInfo::exists(path))
    return 0;
  TTestArchive spool(QStringLiteral("sqlite:") + path, TArchiveAccess::Read);
  return spool.TestCount();
}

void Spool(const QString& Url, const TDAMPRTEST& DataSet, const QString& Source)
{
  const QString path = SpoolPath(Url);
  if (path.isEmpty())
    throw EArchive(
        QStringLiteral("The archive \"%1\" cannot be named; nothing was spooled.")
            .arg(Url.startsWith(QLatin1String("sqlite:")) ? Url.mid(7) : QStringLiteral("?")));
  TTestArchive spool(QStringLiteral("sqlite:") + path);
  spool.Import(DataSet, Source);
}

int MoveSpooled(TTestArchive& Archive, const QString& Url)
{
  const QString path = SpoolPath(Url);
  if (path.isEmpty() || !QFileInfo::exists(path))
    return 0;
  TTestArchive spool(QStringLiteral("sqlite:") + path);
  int moved = 0;
  for (;;) {
    TArchiveFilter batch;
    batch.Limit = MoveBatch;
    const QList<TArchivedTestRow> rows = spool.Search(batch);
    for (const TArchivedTestRow& row : rows) {
      // Each test with its own meter block and source; the archive keeps it once whatever
      // happens between its commit and the spool's. Another mover may take the same test at
      // the same time: it counts for the one whose removal from the spool took it.
      TDAMPRTEST test;
      try {
        if (!spool.Load({row.ID}, test))
          continue;
      } catch (const EArchive&) {
        if (spool.SourceOf(row.ID).isEmpty())
          continue; // taken by the other mover between its row and its wheels
        throw;
      }
      Archive.Import(test, spool.SourceOf(row.ID));
      moved += spool.Remove({row.ID});
    }
    if (rows.isEmpty())
      return moved;
  }
}

} // namespace archivespool
