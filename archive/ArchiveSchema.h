#pragma once
// The archive's tables, the same in both stores, and the steps that bring an older archive up to
// date. Columns that hold the data set's texts are listed once, with the field each one keeps, so
// the statements that write and read a test cannot drift apart.
#include "ArchiveLocation.h"
#include "Damprtest.h"

#include <QStringList>
#include <span>

namespace archiveschema {

// Raised by one with every change to the tables; an archive of a later version is not touched.
inline constexpr int SchemaVersion = 2;

// Search keys are indexed by their first this many characters (a PostgreSQL index row holds at
// most 2704 bytes); the search still compares whole keys.
inline constexpr int KeyPrefixLength = 200;

template <typename TRecord> struct TTextColumn {
  const char* Column;
  QString TRecord::*Field;
};

// The meter block of the data set each test came with.
std::span<const TTextColumn<TDAMPRTEST>> MeterColumns();
std::span<const TTextColumn<TTest>> TestColumns();
std::span<const TTextColumn<TWheel>> WheelColumns();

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
