// The program's forms: created once, in order, owned by the main window and shown modally from
// its buttons.
#include "AppTestData.h"
#include "FakeUserDialogs.h"
#include "Forms.h"
#include "Pump.h"
#include "TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Closes whatever modal dialog comes up next and records which one it was.
void CloseNextModal(QString& Shown)
{
  QTimer::singleShot(0, [&Shown] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
      return;
    Shown = modal->metaObject()->className();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
  });
}

} // namespace

TEST(Forms, DialogsAreCreatedInOrderAsHiddenChildrenOfTheMainWindow)
{
  TFakeUserDialogs dialogs;
  TDampologForms forms;
  QList<QDialog*> owned;
  for (QObject* child : forms.Main.children())
    if (auto* dialog = qobject_cast<QDialog*>(child))
      owned << dialog;
  const QList<QDialog*> expected{&forms.DownloadWizard, &forms.About, &forms.Print, &forms.Export};
  EXPECT_EQ(owned, expected);
  for (QDialog* dialog : expected)
    EXPECT_FALSE(dialog->isVisible());
}

TEST(Forms, ButtonsShowTheirDialogsModallyAndTheyStayAlive)
{
  TFakeUserDialogs dialogs;
  // The wizard reads and stores its settings when shown: keep them out of the user's own.
  TTempDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.Path());
  TDampologForms forms;
  forms.Main.show();
  const std::pair<const char*, QDialog*> buttons[] = {{"bbAbout", &forms.About},
                                                      {"bbDownload", &forms.DownloadWizard}};
  for (const auto& [name, dialog] : buttons) {
    for (int showing = 0; showing < 2; ++showing) {
      QString shown;
      CloseNextModal(shown);
      forms.Main.findChild<QPushButton*>(name)->click();
      EXPECT_EQ(shown, dialog->metaObject()->className()) << name;
      EXPECT_FALSE(dialog->isVisible());
    }
  }
  EXPECT_EQ(forms.Main.windowTitle(), "Blank - Ardelo Dampolog") << "a cancelled download";
}

// The window's opened files go through the application's one keeper, which the wizard shares, and
// its warning about an archive that cannot be written comes up over the window once.
TEST(Forms, TheWindowKeepsThroughTheApplicationsOneKeeper)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.Path());
  ASSERT_TRUE(dir.WriteFile("plain", "a file where the archive's folder should be"));
  TDAMPRTEST data = MakeDataSet();
  ASSERT_TRUE(data.SaveToFile(dir.Path("two.dpr")));
  for (const bool reachable : {true, false}) {
    SCOPED_TRACE(reachable ? "archive" : "spool");
    dialogs.Shown.clear();
    qputenv("DAMPOLOG_ARCHIVE",
            ("sqlite:" + dir.Path(reachable ? "a.sqlite" : "plain/a.sqlite")).toLocal8Bit());
    TDampologForms forms;
    ASSERT_TRUE(forms.Main.OpenDataFile(dir.Path("two.dpr")));
    forms.Main.WaitForArchive();
    ASSERT_TRUE(PumpUntil([&] { return forms.Keeper.KeptTests() == 2; }));
    EXPECT_EQ(dialogs.Messages().size(), reachable ? 0 : 1);
  }
  qunsetenv("DAMPOLOG_ARCHIVE");
}
