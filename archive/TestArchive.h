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

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class QSqlQuery;

// A failure of the archive; the message names the archive (never with a password).
DAMPOLOG_EXCEPTION_CLASS(EArchive)

struct TArchiveImport {
  int Added = 0;
  int AlreadyThere = 0; // archived before, or repeated within the same data set
};

// Texts match as prefixes, case-insensitively; dates are inclusive, against the test's own date.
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
};

class TTestArchive {
public:
  // Opens (creating an SQLite file and its folder on first use) and brings the schema up to
  // date. Throws EArchive.
  explicit TTestArchive(const TArchiveLocation& Location);
  // Opens the archive a URL names (see ParseArchiveUrl). Throws EArchive.
  explicit TTestArchive(const QString& Url);
  ~TTestArchive();
  TTestArchive(const TTestArchive&) = delete;
  TTestArchive& operator=(const TTestArchive&) = delete;

  const TArchiveLocation& Location() const { return FLocation; }

  // Puts every test of DataSet in, all or nothing. Source says where it came from (a file path,
  // "download"). Throws EArchive, and then nothing of DataSet was kept.
  TArchiveImport Import(const TDAMPRTEST& DataSet, const QString& Source);
  // Called by Import after each new test, inside its transaction, with the count so far.
  std::function<void(int Added)> OnTestAdded;

  QList<TArchivedTestRow> Search(const TArchiveFilter& Filter);

  // The tests Ids name, in that order, as one data set with the meter block of the newest of
  // them: new and unsaved (HasData, not Saved, no file name). False with Missing filled when an
  // ID is not in the archive (DataSet is then unchanged). Throws EArchive.
  bool Load(const QList<qint64>& Ids, TDAMPRTEST& DataSet, QList<qint64>* Missing = nullptr);

  int TestCount();

private:
  [[noreturn]] void Fail(const char* What, const QSqlError& Error) const;
  bool SQLiteFileDamaged() const;
  void SetWriteAheadLog();
  void Exec(const QString& Statement, const char* What);
  void BeginWrite();
  void Rollback();
  void Migrate();
  int StoredSchemaVersion();
  bool LoadTest(qint64 Id, TDAMPRTEST& Meter, TTest& Test, QString& DateTimeKey);
  // A statement prepared once for the life of the connection.
  QSqlQuery& Prepared(std::unique_ptr<QSqlQuery>& Query, const QString& Statement);

  TArchiveLocation FLocation;
  QString FConnection;
  QSqlDatabase FDatabase;
  std::unique_ptr<QSqlQuery> FTestQuery;
  std::unique_ptr<QSqlQuery> FWheelsQuery;
};
