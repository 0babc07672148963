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
inline constexpr int SchemaVersion = 1;

template <typename TRecord> struct TTextColumn {
  const char* Column;
  QString TRecord::*Field;
};

// The meter block of the data set each test came with.
std::span<const TTextColumn<TDAMPRTEST>> MeterColumns();
std::span<const TTextColumn<TTest>> TestColumns();
std::span<const TTextColumn<TWheel>> WheelColumns();

// The statements that bring an archive of schema version From to SchemaVersion, in order.
QStringList MigrationSteps(int From, TArchiveKind Kind);

// The folded form a search key is kept and compared in: case-insensitive for every script.
QString SearchKey(const QString& Text);
// "YYYY-MM-DD" of a test date written DD/MM/YYYY (or DD/MM/YY); empty when it is no date.
QString DateKey(const QString& TestDate);
// "HH:MM:SS" of a test time, for ordering; the text itself when it is no time.
QString TimeKey(const QString& TestTime);

} // namespace archiveschema
