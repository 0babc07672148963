#include "Pgpass.h"

#include "ArchiveConnection.h"
#include "PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString Escaped(const QString& Field)
{
  QString text = Field;
  text.replace(u'\\', QStringLiteral("\\\\"));
  text.replace(u':', QStringLiteral("\\:"));
  return text;
}

// The first four fields of an entry, unescaped, with whether each was a bare '*'; empty for a
// comment, a blank line or a line with fewer fields.
struct TEntryKey {
  QStringList Fields;
  QList<bool> Wildcard;
};

TEntryKey KeyOf(const QString& Line)
{
  TEntryKey key;
  if (Line.startsWith(u'#'))
    return key;
  QString field;
  bool escaped = false, anyEscape = false;
  for (const QChar c : Line) {
    if (key.Fields.size() == 4)
      break;
    if (escaped) {
      field += c;
      escaped = false;
    } else if (c == u'\\') {
      escaped = anyEscape = true;
    } else if (c == u':') {
      key.Fields << field;
      key.Wildcard << (field == QLatin1String("*") && !anyEscape);
      field.clear();
      anyEscape = false;
    } else {
      field += c;
    }
  }
  if (key.Fields.size() < 4)
    key.Fields.clear();
  return key;
}

bool Matches(const TEntryKey& Key, const QStringList& Wanted)
{
  if (Key.Fields.isEmpty())
    return false;
  for (int i = 0; i < 4; ++i)
    if (!Key.Wildcard[i] && Key.Fields[i] != Wanted[i])
      return false;
  return true;
}

} // namespace

QString PgpassPath()
{
  const QString named = qEnvironmentVariable("PGPASSFILE");
  return named.isEmpty() ? QDir::homePath() + QStringLiteral("/.pgpass") : named;
}

bool StorePgpassEntry(const TArchiveLocation& Location, const QString& Password, QString& Error)
{
  const QString path = PgpassPath();
  // libpq reads a socket connection's entry under "localhost" only for its default folder;
  // any other host, a socket folder included, is matched as written.
  const QStringList wanted{Location.Host.isEmpty() ? QStringLiteral("localhost") : Location.Host,
                           QString::number(Location.Port), Location.Database,
                           EffectiveArchiveUser(Location)};
  if (!MakePrivateFile(path, Error))
    return false;
  QFile current(path);
  if (!current.open(QIODevice::ReadOnly)) {
    Error = QCoreApplication::translate("TPgpass", "cannot read \"%1\": %2")
                .arg(path, current.errorString());
    return false;
  }
  QStringList lines = QString::fromUtf8(current.readAll()).split(u'\n');
  current.close();
  if (!lines.isEmpty() && lines.constLast().isEmpty())
    lines.removeLast();
  QStringList entry;
  for (const QString& field : wanted)
    entry << Escaped(field);
  entry << Escaped(Password);
  const QString line = entry.join(u':');
  qsizetype exact = -1, firstMatch = -1;
  for (qsizetype i = 0; i < lines.size() && exact < 0; ++i) {
    const TEntryKey key = KeyOf(lines[i]);
    if (firstMatch < 0 && Matches(key, wanted))
      firstMatch = i;
    if (key.Fields == wanted && !key.Wildcard.contains(true))
      exact = i;
  }
  if (exact >= 0 && exact == firstMatch) {
    lines[exact] = line;
  } else {
    // An exact entry behind a wildcard line would never be read: it moves in front of it.
    if (exact >= 0)
      lines.removeAt(exact);
    lines.insert(firstMatch < 0 ? lines.size() : firstMatch, line);
  }
  // The existing file is 0600 by now, and a replacement keeps the mode of the file it replaces.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write((lines.join(u'\n') + u'\n').toUtf8()) < 0 ||
      !file.commit()) {
    Error = QCoreApplication::translate("TPgpass", "cannot write \"%1\": %2")
                .arg(path, file.errorString());
    return false;
  }
  return true;
}
