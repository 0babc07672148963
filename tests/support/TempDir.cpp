/*
 * Wraps a temporary folder with file helpers; a failed read gives an empty array, the same as an
 * empty file does.
 */
#include "TempDir.h"

#include <QFile>

TTempDir::TTempDir() = default;

QString TTempDir::Path(const QString& Name) const
{
  return Name.isEmpty() ? FDir.path() : FDir.filePath(Name);
}

bool TTempDir::WriteFile(const QString& Name, const QByteArray& Bytes) const
{
  QFile f(Path(Name));
  return f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size();
}

QByteArray TTempDir::ReadFile(const QString& Name) const
{
  QFile f(Path(Name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
