#pragma once
// How the archive's statements bind and read a record's texts; shared by the parts of the
// archive that write and read tests, never used outside it.
#include "ArchiveSchema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace archiverows {

// PostgreSQL texts cannot hold U+0000, which a damaged line can bring in; it is kept as the
// escape U+E000 and "0", and U+E000 itself doubled. Other texts are stored unchanged.
QString StoredText(const QString& Text);
QString HeldText(const QString& Stored);

QString Placeholders(qsizetype Count);

// The names of Columns, of any of the schema's kinds.
template <typename TColumn> QStringList Names(std::span<const TColumn> Columns)
{
  QStringList names;
  for (const auto& c : Columns)
    names << QLatin1String(c.Column);
  return names;
}

template <typename TRecord>
void BindTexts(QSqlQuery& Query, std::span<const archiveschema::TTextColumn<TRecord>> Columns,
               const TRecord& Record)
{
  for (const auto& c : Columns)
    Query.addBindValue(StoredText(Record.*c.Field));
}

// Reads the texts from column First on; returns the next column.
template <typename TRecord>
int ReadTexts(const QSqlQuery& Query, int First,
              std::span<const archiveschema::TTextColumn<TRecord>> Columns, TRecord& Record)
{
  for (const auto& c : Columns)
    Record.*c.Field = HeldText(Query.value(First++).toString());
  return First;
}

template <typename TRecord>
void BindNumbers(QSqlQuery& Query, std::span<const archiveschema::TNumberColumn<TRecord>> Columns,
                 const TRecord& Record)
{
  for (const auto& c : Columns)
    Query.addBindValue(c.Get(Record));
}

// Reads the numbers from column First on; returns the next column.
template <typename TRecord>
int ReadNumbers(const QSqlQuery& Query, int First,
                std::span<const archiveschema::TNumberColumn<TRecord>> Columns, TRecord& Record)
{
  for (const auto& c : Columns)
    c.Set(Record, Query.value(First++));
  return First;
}

// The columns a test's row is read and checked from: the meter's and the test's texts, its
// numbers, its search keys, then its two checksums.
QString TestReadColumns();

// The wheel columns a whole wheel is read from, position first, each named after Prefix (a
// table's alias and its dot in a join).
QString WheelReadColumns(const QString& Prefix = QString());

// Binds the search keys of Test for Columns.
void BindKeys(QSqlQuery& Query, std::span<const archiveschema::TKeyColumn> Columns,
              const TTest& Test);

} // namespace archiverows
