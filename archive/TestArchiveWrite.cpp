// The archive's writing side: imports, the replacement of a poorer copy, and the migration of
// older archives.
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "LogCategories.h"
#include "SampleCodec.h"
#include "ScopeGuard.h"
#include "TestArchive.h"
#include "TestDigest.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <numeric>

using namespace archiveschema;
using namespace archiverows;

namespace {

// BindTest binds its values in exactly this order, and the update built from this list relies on
// it too, so a column added here needs its value bound at the same place in BindTest.
const QStringList TestWriteColumns = Names(MeterColumns()) + Names(TestColumns()) +
                                     Names(TestNumberColumns()) + Names(KeyColumns()) +
                                     Names(SourceColumns()) + Names(DigestColumns());

// A conflicting row makes the insert return no row at all; WriteTest reads that empty result as
// the test being archived already and looks it up by identity_key.
const QString TestInsert =
    QStringLiteral("INSERT INTO tests (%1) VALUES (%2) ON CONFLICT DO NOTHING RETURNING id")
        .arg(TestWriteColumns.join(QStringLiteral(", ")), Placeholders(TestWriteColumns.size()));

// Builds "SET column = ?" for each listed column and ends with the id, so callers bind the
// columns' values in list order and then the id last; {"a", "b"} gives "UPDATE tests SET a = ?, b
// = ? WHERE id = ?".
QString TestUpdate(const QStringList& Columns)
{
  QStringList assignments;
  for (const QString& column : Columns)
    assignments << column + QStringLiteral(" = ?");
  return QStringLiteral("UPDATE tests SET %1 WHERE id = ?")
      .arg(assignments.join(QStringLiteral(", ")));
}

// Identity and checksums; a test whose wheels no longer decode gets no wheels checksum, so it
// stays reported as damaged.
void BindDigests(QSqlQuery& Query, const TDAMPRTEST& Meter, const TTest& Test, bool WheelsRead)
{
  Query.addBindValue(archivedigest::IdentityKey(Meter, Test));
  Query.addBindValue(archivedigest::TestSum(Meter, Test));
  // A typed null binds SQL NULL; read back it becomes an empty byte array, which never equals a
  // 16-byte sum, so the search marks the test damaged.
  Query.addBindValue(WheelsRead ? QVariant(archivedigest::WheelsSum(Test))
                                : QVariant(QMetaType(QMetaType::QByteArray)));
}

// A test's wheels go in with one statement: one round trip to a server instead of four.
constexpr int WheelsPerInsert = WheelCountFixed;

// One parenthesised placeholder group per wheel: Rows = 2 gives "VALUES (?, …), (?, …)". Each
// row's values are bound as test id, position, wheel texts, wheel numbers, peaks, then samples.
QString WheelInsert(int Rows)
{
  const QStringList columns = Names(WheelIdColumns()) + Names(WheelColumns()) +
                              Names(WheelNumberColumns()) + Names(SeriesColumns());
  QStringList rows;
  for (int i = 0; i < Rows; ++i)
    rows << u'(' + Placeholders(columns.size()) + u')';
  return QStringLiteral("INSERT INTO wheels (%1) VALUES %2")
      .arg(columns.join(QStringLiteral(", ")), rows.join(QStringLiteral(", ")));
}

} // namespace

void TTestArchive::BeginWrite()
{
  if (FLocation.Kind == TArchiveKind::SQLite) {
    // Takes the write lock now (waiting for another writer), not halfway through the import.
    Exec(QStringLiteral("BEGIN IMMEDIATE"), "written");
  } else {
    // Other servers start a plain transaction; Migrate takes its own lock inside it for
    // PostgreSQL.
    Exec(QStringLiteral("BEGIN"), "written");
  }
}

void TTestArchive::Rollback()
{
  // The result is ignored: this runs while an exception is already on its way out of
  // InWriteTransaction, and that exception is rethrown after it.
  QSqlQuery(FDatabase).exec(QStringLiteral("ROLLBACK"));
}

// Returns 0 both when archive_info does not exist and when it holds no schema_version row, so a
// new, empty database is migrated from its first step.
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

// An exception from Work or from the commit rolls back and is rethrown, so callers see either all
// of Work's writes or none of them.
void TTestArchive::InWriteTransaction(const std::function<void()>& Work)
{
  BeginWrite();
  try {
    Work();
    Exec(QStringLiteral("COMMIT"), "written");
  } catch (...) {
    Rollback();
    throw;
  }
}

