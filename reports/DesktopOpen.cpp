#include "DesktopOpen.h"

#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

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

void TellNotOpened(QWidget* Parent, const QString& Path, TDesktopThing What)
{
  //: %1 is the folder's path.
  const QString text =
      What == TDesktopThing::Folder
          ? QCoreApplication::translate("TDesktopOpen", "No program was found on this computer to "
                                                        "show the folder. It is %1.")
          //: %1 is the report page's path.
          : QCoreApplication::translate("TDesktopOpen", "No program was found on this computer to "
                                                        "show the report page. It is %1.");
  UserDialogs().MessageBox(Parent, text.arg(QDir::toNativeSeparators(Path)),
                           QCoreApplication::applicationName(), TMsgIcon::Warning, TMsgButtons::OK);
}

// The desktop's opener starts at once even where nothing can show the thing, and only its exit
// status says so (xdg-open ends with 3 when no program handles the type). It is watched without
// blocking: a file manager started through it may run for as long as the user keeps it open.
bool OpenThroughXdgOpen(QWidget* Parent, const QString& Opener, const QString& Path,
                        TDesktopThing What)
{
  auto* process = new QProcess(QCoreApplication::instance());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  const QPointer<QWidget> parent(Parent);
  QObject::connect(process, &QProcess::finished, process,
                   [process, parent, Path, What](int Code, QProcess::ExitStatus Status) {
                     process->deleteLater();
                     if (Status != QProcess::NormalExit || Code != 0)
                       TellNotOpened(parent, Path, What);
                   });
  process->start(Opener, {Path});
  if (process->waitForStarted())
    return true;
  delete process;
  TellNotOpened(Parent, Path, What);
  return false;
}

} // namespace

bool OpenOnDesktop(QWidget* Parent, const QString& Path, TDesktopThing What)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!opener.isEmpty())
    return OpenThroughXdgOpen(Parent, opener, Path, What);
#endif
  bool opened = false;
  {
    const TQuietWarnings quiet;
    opened = QDesktopServices::openUrl(QUrl::fromLocalFile(Path));
  }
  if (opened)
    return true;
  TellNotOpened(Parent, Path, What);
  return false;
}
