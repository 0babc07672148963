#include "DampologApplication.h"

#include "Exceptions.h"
#include "ShowException.h"
#include "UserDialogs.h"

TDampologApplication::TDampologApplication(int& Argc, char** Argv) : QApplication(Argc, Argv)
{
  setApplicationName(QStringLiteral("Ardelo Dampolog"));
  setApplicationVersion(QStringLiteral("3.00"));
  setOrganizationName(QStringLiteral("Velkor"));
  setDesktopFileName(QStringLiteral("example.velkor.Dampolog"));
  // Workers' exceptions reach the user-interface thread and are shown in the same box.
  SetApplicationShowException([](const Exception& E) { ShowTopLevelException(E.Message()); });
}

bool TDampologApplication::notify(QObject* Receiver, QEvent* Event)
{
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const Exception& E) {
    ShowTopLevelException(E.Message());
  } catch (const std::exception& E) {
    ShowTopLevelException(QString::fromLocal8Bit(E.what()));
  }
  return false;
}

void ShowTopLevelException(const QString& Message)
{
  UserDialogs().ShowException(QApplication::activeWindow(), Message);
}
