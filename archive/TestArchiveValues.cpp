// The archive's values-only reading: what a vehicle's trend needs, without its samples.
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "TestArchive.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace archiveschema;
using namespace archiverows;

namespace {

// Every value of the current row, as many bytes as it takes in memory once fetched.
qint64 RowBytes(const QSqlQuery& Query, int Columns)
{
  qint64 bytes = 0;
  for (int i = 0; i < Columns; ++i) {
    const QVariant v = Query.value(i);
    bytes += v.typeId() == QMetaType::QByteArray ? v.toByteArray().size()
                                                 : v.toString().size() * qint64(sizeof(QChar));
  }
  return bytes;
}

} // namespace

void TTestArchive::ReadVehicleValues(const QString& Registration, const TEachValues& Each)
{
  const QString wanted = Registration.trimmed();
  const QString key = RegistrationKey(wanted);
  if (key.isEmpty())
    return;
  // The indexed prefix finds the vehicle's tests; the whole key and then the registration
  // itself narrow them to this vehicle alone.
  const QString sql =
      QStringLiteral(
          "SELECT t.id, t.test_date, t.test_time, t.vehicle_registration, t.chassis_type, "
          "t.wheel_present1, t.wheel_present2, t.wheel_present3, t.wheel_present4, "
          "w.position, w.damping_efficiency, w.ref_rating, w.result_code "
          "FROM tests t LEFT JOIN wheels w ON w.test_id = t.id "
          "WHERE %1 = ? AND registration_key = ? "
          "ORDER BY t.date_key, t.time_key, t.id, w.position")
          .arg(KeyPrefix("registration_key", FLocation.Kind));
  QSqlQuery query(FDatabase);
  query.setForwardOnly(true);
  if (!query.prepare(sql))
    Fail("read", query.lastError());
  query.addBindValue(LeftCodePoints(key, KeyPrefixLength));
  query.addBindValue(key);
  if (!query.exec())
    Fail("read", query.lastError());
  const int columns = query.record().count();
  qint64 id = 0;
  TTest test;
  bool ours = false;
  const auto deliver = [&] {
    if (id != 0 && ours)
      Each(id, test);
  };
  while (query.next()) {
    FValueBytesRead += RowBytes(query, columns);
    if (const qint64 row = query.value(0).toLongLong(); row != id) {
      deliver();
      id = row;
      test = TTest();
      test.TestDate = HeldText(query.value(1).toString());
      test.TestTime = HeldText(query.value(2).toString());
      test.VehicleRegistration = HeldText(query.value(3).toString());
      test.ChassisType = HeldText(query.value(4).toString());
      for (int j = 0; j < WheelCountFixed; ++j)
        test.WheelPresent[size_t(j)] = query.value(5 + j).toInt();
      ours = test.VehicleRegistration.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
    }
    if (query.value(9).isNull())
      continue; // a test without wheels
    // Wheels arrive by position; a gap keeps the later ones at their own index.
    const int position = query.value(9).toInt();
    if (position < 0 || position >= WheelCountFixed)
      continue;
    if (test.Wheels.size() <= position)
      test.Wheels.resize(position + 1);
    TWheel& wheel = test.Wheels[position];
    wheel.DampingEfficiency = HeldText(query.value(10).toString());
    wheel.RefRating = HeldText(query.value(11).toString());
    wheel.ResultCode = HeldText(query.value(12).toString());
  }
  if (query.lastError().isValid())
    Fail("read", query.lastError());
  deliver();
}
