#include "Exceptions.h"

#include <cerrno>
#include <cstring>

static QString SystemErrorText(int ErrorCode)
{
  char buffer[256];
  // GNU strerror_r returns the text, which may or may not be in buffer.
  const char* text = strerror_r(ErrorCode, buffer, sizeof buffer);
  return QString::fromLocal8Bit(text);
}

EOSError::EOSError(int ErrorCode, const QString& Context)
    : Exception(Context.isEmpty() ? SystemErrorText(ErrorCode)
                                  : Context + ": " + SystemErrorText(ErrorCode)),
      FErrorCode(ErrorCode)
{
}

void RaiseLastOSError(const QString& Context)
{
  throw EOSError(errno, Context);
}
