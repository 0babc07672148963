#include "TestArchive.h"

#include "ArchiveConnection.h"
#include "ArchiveSchema.h"
#include "SampleCodec.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <map>

using namespace archiveschema;

namespace {

QAtomicInt ConnectionCounter;

// PostgreSQL texts cannot hold U+0000, which a damaged line can bring in; it is kept as the
// escape U+E000 and "0", and U+E000 itself doubled. Other texts are stored unchanged.
constexpr char16_t Escape = 0xE000;

QString StoredText(const QString& Text)
{
  // A null text would bind as SQL NULL; the archive keeps it as the empty text it stands for.
  if (Text.isNull())
    return QStringLiteral("");
  if (!Text.contains(QChar(0)) && !Text.contains(QChar(Escape)))
    return Text;
  QString stored;
  stored.reserve(Text.size() + 4);
  for (const QChar c : Text) {
    if (c.unicode() == 0)
      stored += QChar(Escape), stored += u'0';
    else if (c.unicode() == Escape)
      stored += QChar(Escape), stored += QChar(Escape);
    else
      stored += c;
  }
  return stored;
}

QString HeldText(const QString& Stored)
{
  if (!Stored.contains(QChar(Escape)))
    return Stored;
  QString text;
  text.reserve(Stored.size());
  for (qsizetype i = 0; i < Stored.size(); ++i) {
    if (Stored[i].unicode() == Escape && i + 1 < Stored.size()) {
      ++i;
      text += Stored[i] == u'0' ? QChar(0) : Stored[i];
    } else
      text += Stored[i];
  }
  return text;
}

template <typename TRecord>
QStringList Names(std::span<const TTextColumn<TRecord>> Columns, const char* Prefix = "")
{
  QStringList names;
  for (const auto& c : Columns)
    names << QLatin1String(Prefix) + QLatin1String(c.Column);
  return names;
}

template <typename TRecord>
void BindTexts(QSqlQuery& Query, std::span<const TTextColumn<TRecord>> Columns,
               const TRecord& Record)
{
  for (const auto& c : Columns)
    Query.addBindValue(StoredText(Record.*c.Field));
}

// Reads the texts from column First on; returns the next column.
template <typename TRecord>
int ReadTexts(const QSqlQuery& Query, int First, std::span<const TTextColumn<TRecord>> Columns,
              TRecord& Record)
{
  for (const auto& c : Columns)
    Record.*c.Field = HeldText(Query.value(First++).toString());
  return First;
}

QString Placeholders(qsizetype Count)
{
  QStringList marks;
  for (qsizetype i = 0; i < Count; ++i)
    marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

bool IsDamage(const QSqlError& Error)
{
  // SQLite's "database disk image is malformed" and "file is not a database".
  const int code = Error.nativeErrorCode().toInt() & 0xff;
  return code == 11 || code == 26;
}

const QString TestInsert = [] {
  const QStringList columns =
      Names(MeterColumns()) + Names(TestColumns()) +
      QStringList{"test_number",      "wheels_count",   "wheel_present1", "wheel_present2",
                  "wheel_present3",   "wheel_present4", "date_key",       "time_key",
                  "registration_key", "customer_key",   "examiner_key",   "source",
                  "archived_at"};
  return QStringLiteral("INSERT INTO tests (%1) VALUES (%2) ON CONFLICT DO NOTHING RETURNING id")
      .arg(columns.join(QStringLiteral(", ")), Placeholders(columns.size()));
}();

const QStringList WheelTail{"m1", "m2", "m3", "c1", "c2", "c3", "sample_count", "peaks", "samples"};

// A test's wheels go in with one statement: one round trip to a server instead of four.
constexpr int WheelsPerInsert = WheelCountFixed;

QString WheelInsert(int Rows)
{
  const QStringList columns =
      QStringList{"test_id", "position"} + Names(WheelColumns()) + WheelTail;
  QStringList rows;
  for (int i = 0; i < Rows; ++i)
    rows << u'(' + Placeholders(columns.size()) + u')';
  return QStringLiteral("INSERT INTO wheels (%1) VALUES %2")
      .arg(columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", ")));
}

} // namespace

