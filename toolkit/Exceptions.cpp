/*
 * Builds the messages of failed system calls and turns whatever a catch block is handling into a
 * shared Exception, so a worker can keep what ended it and its caller can show the text later.
 */
#include "Exceptions.h"

#include <QCoreApplication>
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

std::shared_ptr<const Exception> CurrentException()
{
  try {
    // Rethrows the exception being handled so the catch clauses below sort it by type.
    throw;
  } catch (const Exception& E) {
    // Clone keeps the derived class, so a later Raise throws an EOSError as an EOSError.
    return std::shared_ptr<const Exception>(E.Clone());
  } catch (const std::exception& E) {
    return std::make_shared<Exception>(QString::fromLocal8Bit(E.what()));
  } catch (...) {
    return std::make_shared<Exception>(
        QCoreApplication::translate("Exception", "Unknown failure in a worker thread"));
  }
}

QString CurrentExceptionMessage()
{
  return CurrentException()->Message();
}
