#include "DesktopOpen.h"

#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Without a launcher (a bare X server, a kiosk) the toolkit only warns on stderr and fails; the
// failure is told to the user instead, so the warning is kept off the terminal while it tries.
class TQuietWarnings {
public:
  TQuietWarnings() : FPrevious(qInstallMessageHandler(&Drop)) {}
  ~TQuietWarnings() { qInstallMessageHandler(FPrevious); }
  TQuietWarnings(const TQuietWarnings&) = delete;
  TQuietWarnings& operator=(const TQuietWarnings&) = delete;

private:
  static void Drop(QtMsgType, const QMessageLogContext&, const QString&) {}
  QtMessageHandler FPrevious;
};

} // namespace

bool OpenOnDesktop(QWidget* Parent, const QString& Path, const QString& What)
{
  bool opened = false;
  {
    const TQuietWarnings quiet;
    opened = QDesktopServices::openUrl(QUrl::fromLocalFile(Path));
  }
  if (opened)
    return true;
  UserDialogs().MessageBox(Parent,
                           "No program was found on this computer to show " + What + ". It is " +
                               QDir::toNativeSeparators(Path) + ".",
                           QCoreApplication::applicationName(), TMsgIcon::Warning, TMsgButtons::OK);
  return false;
}
