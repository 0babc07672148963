#include "CliDataFile.h"

#include "Exceptions.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

namespace {

// The system's reason why Path cannot be read ("No such file or directory", "Is a directory",
// "Permission denied"), found by opening and reading it as the reader would; empty when it can.
QString ReadFailureReason(const QString& Path)
{
  const int descriptor = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
  int error = descriptor < 0 ? errno : 0;
  if (descriptor >= 0) {
    char byte;
    if (::read(descriptor, &byte, 1) < 0)
      error = errno;
    ::close(descriptor);
  }
  return error ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

} // namespace

int ReadDataFile(const QString& Path, TDAMPRTEST& DataSet)
{
  try {
    const TLoadStatus status = DataSet.LoadFromFile(Path);
    if (status == lsOK)
      return esSuccess;
    Err() << LoadStatusMessage(status, Path) << Qt::endl;
    // The window's message stays as it is; a script's user also gets the cause.
    if (status == lsCannotOpen)
      if (const QString reason = ReadFailureReason(Path); !reason.isEmpty())
        Err() << reason << Qt::endl;
    return esReadBase + int(status);
  } catch (const EConvertError& error) {
    Err() << error.Message() << Qt::endl;
    return esReadNotInteger;
  }
}

} // namespace cli
