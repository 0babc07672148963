#include "ArchiveSpool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>

namespace archivespool {

namespace {

// At a time: a whole spool is never held in memory.
constexpr int MoveBatch = 50;

// Moves one spooled test; how many that took from the spool (0 or 1).
int MoveOne(TTestArchive& Spool, TTestArchive& Archive, qint64 Id)
{
  // Another mover may take the same test at the same time: it counts for the one whose removal
  // from the spool took it. The archive keeps it once whatever happens between its commit and
  // the spool's.
  TDAMPRTEST test;
  try {
    if (!Spool.Load({Id}, test))
      return 0;
  } catch (const EArchive&) {
    if (Spool.SourceOf(Id).isEmpty())
      return 0; // taken by the other mover between its row and its wheels
    throw;
  }
  Archive.Import(test, Spool.SourceOf(Id));
  return Spool.Remove({Id});
}

// Moves spooled tests of one meter block and one source; how many that took from the spool.
int MoveGroup(TTestArchive& Spool, TTestArchive& Archive, QList<qint64> Ids, const QString& Source)
{
  TDAMPRTEST tests;
  try {
    for (QList<qint64> missing; !Spool.Load(Ids, tests, &missing); missing.clear())
      for (const qint64 id : std::as_const(missing))
        Ids.removeAll(id); // taken by another mover
  } catch (const EArchive&) {
    // One of them is damaged, or was taken between its row and its wheels: one at a time.
    int moved = 0;
    for (const qint64 id : std::as_const(Ids))
      moved += MoveOne(Spool, Archive, id);
    return moved;
  }
  if (Ids.isEmpty())
    return 0;
  Archive.Import(tests, Source);
  return Spool.Remove(Ids);
}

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
        QCoreApplication::translate("TArchiveSpool",
                                    "The archive \"%1\" cannot be named; nothing was spooled.")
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
    // Neighbours with one meter block and one source move together, in one transaction on
    // each side, each keeping what it came with.
    QList<qint64> group;
    TDAMPRTEST groupMeter;
    QString groupSource;
    for (const TArchivedTestRow& row : rows) {
      TDAMPRTEST meter;
      if (!spool.ReadMeterBlock({row.ID}, meter))
        continue; // taken by another mover
      const QString source = spool.SourceOf(row.ID);
      if (!group.isEmpty() && (!(meter == groupMeter) || source != groupSource)) {
        moved += MoveGroup(spool, Archive, group, groupSource);
        group.clear();
      }
      group << row.ID;
      groupMeter = meter;
      groupSource = source;
    }
    if (!group.isEmpty())
      moved += MoveGroup(spool, Archive, group, groupSource);
    if (rows.isEmpty())
      return moved;
  }
}

} // namespace archivespool
