/*
 * Converts texts to and from the form the archive stores them in, and builds the placeholder and
 * column lists that statements use. The column lists come from the schema's spans in table order,
 * because rows are read back by position.
 */
#include "ArchiveRows.h"

namespace archiverows {

namespace {

constexpr char16_t Escape = 0xE000;

} // namespace

QString StoredText(const QString& Text)
{
  // A null text would bind as SQL NULL; the archive keeps it as the empty text it stands for.
  if (Text.isNull())
    return QStringLiteral("");
  // With no NUL and no escape character there is nothing to escape, and HeldText will also return
  // such a text unchanged.
  if (!Text.contains(QChar(0)) && !Text.contains(QChar(Escape)))
    return Text;
  QString stored;
  stored.reserve(Text.size() + 4);
  // For example, "a", NUL, "b", U+E000 is stored as "a", U+E000, "0", "b", U+E000, U+E000.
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
    // The escape is always followed by the character it escapes, so it is skipped and that
    // character kept, with "0" turned back into NUL. A lone escape at the very end is kept as it
    // is.
    if (Stored[i].unicode() == Escape && i + 1 < Stored.size()) {
      ++i;
      text += Stored[i] == u'0' ? QChar(0) : Stored[i];
    } else
      text += Stored[i];
  }
  return text;
}

// For example, Count 3 gives "?, ?, ?", and Count 0 gives an empty text.
QString Placeholders(qsizetype Count)
{
  QStringList marks;
  for (qsizetype i = 0; i < Count; ++i)
    marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

QString TestReadColumns()
{
  using namespace archiveschema;
  return (Names(MeterColumns()) + Names(TestColumns()) + Names(TestNumberColumns()) +
          Names(KeyColumns()) + QStringList{"test_sum", "wheels_sum"})
      .join(QStringLiteral(", "));
}

QString WheelReadColumns(const QString& Prefix)
{
  // With Prefix "w." this gives "w.position, w.version, w.record_tag, …".
  QStringList columns = QStringList{"position"} + Names(archiveschema::WheelColumns()) +
                        Names(archiveschema::WheelNumberColumns()) +
                        Names(archiveschema::SeriesColumns());
  for (QString& c : columns)
    c.prepend(Prefix);
  return columns.join(QStringLiteral(", "));
}

void BindKeys(QSqlQuery& Query, std::span<const archiveschema::TKeyColumn> Columns,
              const TTest& Test)
{
  // Each key is made from its test field by the column's own function, then escaped like any other
  // stored text.
  for (const auto& c : Columns)
    Query.addBindValue(StoredText(c.Key(Test.*c.Field)));
}

} // namespace archiverows
