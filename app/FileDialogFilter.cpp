/*
 * Turns bar-separated filter text into the file dialog's syntax, and builds file base names either
 * from a path or from free text parts.
 */
#include "FileDialogFilter.h"

#include <QRegularExpression>
#include <QStringList>

QString DialogFilter(const QString& BarSeparated)
{
  const QStringList parts = BarSeparated.split('|');
  QStringList entries;
  // A text left without a pattern is dropped: "A|*.a|B" gives only the entry for A.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts.at(i).trimmed();
    static const QRegularExpression trailingPattern(QStringLiteral("\\s*\\([^()]*\\)$"));
    text.remove(trailingPattern);
    QStringList patterns = parts.at(i + 1).split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == QLatin1String("*.*"))
        p = QStringLiteral("*");
    }
    entries << QStringLiteral("%1 (%2)").arg(text, patterns.join(' '));
  }
  return entries.join(QStringLiteral(";;"));
}

QString FileBaseName(const QString& Path)
{
  QString name = Path.mid(Path.lastIndexOf('/') + 1);
  const qsizetype dot = name.lastIndexOf('.');
  if (dot >= 0)
    name.truncate(dot);
  return name;
}

QString SafeFileBaseName(const QStringList& Parts)
{
  QStringList kept;
  for (const QString& part : Parts) {
    QString safe;
    for (const QChar c : part)
      safe += c.isPrint() && !QStringLiteral("/\\:*?\"<>|").contains(c) ? c : QChar(u'-');
    safe = safe.simplified();
    // Runs after simplified, so the dots and dashes removed may come from replaced characters:
    // "..a/b" becomes "..a-b" and then "a-b".
    while (safe.startsWith(u'.') || safe.startsWith(u'-'))
      safe.remove(0, 1);
    if (!safe.isEmpty())
      kept << safe;
  }
  // Parts that end up empty are skipped; if none remain, the name is "graph".
  return kept.isEmpty() ? QStringLiteral("graph") : kept.join(u' ');
}
