/*
 * Makes missing folders with mode 0700 and files with mode 0600 through POSIX calls, and narrows
 * the mode of a file that already exists. Each failure returns false, with a translated sentence
 * naming the path and the system's text for errno.
 */
#include "PrivateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sentence (%1 the path, %2 the system's reason) in the reader's language.
QString SystemError(const char* Sentence, const QString& Path)
{
  return QCoreApplication::translate("TPrivateFile", Sentence)
      .arg(Path, QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

bool MakePrivateFolders(const QString& Folder, QString& Error)
{
  QStringList missing;
  // Walks up from Folder to the first ancestor that exists, collecting each missing one outermost
  // first. The check below stops at a path that is its own parent.
  for (QString f = QDir::cleanPath(Folder); !QFileInfo::exists(f); f = QFileInfo(f).path()) {
    missing.prepend(f);
    if (f == QFileInfo(f).path())
      break;
  }
  for (const QString& f : std::as_const(missing))
    if (mkdir(QFile::encodeName(f).constData(), 0700) != 0 && errno != EEXIST) {
      Error =
          SystemError(QT_TRANSLATE_NOOP("TPrivateFile", "cannot make the folder \"%1\": %2"), f);
      return false;
    }
  return true;
}

bool MakePrivateFile(const QString& Path, QString& Error)
{
  const QString absolute = QFileInfo(Path).absoluteFilePath();
  if (!MakePrivateFolders(QFileInfo(absolute).path(), Error))
    return false;
  const QByteArray name = QFile::encodeName(absolute);
  // O_EXCL: a file made here has 0600 from its first byte on, never a wider mode for a moment.
  const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    close(fd);
    return true;
  }
  if (errno != EEXIST) {
    Error =
        SystemError(QT_TRANSLATE_NOOP("TPrivateFile", "cannot make the file \"%1\": %2"), absolute);
    return false;
  }
  struct stat status {};
  // The existing file is not opened; its mode is read by name.
  if (stat(name.constData(), &status) != 0) {
    Error = SystemError(QT_TRANSLATE_NOOP("TPrivateFile", "cannot read the mode of \"%1\": %2"),
                        absolute);
    return false;
  }
  // Only the group and other bits are cleared: 0644 becomes 0600, and 0600 needs no chmod call.
  if ((status.st_mode & 0077) != 0 && chmod(name.constData(), status.st_mode & 0700) != 0) {
    Error =
        SystemError(QT_TRANSLATE_NOOP("TPrivateFile", "cannot make private \"%1\": %2"), absolute);
    return false;
  }
  return true;
}
