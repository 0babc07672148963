#include "VehicleHistory.h"

#include "TestArchive.h"

bool LoadVehicleTests(const QString& Registration, TDAMPRTEST& Tests, QString& Error)
{
  Tests = TDAMPRTEST();
  const QString wanted = Registration.trimmed();
  if (wanted.isEmpty())
    return true;
  try {
    TTestArchive archive(ChosenArchiveUrl());
    TArchiveFilter filter;
    filter.Vehicle = wanted;
    QList<qint64> ids;
    for (const TArchivedTestRow& row : archive.Search(filter))
      if (row.VehicleRegistration.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
        ids.prepend(row.ID); // oldest first
    if (!ids.isEmpty())
      archive.Load(ids, Tests);
  } catch (const EArchive& E) {
    Error = E.Message();
    return false;
  }
  return true;
}
