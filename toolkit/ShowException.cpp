/*
 * Holds one installed exception display behind a mutex and calls it, or warns on stderr when none
 * is installed.
 */
#include "ShowException.h"

#include <QtGlobal>
#include <mutex>

namespace {

std::mutex HandlerMutex;
TShowExceptionHandler& InstalledHandler()
{
  static TShowExceptionHandler handler;
  return handler;
}

} // namespace

void ApplicationShowException(const Exception& E)
{
  TShowExceptionHandler handler;
  {
    std::lock_guard lock(HandlerMutex);
    // Copied out so that the handler runs outside the lock.
    handler = InstalledHandler();
  }
  if (handler)
    handler(E);
  else
    qWarning("%s", qUtf8Printable(E.Message()));
}

void SetApplicationShowException(TShowExceptionHandler Handler)
{
  std::lock_guard lock(HandlerMutex);
  InstalledHandler() = std::move(Handler);
}
