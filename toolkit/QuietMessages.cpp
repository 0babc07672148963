#include "QuietMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace {

void QuietHandler(QtMsgType Type, const QMessageLogContext&, const QString& Message)
{
  // Only what ends the program is still worth a line.
  if (Type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", qUtf8Printable(Message));
}

} // namespace

void InstallQuietMessageHandler()
{
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    qInstallMessageHandler(QuietHandler);
}
