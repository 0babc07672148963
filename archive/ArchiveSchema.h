#pragma once
// The archive's tables, the same in both stores, and the steps that bring an older archive up to
// date. Every column is listed once, in its table's order, with the field it keeps or what it is
// made from, so the tables and the statements that write and read a test cannot drift apart.
#include "ArchiveLocation.h"
#include "Damprtest.h"

#include <QStringList>
#include <QVariant>
#include <span>

namespace archiveschema {

// Raised by one with every change to the tables; an archive of a later version is not touched.
inline constexpr int SchemaVersion = 2;

// Search keys are indexed by their first this many characters (a PostgreSQL index row holds at
// most 2704 bytes); the search still compares whole keys.
inline constexpr int KeyPrefixLength = 200;

// What a column holds; each store spells the type its own way.
enum class TColumnType {
  RowId,   // a test's ID, given by the store
  TestRef, // a wheel's test, gone with it
  Integer,
  BigInt, // also an unsigned 32-bit number, which PostgreSQL's INTEGER cannot hold
  Text,
  Key, // a search key, compared byte for byte
  Blob,
  Digest, // a blob that an older archive's tests got afterwards, so it may be NULL
};

struct TColumn {
  const char* Column;
  TColumnType Type;
};

template <typename TRecord> struct TTextColumn {
  const char* Column;
  QString TRecord::*Field;
};

// A whole number of a record, bound and read as its field's own type.
template <typename TRecord> struct TNumberColumn {
  const char* Column;
  TColumnType Type;
  QVariant (*Get)(const TRecord&);
  void (*Set)(TRecord&, const QVariant&);
};

// A search key kept beside a test's texts, made from one of them.
struct TKeyColumn {
  const char* Column;
  QString TTest::*Field;
  QString (*Key)(const QString&);
};

// The tests table after its ID: the texts of the meter block the test came with and of the test,
// the test's numbers, its search keys, where it came from, and its identity and checksums.
std::span<const TTextColumn<TDAMPRTEST>> MeterColumns();
std::span<const TTextColumn<TTest>> TestColumns();
std::span<const TNumberColumn<TTest>> TestNumberColumns();
std::span<const TKeyColumn> KeyColumns();
std::span<const TColumn> SourceColumns(); // source, archived_at
std::span<const TColumn> DigestColumns(); // identity_key, test_sum, wheels_sum
// The wheels table: its test and position, the wheel's texts and numbers, its peaks and samples
// in their stored form.
std::span<const TColumn> WheelIdColumns(); // test_id, position
std::span<const TTextColumn<TWheel>> WheelColumns();
std::span<const TNumberColumn<TWheel>> WheelNumberColumns();
std::span<const TColumn> SeriesColumns(); // peaks, samples

// What brings an archive of schema version To - 1 to To: the statements Before, then (when
// Rekey) every test's keys, identity and checksums computed afresh, then the statements After.
struct TSchemaStep {
  QStringList Before;
  bool Rekey = false;
  QStringList After;
};
TSchemaStep SchemaStep(int To, TArchiveKind Kind);

// The indexed prefix of a key column, as SQL of the store.
QString KeyPrefix(const char* Column, TArchiveKind Kind);
// The first Count code points of Text.
QString LeftCodePoints(const QString& Text, int Count);

// The folded form a search key is kept and compared in: full Unicode case folding, so that
// "STRASSE" finds "straße" and "istanbul" finds "İSTANBUL".
QString SearchKey(const QString& Text);
// A registration's key: the search key without blanks, dashes and dots, so "abc003" finds
// "ABC-003" and "AB 12.3".
QString RegistrationKey(const QString& Text);
// "YYYY-MM-DD" of a test date written DD/MM/YYYY (or DD/MM/YY); empty when it is no date.
QString DateKey(const QString& TestDate);
// "HH:MM:SS" of a test time, for ordering; the text itself (at most 32 characters) when it is
// no time.
QString TimeKey(const QString& TestTime);

} // namespace archiveschema
