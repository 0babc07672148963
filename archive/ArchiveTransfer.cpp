/*
 * Copies every test of one archive into another, tagging each with the source archive's display
 * name. It sums how many tests were added and how many were already there.
 */
#include "ArchiveTransfer.h"

TArchiveImport TransferArchive(TTestArchive& From, TTestArchive& To,
                               const TTransferProgress& Progress)
{
  const QList<TArchivedTestRow> rows = From.Search(TArchiveFilter());
  const QString source = QStringLiteral("archive ") + From.Location().Display();
  TArchiveImport total;
  // Oldest first, so the shared archive's own order of arrival follows the tests' dates.
  for (qsizetype i = rows.size() - 1; i >= 0; --i) {
    TDAMPRTEST dataSet;
    // A test that Load no longer finds is skipped, but it still counts toward progress.
    if (From.Load({rows[i].ID}, dataSet)) {
      const TArchiveImport one = To.Import(dataSet, source);
      total.Added += one.Added;
      total.AlreadyThere += one.AlreadyThere;
    }
    // Progress gets the count done and the total. Returning false stops the copy, and the counts
    // so far are returned.
    if (Progress && !Progress(int(rows.size() - i), int(rows.size())))
      break;
  }
  return total;
}
