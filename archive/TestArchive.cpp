#include "TestArchive.h"

#include "ArchiveConnection.h"
#include "ArchiveRows.h"
#include "ArchiveSchema.h"
#include "PrivateFile.h"
#include "SampleCodec.h"
#include "TestDigest.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libpq-fe.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace archiveschema;
using namespace archiverows;

namespace {

QAtomicInt ConnectionCounter;

// SQLite's primary result code of an error; -1 for another store's.
int SQLiteCode(const QSqlError& Error, TArchiveKind Kind)
{
  return Kind == TArchiveKind::SQLite ? Error.nativeErrorCode().toInt() & 0xff : -1;
}

bool IsDamage(int Code)
{
  return Code == 11 || Code == 26; // "database disk image is malformed", "file is not a database"
}

// Errors that a damaged page can also surface as; only these are worth a check of the file.
bool MayBeDamage(int Code)
{
  return Code == 1 || Code == 10; // SQLITE_ERROR, SQLITE_IOERR
}

bool DiskFull(const QSqlError& Error, int Code, const QString& Folder)
{
  if (Code == 13 || Error.nativeErrorCode() == QLatin1String("53100")) // SQLITE_FULL, disk_full
    return true;
  // A full disk often surfaces as an I/O error of the log.
  if (Code != 10 || Folder.isEmpty())
    return false;
  const QStorageInfo storage(Folder);
  return storage.isValid() && storage.bytesAvailable() < 1024 * 1024;
}

bool OwnedByUser(const QString& Path)
{
  struct stat status {};
  return ::stat(QFile::encodeName(Path).constData(), &status) == 0 && status.st_uid == ::geteuid();
}

} // namespace

TTestArchive::TTestArchive(const QString& Url, TArchiveAccess Access)
    : TTestArchive(
          [&Url] {
            TArchiveLocation location;
            QString error;
            if (!ParseArchiveUrl(Url, location, error))
              throw EArchive(tr("The archive \"%1\" cannot be opened: %2.")
                                 .arg(Url.startsWith(QLatin1String("sqlite:"))
                                          ? Url.mid(7)
                                          : QStringLiteral("?"),
                                      error));
            return location;
          }(),
          Access)
{
}

TTestArchive::TTestArchive(const TArchiveLocation& Location, TArchiveAccess Access)
    : FLocation(Location),
      FConnection(
          QStringLiteral("dampolog-archive-%1").arg(ConnectionCounter.fetchAndAddRelaxed(1)))
{
  const bool sqlite = Location.Kind == TArchiveKind::SQLite;
  FDatabase = QSqlDatabase::addDatabase(ArchiveDriverName(Location.Kind), FConnection);
  try {
    if (!FDatabase.isValid())
      throw EArchive(tr("The archive \"%1\" cannot be opened: %2")
                         .arg(Location.Display(), MissingDriverText(Location.Kind)));
    if (sqlite) {
      OpenSQLite(Access);
    } else {
      ConfigurePostgresConnection(FDatabase, Location);
    }
    if (!FDatabase.open())
      Fail("opened", FDatabase.lastError());
    if (!sqlite)
      WatchConnection();
    const auto armed = FWatch.Arm();
    if (sqlite) {
      // Readers never wait for a writer, and a killed writer leaves only its uncommitted log.
      if (!FReadOnly) {
        // A new file gets pages that hold several wheels each (a wheel's row fills most of a
        // 4 KB page, leaving the rest empty); an existing one keeps its pages.
        Exec(QStringLiteral("PRAGMA page_size = 16384"), "opened");
        SetWriteAheadLog();
        // After a large import the log shrinks again instead of keeping its largest size.
        Exec(QStringLiteral("PRAGMA journal_size_limit = 4194304"), "opened");
      }
      Exec(QStringLiteral("PRAGMA foreign_keys=ON"), "opened");
    } else {
      Exec(QStringLiteral("SET client_min_messages = WARNING"), "opened");
    }
    Migrate();
    // A server that works cancels a statement before the connection's own bound closes it.
    if (!sqlite)
      Exec(QStringLiteral("SET statement_timeout = %1").arg(ServerStatementTimeoutMs), "opened");
  } catch (...) {
    FDatabase.close();
    FDatabase = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
    throw;
  }
}

void TTestArchive::WatchConnection()
{
  // The connection is made: the password need not stay in this process's keeping.
  FDatabase.setPassword(QString());
  const QVariant handle = FDatabase.driver()->handle();
  // Qt names the type by libpq's struct.
  if (handle.isValid() &&
      (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0))
    if (const auto* connection = *static_cast<PGconn* const*>(handle.constData())) {
      FSocket = PQsocket(connection);
      // libpq keeps a password it found on its own (~/.pgpass) for the connection's life.
      if (PQconnectionUsedPassword(connection))
        KeepOutOfCoreDumps();
    }
  FWatch.Watch(FSocket);
}

