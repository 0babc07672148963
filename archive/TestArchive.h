#pragma once
// The test archive: every test the program has seen, with its meter identity and every wheel with
// its samples, kept so that any archived test writes back to a data file byte for byte. The same
// test (meter serial number, test number, test date and time) is kept once. One import is one
// transaction; every statement takes its values bound, never spliced into the text.
//
// A TTestArchive is one connection: use it on the thread that created it.
#include "ArchiveLocation.h"
#include "Damprtest.h"
#include "Exceptions.h"
#include "StatementWatch.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <functional>
#include <map>
#include <memory>

class QFileInfo;
class QSqlQuery;
class QTemporaryDir;

// A failure of the archive; the message names the archive (never with a password).
DAMPOLOG_EXCEPTION_CLASS(EArchive)

struct TArchiveImport {
  int Added = 0;
  int AlreadyThere = 0; // archived before, or repeated within the same data set
  int Updated = 0;      // archived before, and now replaced by a copy that carries more
  QList<qint64> Ids;    // each test's archive ID, in the data set's order
};

// Reading needs no archive to be created or changed: a missing one is an error, one on
// read-only media is opened read-only.
enum class TArchiveAccess { ReadWrite, Read };

// Texts match as prefixes with full Unicode case folding, registrations also ignoring blanks,
// dashes and dots; dates are inclusive, against the test's own date.
struct TArchiveFilter {
  QString Vehicle;
  QString Customer;
  QString Examiner;
  QDate From;
  QDate To;
  int Limit = 0; // 0: every match
};

// One line of a search: newest first by test date and time.
struct TArchivedTestRow {
  qint64 ID = 0;
  QString TestDate;
  QString TestTime;
  QString VehicleRegistration;
  QString CustomerName;
  QString ExaminerID;
  QString SerialNumber;
  quint32 TestNumber = 0;
  bool Damaged = false; // its texts no longer match the checksum kept with them
};

class TTestArchive {
  Q_DECLARE_TR_FUNCTIONS(TTestArchive)

public:
  // Opens (creating an SQLite file and its folders, private to the user, on first use) and
  // brings the schema up to date. With Read access a missing archive is an error and one that
  // cannot be written is opened read-only. Throws EArchive.
  explicit TTestArchive(const TArchiveLocation& Location,
                        TArchiveAccess Access = TArchiveAccess::ReadWrite);
  // Opens the archive a URL names (see ParseArchiveUrl). Throws EArchive.
  explicit TTestArchive(const QString& Url, TArchiveAccess Access = TArchiveAccess::ReadWrite);
  ~TTestArchive();
  TTestArchive(const TTestArchive&) = delete;
  TTestArchive& operator=(const TTestArchive&) = delete;

  const TArchiveLocation& Location() const { return FLocation; }
  // What a reader should be told about how the archive was read (a private copy), or empty.
  const QString& Notice() const { return FNotice; }

  // Puts every test of DataSet in, all or nothing; a test archived before is replaced when this
  // copy carries more, or when the archived one is damaged. Source says where it came from (a
  // file path, "download"). Throws EArchive, and then nothing of DataSet was kept.
  TArchiveImport Import(const TDAMPRTEST& DataSet, const QString& Source);
  // Called by Import after each new test, inside its transaction, with the count so far.
  std::function<void(int Added)> OnTestAdded;

  QList<TArchivedTestRow> Search(const TArchiveFilter& Filter);

  // The tests Ids name, in that order, as one data set with the meter block of the newest of
  // them: new and unsaved (HasData, not Saved, no file name). False with Missing filled when an
  // ID is not in the archive (DataSet is then unchanged). Throws EArchive, also when a test does
  // not match its checksum (the message names that test).
  bool Load(const QList<qint64>& Ids, TDAMPRTEST& DataSet, QList<qint64>* Missing = nullptr);

  // Load in two steps, for tests that are not all held at once. ReadMeterBlock fills the meter
  // texts of the newest of the tests Ids name, reading no wheels; false with Missing filled when
  // an ID is not in the archive. LoadEach then reads the tests one by one, in that order, and
  // hands each to Each; false with the ID in Missing when one has gone since. Both throw
  // EArchive, LoadEach also when a test does not match its checksums.
  bool ReadMeterBlock(const QList<qint64>& Ids, TDAMPRTEST& Meter,
                      QList<qint64>* Missing = nullptr);
  using TEachTest = std::function<void(TTest& Test)>;
  bool LoadEach(const QList<qint64>& Ids, const TEachTest& Each, QList<qint64>* Missing = nullptr);

  int TestCount();