TTestArchive::TTestArchive(const QString& Url)
    : TTestArchive([&Url] {
        TArchiveLocation location;
        QString error;
        if (!ParseArchiveUrl(Url, location, error))
          throw EArchive(
              QStringLiteral("The archive \"%1\" cannot be opened: %2.")
                  .arg(Url.startsWith(QLatin1String("sqlite:")) ? Url.mid(7) : QStringLiteral("?"),
                       error));
        return location;
      }())
{
}

TTestArchive::TTestArchive(const TArchiveLocation& Location)
    : FLocation(Location),
      FConnection(
          QStringLiteral("dampolog-archive-%1").arg(ConnectionCounter.fetchAndAddRelaxed(1)))
{
  const bool sqlite = Location.Kind == TArchiveKind::SQLite;
  const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
  FDatabase = QSqlDatabase::addDatabase(driver, FConnection);
  if (!FDatabase.isValid())
    throw EArchive(QStringLiteral("The archive \"%1\" cannot be opened: Qt's %2 driver is not "
                                  "installed.")
                       .arg(Location.Display(), driver));
  if (sqlite) {
    const QFileInfo file(Location.Path);
    if (!QDir().mkpath(file.absolutePath()))
      throw EArchive(QStringLiteral("The archive \"%1\" cannot be opened: its folder cannot be "
                                    "created.")
                         .arg(Location.Display()));
    FDatabase.setDatabaseName(Location.Path);
    // Another program importing at the same moment holds the write lock briefly: wait for it.
    FDatabase.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
  } else {
    ConfigurePostgresConnection(FDatabase, Location);
  }
  if (!FDatabase.open())
    Fail("opened", FDatabase.lastError());
  try {
    if (sqlite) {
      // Readers never wait for a writer, and a killed writer leaves only its uncommitted log.
      SetWriteAheadLog();
      Exec(QStringLiteral("PRAGMA foreign_keys=ON"), "opened");
    } else {
      Exec(QStringLiteral("SET client_min_messages = WARNING"), "opened");
    }
    Migrate();
  } catch (...) {
    FDatabase.close();
    FDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
    throw;
  }
}

TTestArchive::~TTestArchive()
{
  FTestQuery.reset();
  FWheelsQuery.reset();
  FDatabase.close();
  FDatabase = QSqlDatabase();
  QSqlDatabase::removeDatabase(FConnection);
}

void TTestArchive::Fail(const char* What, const QSqlError& Error) const
{
  QString reason = Error.databaseText().trimmed();
  if (reason.isEmpty())
    reason = Error.text().trimmed();
  // The password never reaches a message, whatever a driver puts in its text.
  if (!FLocation.Password.isEmpty())
    reason.replace(FLocation.Password, QStringLiteral("****"));
  if (IsDamage(Error) || SQLiteFileDamaged())
    throw EArchive(QStringLiteral("The archive \"%1\" is damaged or is not an archive file (%2).")
                       .arg(FLocation.Display(), reason));
  throw EArchive(QStringLiteral("The archive \"%1\" cannot be %2: %3")
                     .arg(FLocation.Display(), QLatin1String(What), reason));
}

void TTestArchive::SetWriteAheadLog()
{
  // The mode change does not wait for another program the way statements do (it fails at once
  // while a second program creates the same new archive), so it waits here, up to the busy
  // time-out, a tenth of a second at a time.
  for (int attempt = 0;; ++attempt) {
    QSqlQuery query(FDatabase);
    if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
      return;
    const int code = query.lastError().nativeErrorCode().toInt() & 0xff;
    if ((code != 5 && code != 6) || attempt >= 300) // SQLITE_BUSY, SQLITE_LOCKED
      Fail("opened", query.lastError());
    QThread::msleep(100);
  }
}

bool TTestArchive::SQLiteFileDamaged() const
{
  // Asked only once something failed: a damaged page can surface as any odd error.
  if (FLocation.Kind != TArchiveKind::SQLite || !FDatabase.isOpen())
    return false;
  QSqlQuery check(FDatabase);
  if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")))
    return IsDamage(check.lastError());
  return check.next() && check.value(0).toString() != QLatin1String("ok");
}