void TTestArchive::OpenSQLite(TArchiveAccess Access)
{
  const QFileInfo file(FLocation.Path);
  // Another program importing at the same moment holds the write lock briefly: wait for it.
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000");
  FDatabase.setDatabaseName(FLocation.Path);
  if (Access == TArchiveAccess::Read) {
    if (!file.exists())
      throw EArchive(tr("The archive \"%1\" does not exist.").arg(FLocation.Display()));
    FReadOnly = !file.isWritable() || !QFileInfo(file.absolutePath()).isWritable();
    if (FReadOnly)
      options += OpenUnwritable(file);
  } else {
    PrepareWritableFile(file);
  }
  FDatabase.setConnectOptions(options);
}

QString TTestArchive::OpenUnwritable(const QFileInfo& File)
{
  const QString path = File.absoluteFilePath();
  const QFileInfo log(path + QStringLiteral("-wal"));
  if (!log.exists() || log.size() == 0) {
    // Nobody can write it here, so it is read as it stands, without the log's shared memory
    // that read-only media cannot hold.
    FDatabase.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                              QStringLiteral("?immutable=1"));
    return QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
  }
  // Committed tests may still be in the log alone (a writer that was killed), which SQLite
  // reads only where it can keep the log's index beside it: a private copy of both is read.
  FCopy = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/dampolog-XXXXXX"));
  const QString copy = FCopy->filePath(QStringLiteral("archive.sqlite"));
  const auto copied = [](const QString& From, const QString& To) {
    return QFile::copy(From, To) &&
           QFile::setPermissions(To, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  };
  if (!FCopy->isValid() || !copied(path, copy) ||
      !copied(log.absoluteFilePath(), copy + QStringLiteral("-wal")))
    throw EArchive(tr("The archive \"%1\" cannot be read here: its log holds tests "
                      "that only a copy can show, and no copy could be made in %2.")
                       .arg(FLocation.Display(), QDir::tempPath()));
  FDatabase.setDatabaseName(copy);
  FNotice = tr("The archive \"%1\" cannot be written here, and its log holds tests "
               "that are not yet in its file: a private copy of both was read.")
                .arg(FLocation.Display());
  return QString();
}

void TTestArchive::PrepareWritableFile(const QFileInfo& File)
{
  const QString path = File.absoluteFilePath();
  QString error;
  if (!MakePrivateFolders(File.absolutePath(), error))
    throw EArchive(tr("The archive \"%1\" cannot be opened: its folder cannot be "
                      "created.")
                       .arg(FLocation.Display()));
  // A new file is the user's alone from its first byte; an existing one of theirs is narrowed
  // to that, as the settings file is. SQLite gives its log files the same mode.
  if ((!File.exists() || OwnedByUser(path)) && !MakePrivateFile(path, error))
    throw EArchive(tr("The archive \"%1\" cannot be opened: %2").arg(FLocation.Display(), error));
  // Failing here leaves no log files behind at the file's read-only mode, which would keep
  // every later write failing once the file is writable again.
  if (!QFileInfo(path).isWritable())
    throw EArchive(tr("The archive \"%1\" cannot be written: the file is read-only.")
                       .arg(FLocation.Display()));
  // Log files left read-only by an earlier failure are the user's to write again.
  for (const char* suffix : {"-wal", "-shm"}) {
    const QString logFile = path + QLatin1String(suffix);
    if (OwnedByUser(logFile) && !QFileInfo(logFile).isWritable())
      ::chmod(QFile::encodeName(logFile).constData(), 0600);
  }
}

TTestArchive::~TTestArchive()
{
  for (auto* query :
       {&FTestQuery, &FWheelsQuery, &FMeterQuery, &FInsertQuery, &FUpdateQuery, &FFindQuery})
    query->reset();
  FWheelInserts.clear();
  FDatabase.close();
  FDatabase = QSqlDatabase();
  QSqlDatabase::removeDatabase(FConnection);
}

namespace {

// A whole sentence for each thing an archive can fail to be: opened, read or written.
struct TFailureSentences {
  const char* What;
  const char* Unanswered; // %1 the archive, %2 the bound in seconds
  const char* Failed;     // %1 the archive, %2 the database's reason
};

constexpr TFailureSentences FailureSentences[] = {
    {"opened",
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be opened: the server did not "
                                       "answer within %2 s, and the connection to it was closed."),
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be opened: %2")},
    {"read",
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be read: the server did not "
                                       "answer within %2 s, and the connection to it was closed."),
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be read: %2")},
    {"written",
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be written: the server did not "
                                       "answer within %2 s, and the connection to it was closed."),
     QT_TRANSLATE_NOOP("TTestArchive", "The archive \"%1\" cannot be written: %2")},
};