  // Every archived test of the vehicle Registration names exactly (case and surrounding blanks
  // aside), oldest first, by one query that reads only what a trend shows: the test's date, time,
  // chassis type and wheel presence, and each wheel's damping efficiency, reference rating and
  // result code. Each reaches Each with its archive ID; no peaks, no samples, no checksums are
  // read, so memory grows with the vehicle's tests alone. Throws EArchive.
  using TEachValues = std::function<void(qint64 Id, const TTest& Test)>;
  void ReadVehicleValues(const QString& Registration, const TEachValues& Each);
  // Bytes of every column value that ReadVehicleValues has fetched on this connection.
  qint64 ValueBytesRead() const { return FValueBytesRead; }

  // Where the test came from (Import's Source); empty when it is not archived. Throws EArchive.
  QString SourceOf(qint64 Id);
  // Takes tests out of the archive, all or nothing; how many were there to take. Throws
  // EArchive.
  int Remove(const QList<qint64>& Ids);

private:
  // Unreadable: its wheels do not decode; Damaged: it does not match its checksums.
  enum class TRead { Missing, Sound, Unreadable, Damaged };
  // A server's own limit on a statement, inside the connection's bound (TStatementWatch).
  static constexpr int ServerStatementTimeoutMs = 25000;
  // Bringing a large archive up to date may take a server minutes.
  static constexpr int MigrationBoundMs = 600000;
  // Tries of an import that a server broke off to end a deadlock.
  static constexpr int MaxWriteAttempts = 5;
  void OpenSQLite(TArchiveAccess Access);
  // An archive nobody may write here: its connection options.
  QString OpenUnwritable(const QFileInfo& File);
  void PrepareWritableFile(const QFileInfo& File);
  void WatchConnection();
  [[noreturn]] void Fail(const char* What, const QSqlError& Error) const;
  [[noreturn]] void FailDamaged(qint64 Id) const;
  bool SQLiteFileDamaged() const;
  void SetWriteAheadLog();
  void Exec(const QString& Statement, const char* What);
  void BeginWrite();
  void Rollback();
  // Work between BeginWrite and COMMIT; anything it throws rolls back first.
  void InWriteTransaction(const std::function<void()>& Work);
  void Migrate();
  void Rekey();
  int StoredSchemaVersion();
  TRead LoadTest(qint64 Id, TDAMPRTEST& Meter, TTest& Test, QString& DateTimeKey);
  // Inserts Test, or replaces the archived copy; the counts say which happened.
  void WriteTest(const TDAMPRTEST& DataSet, const TTest& Test, const QString& Source,
                 const QString& Now, TArchiveImport& Result);
  void WriteWheels(qint64 Id, const TTest& Test);
  // Test's wheels as archived; false when they do not decode.
  bool ReadWheels(qint64 Id, TTest& Test);
  // Appends the wheel whose columns (WheelReadColumns) start at First; false when it does not
  // decode or is not the next position.
  static bool AppendWheel(const QSqlQuery& Query, int First, TTest& Test);
  // One line of a search; its wheels' checksum goes to WheelSums.
  TArchivedTestRow ReadRow(const QSqlQuery& Query, QList<QByteArray>& WheelSums);
  // Marks each row of a search whose wheels do not match their checksum, reading the wheels of
  // every listed test in one statement over the same filter and order.
  void CheckWheels(const QString& Listed, const QVariantList& Values, QList<TArchivedTestRow>& Rows,
                   const QList<QByteArray>& WheelSums);
  // Whether the search keys from column First on are those of Test's fields.
  static bool KeysMatch(const QSqlQuery& Query, int First, const TTest& Test);
  void BindTest(QSqlQuery& Query, const TDAMPRTEST& DataSet, const TTest& Test,
                const QString& Source, const QString& Now);
  // A statement prepared once for the life of the connection.
  QSqlQuery& Prepared(std::unique_ptr<QSqlQuery>& Query, const QString& Statement,
                      const char* What = "read");

  TArchiveLocation FLocation;
  QString FConnection;
  QSqlDatabase FDatabase;
  std::unique_ptr<QSqlQuery> FTestQuery;
  std::unique_ptr<QSqlQuery> FWheelsQuery;
  std::unique_ptr<QSqlQuery> FMeterQuery;
  std::unique_ptr<QSqlQuery> FInsertQuery;
  std::unique_ptr<QSqlQuery> FUpdateQuery;
  std::unique_ptr<QSqlQuery> FFindQuery;
  std::map<int, std::unique_ptr<QSqlQuery>> FWheelInserts; // by the number of rows
  bool FReadOnly = false;
  std::unique_ptr<QTemporaryDir> FCopy; // the private copy read in place of the file
  QString FNotice;
  mutable bool FRetryable = false; // the last failure was a deadlock or serialisation failure
  int FSocket = -1;                // PostgreSQL: the connection's socket
  TStatementWatch FWatch;
  qint64 FValueBytesRead = 0;
};
