// The archive's search: the listed tests' rows, each checked against its checksums and search
// keys, and every listed test's wheels checked in one read beside them.
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "TestArchive.h"
#include "TestDigest.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <vector>

using namespace archiveschema;
using namespace archiverows;

namespace {

// Rows arrive for a while: the statement's bound is renewed every so many.
constexpr int RefreshEvery = 256;

} // namespace

QList<TArchivedTestRow> TTestArchive::Search(const TArchiveFilter& Filter)
{
  const auto armed = FWatch.Arm();
  QString listed = QStringLiteral("WHERE 1 = 1");
  QVariantList values;
  const auto prefix = [&](const char* column, const QString& key) {
    if (key.isEmpty())
      return;
    const QString top = key + QStringLiteral("\U0010FFFF");
    // A range on the index of the key's prefix: every key that starts with it sorts between the
    // two bounds. A longer key fixes the indexed prefix and compares the whole key.
    const QString indexed = KeyPrefix(column, FLocation.Kind);
    if (key.toUcs4().size() <= KeyPrefixLength) {
      listed += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(indexed);
      values << key << top;
    } else {
      listed +=
          QStringLiteral(" AND %1 = ? AND %2 >= ? AND %2 < ?").arg(indexed, QLatin1String(column));
      values << LeftCodePoints(key, KeyPrefixLength) << key << top;
    }
  };
  prefix("registration_key", RegistrationKey(Filter.Vehicle));
  prefix("customer_key", SearchKey(Filter.Customer));
  prefix("examiner_key", SearchKey(Filter.Examiner));
  if (Filter.From.isValid()) {
    listed += QStringLiteral(" AND date_key >= ?");
    values << Filter.From.toString(Qt::ISODate);
  }
  if (Filter.To.isValid()) {
    listed += QStringLiteral(" AND date_key <> '' AND date_key <= ?");
    values << Filter.To.toString(Qt::ISODate);
  }
  listed += QStringLiteral(" ORDER BY date_key DESC, time_key DESC, id DESC");
  if (Filter.Limit > 0) {
    listed += QStringLiteral(" LIMIT ?");
    values << Filter.Limit;
  }
  QSqlQuery query(FDatabase);
  query.setForwardOnly(true);
  if (!query.prepare(QStringLiteral("SELECT id, %1 FROM tests %2").arg(TestReadColumns(), listed)))
    Fail("read", query.lastError());
  for (const QVariant& v : values)
    query.addBindValue(v);
  if (!query.exec())
    Fail("read", query.lastError());
  QList<TArchivedTestRow> rows;
  QList<QByteArray> wheelSums;
  while (query.next()) {
    if (rows.size() % RefreshEvery == 0)
      FWatch.Refresh();
    rows << ReadRow(query, wheelSums);
  }
  if (query.lastError().isValid())
    Fail("read", query.lastError());
  query.finish(); // a server answers one statement at a time
  CheckWheels(listed, values, rows, wheelSums);
  return rows;
}

void TTestArchive::CheckWheels(const QString& Listed, const QVariantList& Values,
                               QList<TArchivedTestRow>& Rows, const QList<QByteArray>& WheelSums)
{
  if (Rows.isEmpty())
    return;
  // The listed tests again, joined to their wheels in the list's own order, so that one test's
  // wheels arrive together and only one test's samples are held at a time.
  QSqlQuery query(FDatabase);
  query.setForwardOnly(true);
  if (!query.prepare(QStringLiteral("SELECT t.id, %1 FROM (SELECT id, date_key, time_key FROM "
                                    "tests %2) t JOIN wheels w ON w.test_id = t.id ORDER BY "
                                    "t.date_key DESC, t.time_key DESC, t.id DESC, w.position")
                         .arg(WheelReadColumns(QStringLiteral("w.")), Listed)))
    Fail("read", query.lastError());
  for (const QVariant& v : Values)
    query.addBindValue(v);
  if (!query.exec())
    Fail("read", query.lastError());
  QHash<qint64, qsizetype> index;
  index.reserve(Rows.size());
  for (qsizetype i = 0; i < Rows.size(); ++i)
    index.insert(Rows[i].ID, i);
  std::vector<bool> checked(size_t(Rows.size()), false);
  // A test's wheels are judged once the next test's begin; one that no longer decodes is damaged.
  qint64 id = 0;
  qsizetype at = -1; // id's row; none for a test imported after the rows were read
  TTest wheels;
  bool sound = true;
  const auto judge = [&] {
    if (at < 0)
      return;
    checked[size_t(at)] = true;
    Rows[at].Damaged =
        Rows[at].Damaged || !sound || WheelSums[at] != archivedigest::WheelsSum(wheels);
  };
  for (qsizetype read = 0; query.next(); ++read) {
    if (read % RefreshEvery == 0)
      FWatch.Refresh();
    if (const qint64 row = query.value(0).toLongLong(); row != id) {
      judge();
      id = row;
      at = index.value(id, -1);
      wheels.Wheels.clear();
      sound = true;
    }
    if (sound && at >= 0 && !Rows[at].Damaged)
      sound = AppendWheel(query, 1, wheels);
  }
  if (query.lastError().isValid())
    Fail("read", query.lastError());
  query.finish();
  judge();
  // A test whose wheels are all gone is judged by the checksum of no wheels.
  const QByteArray noWheels = archivedigest::WheelsSum(TTest());
  for (qsizetype i = 0; i < Rows.size(); ++i)
    if (!checked[size_t(i)])
      Rows[i].Damaged = Rows[i].Damaged || WheelSums[i] != noWheels;
}

TArchivedTestRow TTestArchive::ReadRow(const QSqlQuery& Query, QList<QByteArray>& WheelSums)
{
  TDAMPRTEST meter;
  TTest test;
  int c = ReadTexts(Query, 1, MeterColumns(), meter);
  c = ReadTexts(Query, c, TestColumns(), test);
  c = ReadNumbers(Query, c, TestNumberColumns(), test);
  const bool keysMatch = KeysMatch(Query, c, test);
  c += int(KeyColumns().size());
  TArchivedTestRow row;
  row.ID = Query.value(0).toLongLong();
  row.TestDate = test.TestDate;
  row.TestTime = test.TestTime;
  row.VehicleRegistration = test.VehicleRegistration;
  row.CustomerName = test.CustomerName;
  row.ExaminerID = test.ExaminerID;
  row.SerialNumber = meter.SerialNumber;
  row.TestNumber = test.TestNumber;
  row.Damaged = !keysMatch || Query.value(c).toByteArray() != archivedigest::TestSum(meter, test);
  WheelSums << Query.value(c + 1).toByteArray();
  return row;
}

bool TTestArchive::KeysMatch(const QSqlQuery& Query, int First, const TTest& Test)
{
  // A key that no longer matches its field would hide the test from the searches that use it.
  for (const auto& k : KeyColumns())
    if (Query.value(First++).toString() != StoredText(k.Key(Test.*k.Field)))
      return false;
  return true;
}