const TFailureSentences& SentencesFor(const char* What)
{
  for (const TFailureSentences& sentences : FailureSentences)
    if (std::strcmp(sentences.What, What) == 0)
      return sentences;
  return FailureSentences[1];
}

QString Translated(const char* Source)
{
  return QCoreApplication::translate("TTestArchive", Source);
}

} // namespace

void TTestArchive::Fail(const char* What, const QSqlError& Error) const
{
  QString reason = Error.databaseText().trimmed();
  if (reason.isEmpty())
    reason = Error.text().trimmed();
  // The password never reaches a message, whatever a driver puts in its text.
  if (!FLocation.Password.isEmpty())
    reason.replace(FLocation.Password, QStringLiteral("****"));
  const QString state = Error.nativeErrorCode();
  FRetryable = FLocation.Kind == TArchiveKind::PostgreSQL &&
               (state == QLatin1String("40P01") || state == QLatin1String("40001"));
  if (FWatch.Expired())
    throw EArchive(Translated(SentencesFor(What).Unanswered)
                       .arg(FLocation.Display(), QString::number(FWatch.Bound() / 1000)));
  const int code = SQLiteCode(Error, FLocation.Kind);
  const QString folder =
      FLocation.Kind == TArchiveKind::SQLite ? QFileInfo(FLocation.Path).absolutePath() : QString();
  if (DiskFull(Error, code, folder))
    //: %1 names the archive, %2 is the system's reason
    throw EArchive(tr("The archive \"%1\" cannot be written: the disk that holds it is full (%2).")
                       .arg(FLocation.Display(), reason));
  if (IsDamage(code) || (MayBeDamage(code) && SQLiteFileDamaged()))
    //: %1 names the archive, %2 is the database's reason
    throw EArchive(tr("The archive \"%1\" is damaged or is not an archive file (%2).")
                       .arg(FLocation.Display(), reason));
  throw EArchive(Translated(SentencesFor(What).Failed).arg(FLocation.Display(), reason));
}

void TTestArchive::FailDamaged(qint64 Id) const
{
  //: %1 names the archive, %2 is the test's archive ID
  throw EArchive(tr("The archive \"%1\" is damaged: test %2 no longer reads as it was archived.")
                     .arg(FLocation.Display(), QString::number(Id)));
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
    const int code = SQLiteCode(query.lastError(), FLocation.Kind);
    if ((code != 5 && code != 6) || attempt >= 300) // SQLITE_BUSY, SQLITE_LOCKED
      Fail("opened", query.lastError());
    QThread::msleep(100);
  }
}

bool TTestArchive::SQLiteFileDamaged() const
{
  // Asked only once something failed in a way damage can show: a damaged page can surface as
  // an odd error.
  if (FLocation.Kind != TArchiveKind::SQLite || !FDatabase.isOpen())
    return false;
  QSqlQuery check(FDatabase);
  if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")))
    return IsDamage(SQLiteCode(check.lastError(), FLocation.Kind));
  return check.next() && check.value(0).toString() != QLatin1String("ok");
}

void TTestArchive::Exec(const QString& Statement, const char* What)
{
  QSqlQuery query(FDatabase);
  if (!query.exec(Statement))
    Fail(What, query.lastError());
}

QSqlQuery& TTestArchive::Prepared(std::unique_ptr<QSqlQuery>& Query, const QString& Statement,
                                  const char* What)
{
  if (!Query) {
    auto query = std::make_unique<QSqlQuery>(FDatabase);
    query->setForwardOnly(true);
    if (!query->prepare(Statement))
      Fail(What, query->lastError());
    Query = std::move(query);
  }
  return *Query;
}

TTestArchive::TRead TTestArchive::LoadTest(qint64 Id, TDAMPRTEST& Meter, TTest& Test,
                                           QString& DateTimeKey)
{
  FWatch.Refresh();
  static const QString testStatement =
      QStringLiteral("SELECT %1 FROM tests WHERE id = ?").arg(TestReadColumns());
  QSqlQuery& query = Prepared(FTestQuery, testStatement);
  query.addBindValue(Id);
  if (!query.exec())
    Fail("read", query.lastError());
  if (!query.next()) {
    query.finish();
    return TRead::Missing;
  }
  int c = ReadTexts(query, 0, MeterColumns(), Meter);
  c = ReadTexts(query, c, TestColumns(), Test);
  c = ReadNumbers(query, c, TestNumberColumns(), Test);
  DateTimeKey = query.value(c).toString() + u' ' + query.value(c + 1).toString();
  const bool keysMatch = KeysMatch(query, c, Test);
  c += int(KeyColumns().size());
  const QByteArray testSum = query.value(c).toByteArray();
  const QByteArray wheelsSum = query.value(c + 1).toByteArray();
  query.finish(); // no statement keeps the archive's snapshot between calls

  if (!ReadWheels(Id, Test))
    return TRead::Unreadable;
  if (!keysMatch || testSum != archivedigest::TestSum(Meter, Test) ||
      wheelsSum != archivedigest::WheelsSum(Test))
    return TRead::Damaged;
  return TRead::Sound;
}