// The first check runs without a lock and only decides whether anything is to be done; a read-only
// archive at the wrong version is refused before any transaction begins.
void TTestArchive::Migrate()
{
  const int stored = StoredSchemaVersion();
  if (stored == SchemaVersion)
    return;
  if (FReadOnly)
    throw EArchive(stored > SchemaVersion
                       ? tr("The archive \"%1\" was written by a later version of this program "
                            "(schema %2); it is left as it is.")
                             .arg(FLocation.Display(), QString::number(stored))
                       : tr("The archive \"%1\" cannot be read here: it was written by an earlier "
                            "version of this program and cannot be brought up to date where it "
                            "cannot be written.")
                             .arg(FLocation.Display()));
  // Migration runs under the longer MigrationBoundMs; the scope guard restores the default bound
  // however Migrate is left, including by an exception.
  FWatch.Watch(FSocket, MigrationBoundMs);
  const TScopeExit restore([this] { FWatch.Watch(FSocket); });
  InWriteTransaction([&] {
    // A transaction-level advisory lock, released at commit or rollback: a second program
    // migrating the same database waits here.
    if (FLocation.Kind == TArchiveKind::PostgreSQL)
      Exec(QStringLiteral("SELECT pg_advisory_xact_lock(7304151)"), "written");
    // Another program may have brought it up to date while this one waited for the lock.
    const int version = StoredSchemaVersion();
    if (version > SchemaVersion)
      throw EArchive(tr("The archive \"%1\" was written by a later version of this "
                        "program (schema %2); it is left as it is.")
                         .arg(FLocation.Display(), QString::number(version)));
    if (version < SchemaVersion) {
      // Steps run one at a time from the stored version upward: stored 2 with SchemaVersion 4 runs
      // steps 3 and then 4. Rekey sits between a step's Before and After statements, so keys and
      // digests are recomputed between them.
      for (int to = version + 1; to <= SchemaVersion; ++to) {
        const TSchemaStep step = SchemaStep(to, FLocation.Kind);
        for (const QString& statement : step.Before)
          Exec(statement, "written");
        if (step.Rekey)
          Rekey();
        for (const QString& statement : step.After)
          Exec(statement, "written");
      }
      // The version row is deleted and then inserted, which works whether or not a row existed
      // before.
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
  });
}

// Every id is collected first and the select is closed at the end of the block, before LoadTest
// and the updates run their own statements on the same connection.
void TTestArchive::Rekey()
{
  QList<qint64> ids;
  {
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id FROM tests ORDER BY id")))
      Fail("written", query.lastError());
    while (query.next())
      ids << query.value(0).toLongLong();
  }
  QSqlQuery update(FDatabase);
  // Binds key columns, then digest columns, then the id, in the order TestUpdate lists them.
  if (!update.prepare(TestUpdate(Names(KeyColumns()) + Names(DigestColumns()))))
    Fail("written", update.lastError());
  for (const qint64 id : std::as_const(ids)) {
    TDAMPRTEST meter;
    TTest test;
    QString key;
    const TRead read = LoadTest(id, meter, test, key);
    // A test that cannot be decoded still gets new keys and a test sum, but its wheels sum becomes
    // NULL, so it stays reported as damaged.
    if (read == TRead::Missing)
      continue;
    BindKeys(update, KeyColumns(), test);
    BindDigests(update, meter, test, read != TRead::Unreadable);
    update.addBindValue(id);
    if (!update.exec())
      Fail("written", update.lastError());
  }
}

// WheelsRead is true here because the test comes straight from the data being imported; for an
// update, the caller binds the id after these values.
void TTestArchive::BindTest(QSqlQuery& Query, const TDAMPRTEST& DataSet, const TTest& Test,
                            const QString& Source, const QString& Now)
{
  BindTexts(Query, MeterColumns(), DataSet);
  BindTexts(Query, TestColumns(), Test);
  BindNumbers(Query, TestNumberColumns(), Test);
  BindKeys(Query, KeyColumns(), Test);
  Query.addBindValue(StoredText(Source)); // the source columns
  Query.addBindValue(Now);
  BindDigests(Query, DataSet, Test, true);
}

// Wheels go in chunks of WheelsPerInsert rows; a test with one more wheel than that takes one full
// statement and then a one-row statement.
void TTestArchive::WriteWheels(qint64 Id, const TTest& Test)
{
  for (int first = 0; first < Test.Wheels.size(); first += WheelsPerInsert) {
    const int rows = int(qMin<qsizetype>(WheelsPerInsert, Test.Wheels.size() - first));
    // Each row count has its own slot in FWheelInserts, since the statement's text differs with
    // the number of rows.
    QSqlQuery& wheel = Prepared(FWheelInserts[rows], WheelInsert(rows), "written");
    for (int p = first; p < first + rows; ++p) {
      const TWheel& w = Test.Wheels[p];
      wheel.addBindValue(Id);
      // The position is the wheel's index in Test.Wheels; ReadVehicleValues uses it to put each
      // wheel back at that index.
      wheel.addBindValue(p);
      BindTexts(wheel, WheelColumns(), w);
      BindNumbers(wheel, WheelNumberColumns(), w);
      wheel.addBindValue(archivecodec::EncodePeaks(w)); // the series columns
      wheel.addBindValue(archivecodec::EncodeSamples(w));
    }
    if (!wheel.exec())
      Fail("written", wheel.lastError());
  }
}

// A returned id means a new test, whose wheels then follow. Otherwise the archived copy is found
// by identity key and replaced only when it cannot be read soundly or this copy carries more than
// it.
void TTestArchive::WriteTest(const TDAMPRTEST& DataSet, const TTest& Test, const QString& Source,
                             const QString& Now, TArchiveImport& Result)
{
  FWatch.Refresh();
  QSqlQuery& insert = Prepared(FInsertQuery, TestInsert, "written");
  BindTest(insert, DataSet, Test, Source, Now);
  if (!insert.exec())
    Fail("written", insert.lastError());
  if (insert.next()) {
    const qint64 id = insert.value(0).toLongLong();
    // The insert's result is closed before the wheel statements run, since a server answers one
    // statement at a time.
    insert.finish();
    WriteWheels(id, Test);
    Result.Ids << id;
    ++Result.Added;
    if (OnTestAdded)
      OnTestAdded(Result.Added);
    return;
  }
  insert.finish();
  // The same test archived before: it stays unless this copy carries more, or it is damaged.
  QSqlQuery& find =
      Prepared(FFindQuery, QStringLiteral("SELECT id FROM tests WHERE identity_key = ?"));
  find.addBindValue(archivedigest::IdentityKey(DataSet, Test));
  if (!find.exec())
    Fail("read", find.lastError());
  // When no row matches the identity key, id stays 0, the test counts as already there, and 0 is
  // listed in Result.Ids.
  const qint64 id = find.next() ? find.value(0).toLongLong() : 0;
  find.finish();
  TDAMPRTEST meter;
  TTest archived;
  QString key;
  const TRead read = id ? LoadTest(id, meter, archived, key) : TRead::Missing;
  Result.Ids << id;
  if (read == TRead::Missing ||
      (read == TRead::Sound && !archivedigest::CarriesMore(Test, archived))) {
    ++Result.AlreadyThere;
    return;
  }
  // Built once and kept for every archive, since its text depends only on TestWriteColumns.
  static const QString testUpdate = TestUpdate(TestWriteColumns);
  QSqlQuery& update = Prepared(FUpdateQuery, testUpdate, "written");
  BindTest(update, DataSet, Test, Source, Now);
  update.addBindValue(id);
  if (!update.exec())
    Fail("written", update.lastError());
  // All old wheels are deleted before the new ones are written, so a copy with fewer wheels leaves
  // none of the old ones behind.
  QSqlQuery wipe(FDatabase);
  wipe.prepare(QStringLiteral("DELETE FROM wheels WHERE test_id = ?"));
  wipe.addBindValue(id);
  if (!wipe.exec())
    Fail("written", wipe.lastError());
  WriteWheels(id, Test);
  ++Result.Updated;
}

// An empty data set returns an empty result without opening a transaction. The timestamp is taken
// once, so every test and every retry is stamped with the same time.
TArchiveImport TTestArchive::Import(const TDAMPRTEST& DataSet, const QString& Source)
{
  if (DataSet.Tests.isEmpty())
    return {};
  const auto armed = FWatch.Arm();
  const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
  for (int attempt = 1;; ++attempt) {
    // A fresh result for each attempt, so the counts of a rolled-back attempt are not added to
    // those of the next.
    TArchiveImport result;
    // Cleared before each attempt, so only a failure marked retryable during this attempt leads to
    // another one.
    FRetryable = false;
    try {
      InWriteTransaction([&] {
        for (const TTest& t : DataSet.Tests)
          WriteTest(DataSet, t, Source, now, result);
      });
    } catch (const EArchive&) {
      // A server may still give up one of two writers to break a wait; the whole import is
      // tried again, a few times.
      if (!FRetryable || attempt >= MaxWriteAttempts)
        throw;
      qCDebug(lcArchive) << Source << ": written again after" << attempt << "attempts";
      continue;
    }
    qCDebug(lcArchive) << Source << ":" << result.Added << "added," << result.Updated << "updated,"
                       << result.AlreadyThere << "already there";
    return result;
  }
}

// For each id, its wheels are deleted before its test, and both passes run in one transaction.
int TTestArchive::Remove(const QList<qint64>& Ids)
{
  const auto armed = FWatch.Arm();
  int removed = 0;
  InWriteTransaction([&] {
    QSqlQuery query(FDatabase);
    for (const char* statement :
         {"DELETE FROM wheels WHERE test_id = ?", "DELETE FROM tests WHERE id = ?"}) {
      if (!query.prepare(QLatin1String(statement)))
        Fail("written", query.lastError());
      // Reset for each pass, so the count returned is that of the tests deleted, not of the
      // wheels.
      removed = 0;
      for (const qint64 id : Ids) {
        query.addBindValue(id);
        if (!query.exec())
          Fail("written", query.lastError());
        // numRowsAffected gives -1 when the count is unknown; that counts as 0, as does an id that
        // is not there.
        removed += qMax(0, query.numRowsAffected());
      }
    }
  });
  return removed;
}
