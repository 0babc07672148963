// dampolog: the examiner's desktop program. A data file named on the command line (the file
// manager's "Open with") is opened once the window is up.
#include "ArchiveKeyring.h"
#include "CommandLine.h"
#include "DampologApplication.h"
#include "Forms.h"
#include "Registrysettings.h"
#include "Translations.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
  QStringList arguments;
  for (int i = 1; i < argc; ++i)
    arguments << QString::fromLocal8Bit(argv[i]);
  TCommandLine line = ParseCommandLine(arguments);
  if (line.ExitStatus) {
    // Said in the user's language, which needs an application to load it.
    const QCoreApplication core(argc, argv);
    InstallTranslations(ReadLanguage());
    line = ParseCommandLine(arguments);
    std::fputs(line.Output.toLocal8Bit().constData(), stdout);
    std::fputs(line.Errors.toLocal8Bit().constData(), stderr);
    return *line.ExitStatus;
  }

  TDampologApplication app(argc, argv);
  // The settings name servers and users: private before anything is written to them. Where
  // that fails nothing is stored in them, and the user is told why once the window is up.
  const QString settingsNotPrivate = MakeSettingsPrivate();
  InstallTranslations(ReadLanguage());
  UseKeyringForArchivePasswords();
  MoveSettingsPasswordToKeyring();
  std::unique_ptr<TDampologForms> forms;
  if (!CallShowingExceptions([&forms] {
        forms = std::make_unique<TDampologForms>();
        return true;
      }))
    return 1;
  forms->Main.show();
  if (!settingsNotPrivate.isEmpty())
    QTimer::singleShot(0, &forms->Main, [&forms, settingsNotPrivate] {
      UserDialogs().MessageBox(&forms->Main, SettingsNotPrivateText(settingsNotPrivate),
                               forms->Main.windowTitle(), TMsgIcon::Warning, TMsgButtons::OK);
    });

  if (!line.File.isEmpty()) {
    const QString path = line.File;
    QTimer::singleShot(0, &forms->Main, [&forms, path] { forms->Main.OpenDataFile(path); });
  }
  const int result = app.exec();
  forms.reset();
  return result;
}