void TTestArchive::Exec(const QString& Statement, const char* What)
{
  QSqlQuery query(FDatabase);
  if (!query.exec(Statement))
    Fail(What, query.lastError());
}

void TTestArchive::BeginWrite()
{
  if (FLocation.Kind == TArchiveKind::SQLite) {
    // Takes the write lock now (waiting for another writer), not halfway through the import.
    Exec(QStringLiteral("BEGIN IMMEDIATE"), "written");
  } else {
    Exec(QStringLiteral("BEGIN"), "written");
  }
}

void TTestArchive::Rollback()
{
  QSqlQuery(FDatabase).exec(QStringLiteral("ROLLBACK"));
}

int TTestArchive::StoredSchemaVersion()
{
  QSqlQuery query(FDatabase);
  const QString exists =
      FLocation.Kind == TArchiveKind::SQLite
          ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?")
          : QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = current_schema() "
                           "AND tablename = ?");
  query.prepare(exists);
  query.addBindValue(QStringLiteral("archive_info"));
  if (!query.exec() || !query.next())
    Fail("read", query.lastError());
  if (query.value(0).toInt() == 0)
    return 0;
  query.prepare(QStringLiteral("SELECT value FROM archive_info WHERE name = ?"));
  query.addBindValue(QStringLiteral("schema_version"));
  if (!query.exec())
    Fail("read", query.lastError());
  return query.next() ? query.value(0).toInt() : 0;
}

void TTestArchive::Migrate()
{
  if (StoredSchemaVersion() == SchemaVersion)
    return;
  BeginWrite();
  try {
    if (FLocation.Kind == TArchiveKind::PostgreSQL)
      Exec(QStringLiteral("SELECT pg_advisory_xact_lock(7304151)"), "written");
    // Another program may have brought it up to date while this one waited for the lock.
    const int version = StoredSchemaVersion();
    if (version > SchemaVersion)
      throw EArchive(QStringLiteral("The archive \"%1\" was written by a later version of this "
                                    "program (schema %2); it is left as it is.")
                         .arg(FLocation.Display())
                         .arg(version));
    if (version < SchemaVersion) {
      for (const QString& step : MigrationSteps(version, FLocation.Kind))
        Exec(step, "written");
      QSqlQuery query(FDatabase);
      query.prepare(QStringLiteral("DELETE FROM archive_info WHERE name = ?"));
      query.addBindValue(QStringLiteral("schema_version"));
      if (!query.exec())
        Fail("written", query.lastError());
      query.prepare(QStringLiteral("INSERT INTO archive_info (name, value) VALUES (?, ?)"));
      query.addBindValue(QStringLiteral("schema_version"));
      query.addBindValue(QString::number(SchemaVersion));
      if (!query.exec())
        Fail("written", query.lastError());
    }
    Exec(QStringLiteral("COMMIT"), "written");
  } catch (...) {
    Rollback();
    throw;
  }
}