bool TTestArchive::ReadWheels(qint64 Id, TTest& Test)
{
  static const QString wheelsStatement =
      QStringLiteral("SELECT %1 FROM wheels WHERE test_id = ? ORDER BY position")
          .arg(WheelReadColumns());
  QSqlQuery& wheels = Prepared(FWheelsQuery, wheelsStatement);
  wheels.addBindValue(Id);
  if (!wheels.exec())
    Fail("read", wheels.lastError());
  Test.Wheels.clear();
  bool sound = true;
  while (sound && wheels.next())
    sound = AppendWheel(wheels, 0, Test);
  if (wheels.lastError().isValid())
    Fail("read", wheels.lastError());
  wheels.finish();
  return sound;
}

bool TTestArchive::AppendWheel(const QSqlQuery& Query, int First, TTest& Test)
{
  TWheel w;
  int k = ReadTexts(Query, First + 1, WheelColumns(), w);
  k = ReadNumbers(Query, k, WheelNumberColumns(), w);
  const bool sound = Query.value(First).toInt() == Test.Wheels.size() &&
                     archivecodec::DecodePeaks(Query.value(k).toByteArray(), w) &&
                     archivecodec::DecodeSamples(Query.value(k + 1).toByteArray(), w);
  Test.Wheels.append(std::move(w));
  return sound;
}

bool TTestArchive::Load(const QList<qint64>& Ids, TDAMPRTEST& DataSet, QList<qint64>* Missing)
{
  TDAMPRTEST loaded;
  if (!ReadMeterBlock(Ids, loaded, Missing) ||
      !LoadEach(
          Ids, [&loaded](TTest& Test) { loaded.Tests.append(std::move(Test)); }, Missing))
    return false;
  loaded.RecordCount = qint32(loaded.Tests.size());
  loaded.DataLoaded = true;
  loaded.HasData = true;
  DataSet = std::move(loaded);
  return true;
}

bool TTestArchive::ReadMeterBlock(const QList<qint64>& Ids, TDAMPRTEST& Meter,
                                  QList<qint64>* Missing)
{
  const auto armed = FWatch.Arm();
  static const QString statement =
      QStringLiteral("SELECT %1, date_key, time_key FROM tests WHERE id = ?")
          .arg(Names(MeterColumns()).join(QStringLiteral(", ")));
  QSqlQuery& query = Prepared(FMeterQuery, statement);
  const int keyColumn = int(MeterColumns().size());
  QString newest;
  bool found = false;
  bool complete = true;
  for (const qint64 id : Ids) {
    FWatch.Refresh();
    query.addBindValue(id);
    if (!query.exec())
      Fail("read", query.lastError());
    if (!query.next()) {
      complete = false;
      if (Missing)
        Missing->append(id);
    } else if (const QString key =
                   query.value(keyColumn).toString() + u' ' + query.value(keyColumn + 1).toString();
               !found || key > newest) {
      found = true;
      newest = key;
      ReadTexts(query, 0, MeterColumns(), Meter);
    }
    query.finish();
  }
  return complete;
}

bool TTestArchive::LoadEach(const QList<qint64>& Ids, const TEachTest& Each, QList<qint64>* Missing)
{
  const auto armed = FWatch.Arm();
  for (const qint64 id : Ids) {
    TDAMPRTEST meter;
    TTest test;
    QString key;
    const TRead read = LoadTest(id, meter, test, key);
    if (read == TRead::Damaged || read == TRead::Unreadable)
      FailDamaged(id);
    if (read == TRead::Missing) {
      if (Missing)
        Missing->append(id);
      return false;
    }
    Each(test);
  }
  return true;
}

int TTestArchive::TestCount()
{
  const auto armed = FWatch.Arm();
  QSqlQuery query(FDatabase);
  if (!query.exec(QStringLiteral("SELECT count(*) FROM tests")) || !query.next())
    Fail("read", query.lastError());
  return query.value(0).toInt();
}

QString TTestArchive::SourceOf(qint64 Id)
{
  const auto armed = FWatch.Arm();
  QSqlQuery query(FDatabase);
  query.prepare(QStringLiteral("SELECT source FROM tests WHERE id = ?"));
  query.addBindValue(Id);
  if (!query.exec())
    Fail("read", query.lastError());
  return query.next() ? HeldText(query.value(0).toString()) : QString();
}
