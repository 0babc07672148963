/*
 * Sets up the application's name, version, organisation and desktop file name, and routes
 * exceptions to one message box. notify wraps each event delivery in CallShowingExceptions, so a
 * std::exception thrown by a handler is shown over the active window and the event counts as
 * unhandled. InstallExceptionDisplay, called from the constructor, sends the exceptions given to
 * SetApplicationShowException to the same box.
 */
#include "DampologApplication.h"

#include "Exceptions.h"
#include "SettingsStore.h"
#include "ShowException.h"
#include "UserDialogs.h"
#include "Version.h"

TDampologApplication::TDampologApplication(int& Argc, char** Argv) : QApplication(Argc, Argv)
{
  setApplicationName(QStringLiteral("Ardelo Dampolog"));
  setApplicationVersion(QLatin1String(DampologVersion));
  setOrganizationName(QLatin1String(SettingsOrganization));
  setDesktopFileName(QStringLiteral("example.velkor.Dampolog"));
  InstallExceptionDisplay();
}

bool TDampologApplication::notify(QObject* Receiver, QEvent* Event)
{
  return CallShowingExceptions([&] { return QApplication::notify(Receiver, Event); });
}

void ShowTopLevelException(const QString& Message)
{
  UserDialogs().ShowException(QApplication::activeWindow(), Message);
}

bool CallShowingExceptions(const std::function<bool()>& Deliver)
{
  try {
    return Deliver();
  } catch (const std::exception&) {
    ShowTopLevelException(CurrentExceptionMessage());
  }
  return false;
}

void InstallExceptionDisplay()
{
  SetApplicationShowException([](const Exception& E) { ShowTopLevelException(E.Message()); });
}
