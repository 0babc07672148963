/*
 * Parses the command-line forms of the simulator's options: count selections, numbers in decimal
 * or hexadecimal, and unit descriptions. Each parser fills its output in place and returns false
 * on text it cannot read, so callers must check the result before using the output.
 */
#include "RadioSimOptions.h"

#include "SimUnit.h"

#include <QRegularExpression>

bool TSelection::Parse(const QString& Text, TSelection& Selection)
{
  // Cleared first, so a selection parsed twice holds only the second text's ranges.
  Selection.FRanges.clear();
  if (Text.trimmed() == QLatin1String("all")) {
    Selection.FRanges.append({1, -1});
    return true;
  }
  // A "+" separates the parts too, where a comma already separates a unit's settings.
  static const QRegularExpression separators(QStringLiteral("[,+]"));
  for (const QString& part : Text.split(separators, Qt::SkipEmptyParts)) {
    const QStringList ends = part.trimmed().split(QLatin1Char('-'));
    bool firstOk = false;
    // lastOk starts true because a single number or an open end reads no last value. Example:
    // "1,4-6" gives {1,1} and {4,6}, "5-" gives {5,-1}, and "6-4", "0" and "1-2-3" fail.
    bool lastOk = true;
    const qint64 first = ends[0].toLongLong(&firstOk);
    qint64 last = first;
    if (ends.size() == 2)
      last = ends[1].isEmpty() ? -1 : ends[1].toLongLong(&lastOk);
    if (ends.size() > 2 || !firstOk || !lastOk || first < 1 || (last != -1 && last < first))
      return false;
    Selection.FRanges.append({first, last});
  }
  // Text of separators alone, such as ",", gives no parts and so fails.
  return !Selection.FRanges.isEmpty();
}

bool TSelection::Contains(qint64 Number) const
{
  for (const auto& [first, last] : FRanges)
    if (Number >= first && (last == -1 || Number <= last))
      return true;
  return false;
}

bool ParseNumber(const QString& Text, quint64& Value)
{
  bool ok = false;
  const QString text = Text.trimmed();
  // The prefix is matched in either case: "0X1f" gives 31.
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
    Value = text.mid(2).toULongLong(&ok, 16);
  else
    Value = text.toULongLong(&ok, 10);
  return ok;
}

bool TUnitDescription::Parse(const QString& Text, TUnitDescription& Description, QString& Error)
{
  const QStringList parts = Text.split(QLatin1Char(':'));
  quint64 serial = 0;
  // The value is checked before narrowing, so 0x100000000 is refused rather than wrapped to 0.
  const bool ok = ParseNumber(parts[0], serial) && serial <= 0xFFFFFFFF;
  Description.SerialNo = quint32(serial);
  // Example: "7:mirror:a=1:b" splits into four parts and fails.
  if (!ok || parts.size() > 3) {
    Error = QStringLiteral("--unit %1: expected SERIAL[:MODE[:KEY=VALUE,...]]").arg(Text);
    return false;
  }
  // An absent mode becomes mirror, but an empty one given as "7::" stays empty.
  Description.Mode = parts.value(1, QStringLiteral("mirror"));
  Description.Settings.clear();
  if (parts.size() == 3)
    for (const QString& setting : parts[2].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const qsizetype equals = setting.indexOf(QLatin1Char('='));
      // A setting with no "=", or one starting with it, becomes a flag set to 1 under its whole
      // text: "fast" gives fast=1.
      if (equals <= 0) {
        Description.Settings.insert(setting, QStringLiteral("1"));
        continue;
      }
      // Only the first "=" splits, so "k=a=b" gives k the value "a=b".
      Description.Settings.insert(setting.left(equals), setting.mid(equals + 1));
    }
  return true;
}
