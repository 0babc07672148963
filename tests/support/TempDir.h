#pragma once
#include <QString>
#include <QTemporaryDir>

// A scratch folder that disappears with the test; Path("x.dpr") names a file inside it.
class TTempDir {
public:
  TTempDir();
  QString Path(const QString& Name = QString()) const;
  bool WriteFile(const QString& Name, const QByteArray& Bytes) const;
  QByteArray ReadFile(const QString& Name) const;

private:
  QTemporaryDir FDir;
};