TArchiveImport TTestArchive::Import(const TDAMPRTEST& DataSet, const QString& Source)
{
  TArchiveImport result;
  if (DataSet.Tests.isEmpty())
    return result;
  const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
  BeginWrite();
  try {
    QSqlQuery test(FDatabase);
    if (!test.prepare(TestInsert))
      Fail("written", test.lastError());
    std::map<int, QSqlQuery> wheelInserts; // by the number of rows
    const auto wheelInsert = [&](int Rows) -> QSqlQuery& {
      auto it = wheelInserts.find(Rows);
      if (it == wheelInserts.end()) {
        it = wheelInserts.emplace(Rows, QSqlQuery(FDatabase)).first;
        if (!it->second.prepare(WheelInsert(Rows)))
          Fail("written", it->second.lastError());
      }
      return it->second;
    };
    for (const TTest& t : DataSet.Tests) {
      BindTexts(test, MeterColumns(), DataSet);
      BindTexts(test, TestColumns(), t);
      test.addBindValue(qint64(t.TestNumber));
      test.addBindValue(t.WheelsCount);
      for (const qint32 present : t.WheelPresent)
        test.addBindValue(present);
      test.addBindValue(StoredText(DateKey(t.TestDate)));
      test.addBindValue(StoredText(TimeKey(t.TestTime)));
      test.addBindValue(StoredText(SearchKey(t.VehicleRegistration)));
      test.addBindValue(StoredText(SearchKey(t.CustomerName)));
      test.addBindValue(StoredText(SearchKey(t.ExaminerID)));
      test.addBindValue(StoredText(Source));
      test.addBindValue(now);
      if (!test.exec())
        Fail("written", test.lastError());
      if (!test.next()) {
        ++result.AlreadyThere;
        continue;
      }
      const qint64 id = test.value(0).toLongLong();
      test.finish();
      for (int first = 0; first < t.Wheels.size(); first += WheelsPerInsert) {
        const int rows = int(qMin<qsizetype>(WheelsPerInsert, t.Wheels.size() - first));
        QSqlQuery& wheel = wheelInsert(rows);
        for (int p = first; p < first + rows; ++p) {
          const TWheel& w = t.Wheels[p];
          wheel.addBindValue(id);
          wheel.addBindValue(p);
          BindTexts(wheel, WheelColumns(), w);
          for (const auto* values : {&w.M, &w.C})
            for (const qint32 v : *values)
              wheel.addBindValue(v);
          wheel.addBindValue(w.SampleCount);
          wheel.addBindValue(archivecodec::EncodePeaks(w));
          wheel.addBindValue(archivecodec::EncodeSamples(w));
        }
        if (!wheel.exec())
          Fail("written", wheel.lastError());
      }
      ++result.Added;
      if (OnTestAdded)
        OnTestAdded(result.Added);
    }
    Exec(QStringLiteral("COMMIT"), "written");
  } catch (...) {
    Rollback();
    throw;
  }
  return result;
}

QList<TArchivedTestRow> TTestArchive::Search(const TArchiveFilter& Filter)
{
  QString sql = QStringLiteral("SELECT id, test_date, test_time, vehicle_registration, "
                               "customer_name, examiner_id, serial_number, test_number FROM tests "
                               "WHERE 1 = 1");
  QVariantList values;
  const auto prefix = [&](const char* column, const QString& text) {
    const QString key = SearchKey(text);
    if (key.isEmpty())
      return;
    // A range on the key's index: every key that starts with it sorts between the two bounds.
    sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(QLatin1String(column));
    values << key << key + QStringLiteral("\U0010FFFF");
  };
  prefix("registration_key", Filter.Vehicle);
  prefix("customer_key", Filter.Customer);
  prefix("examiner_key", Filter.Examiner);
  if (Filter.From.isValid()) {
    sql += QStringLiteral(" AND date_key >= ?");
    values << Filter.From.toString(Qt::ISODate);
  }
  if (Filter.To.isValid()) {
    sql += QStringLiteral(" AND date_key <> '' AND date_key <= ?");
    values << Filter.To.toString(Qt::ISODate);
  }
  sql += QStringLiteral(" ORDER BY date_key DESC, time_key DESC, id DESC");
  if (Filter.Limit > 0) {
    sql += QStringLiteral(" LIMIT ?");
    values << Filter.Limit;
  }
  QSqlQuery query(FDatabase);
  query.setForwardOnly(true);
  if (!query.prepare(sql))
    Fail("read", query.lastError());
  for (const QVariant& v : values)
    query.addBindValue(v);
  if (!query.exec())
    Fail("read", query.lastError());
  QList<TArchivedTestRow> rows;
  while (query.next()) {
    TArchivedTestRow row;
    row.ID = query.value(0).toLongLong();
    row.TestDate = HeldText(query.value(1).toString());
    row.TestTime = HeldText(query.value(2).toString());
    row.VehicleRegistration = HeldText(query.value(3).toString());
    row.CustomerName = HeldText(query.value(4).toString());
    row.ExaminerID = HeldText(query.value(5).toString());
    row.SerialNumber = HeldText(query.value(6).toString());
    row.TestNumber = quint32(query.value(7).toLongLong());
    rows << row;
  }
  if (query.lastError().isValid())
    Fail("read", query.lastError());
  return rows;
}

QSqlQuery& TTestArchive::Prepared(std::unique_ptr<QSqlQuery>& Query, const QString& Statement)
{
  if (!Query) {
    auto query = std::make_unique<QSqlQuery>(FDatabase);
    query->setForwardOnly(true);
    if (!query->prepare(Statement))
      Fail("read", query->lastError());
    Query = std::move(query);
  }
  return *Query;
}

bool TTestArchive::LoadTest(qint64 Id, TDAMPRTEST& Meter, TTest& Test, QString& DateTimeKey)
{
  static const QString testStatement =
      QStringLiteral("SELECT %1 FROM tests WHERE id = ?")
          .arg((Names(MeterColumns()) + Names(TestColumns()) +
                QStringList{"test_number", "wheels_count", "wheel_present1", "wheel_present2",
                            "wheel_present3", "wheel_present4", "date_key", "time_key"})
                   .join(QStringLiteral(", ")));
  static const QString wheelsStatement =
      QStringLiteral("SELECT %1 FROM wheels WHERE test_id = ? ORDER BY position")
          .arg((QStringList{"position"} + Names(WheelColumns()) + WheelTail)
                   .join(QStringLiteral(", ")));
  QSqlQuery& query = Prepared(FTestQuery, testStatement);
  query.addBindValue(Id);
  if (!query.exec())
    Fail("read", query.lastError());
  if (!query.next()) {
    query.finish();
    return false;
  }
  int c = ReadTexts(query, 0, MeterColumns(), Meter);
  c = ReadTexts(query, c, TestColumns(), Test);
  Test.TestNumber = quint32(query.value(c++).toLongLong());
  Test.WheelsCount = query.value(c++).toInt();
  for (qint32& present : Test.WheelPresent)
    present = query.value(c++).toInt();
  DateTimeKey = query.value(c).toString() + u' ' + query.value(c + 1).toString();
  query.finish(); // no statement keeps the archive's snapshot between calls

  QSqlQuery& wheels = Prepared(FWheelsQuery, wheelsStatement);
  wheels.addBindValue(Id);
  if (!wheels.exec())
    Fail("read", wheels.lastError());
  Test.Wheels.clear();
  while (wheels.next()) {
    if (wheels.value(0).toInt() != Test.Wheels.size())
      throw EArchive(QStringLiteral("The archive \"%1\" is damaged: test %2 lacks a wheel.")
                         .arg(FLocation.Display())
                         .arg(Id));
    TWheel w;
    int k = ReadTexts(wheels, 1, WheelColumns(), w);
    for (auto* values : {&w.M, &w.C})
      for (qint32& v : *values)
        v = wheels.value(k++).toInt();
    w.SampleCount = wheels.value(k++).toInt();
    if (!archivecodec::DecodePeaks(wheels.value(k++).toByteArray(), w) ||
        !archivecodec::DecodeSamples(wheels.value(k++).toByteArray(), w))
      throw EArchive(QStringLiteral("The archive \"%1\" is damaged: the samples of test %2 do not "
                                    "read.")
                         .arg(FLocation.Display())
                         .arg(Id));
    Test.Wheels.append(std::move(w));
  }
  if (wheels.lastError().isValid())
    Fail("read", wheels.lastError());
  wheels.finish();
  return true;
}

bool TTestArchive::Load(const QList<qint64>& Ids, TDAMPRTEST& DataSet, QList<qint64>* Missing)
{
  TDAMPRTEST loaded;
  QString newest;
  bool complete = true;
  for (const qint64 id : Ids) {
    TDAMPRTEST meter;
    TTest test;
    QString key;
    if (!LoadTest(id, meter, test, key)) {
      complete = false;
      if (Missing)
        Missing->append(id);
      continue;
    }
    if (loaded.Tests.isEmpty() || key > newest) {
      newest = key;
      for (const auto& c : MeterColumns())
        loaded.*c.Field = meter.*c.Field;
    }
    loaded.Tests.append(std::move(test));
  }
  if (!complete)
    return false;
  loaded.RecordCount = qint32(loaded.Tests.size());
  loaded.DataLoaded = true;
  loaded.HasData = true;
  DataSet = std::move(loaded);
  return true;
}

int TTestArchive::TestCount()
{
  QSqlQuery query(FDatabase);
  if (!query.exec(QStringLiteral("SELECT count(*) FROM tests")) || !query.next())
    Fail("read", query.lastError());
  return query.value(0).toInt();
}
