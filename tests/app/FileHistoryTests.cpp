// Where the file dialogs start and the Open button's recent files.
#include "MainFormFixture.h"
#include "MenuPushButton.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

class FileHistoryTest : public MainFormTest {
protected:
  QString Folder(const QString& Name)
  {
    QDir().mkpath(Temp.Path(Name));
    return Temp.Path(Name);
  }
  // The Open button's menu as the user sees it when it opens.
  QList<QAction*> RecentActions()
  {
    QMenu* menu = static_cast<TMenuPushButton*>(Button("bbOpen"))->DropDownMenu();
    EXPECT_NE(menu, nullptr);
    emit menu->aboutToShow();
    return menu->actions();
  }
};

TEST_F(FileHistoryTest, DialogsStartInTheOpenFilesFolderElseTheLastFolderUsed)
{
  const QString first = Folder("first"), second = Folder("second");
  struct TStep {
    const char* Button;
    std::optional<QString> Chosen; // for the dialog this step opens
    QString ExpectedStart;
  };
  const QString kept = Temp.Path("first/kept.dpr");
  ASSERT_TRUE(MakeDataSet().SaveToFile(kept));
  const TStep steps[] = {
      {"bbOpen", std::nullopt, QDir::homePath()}, // nothing used yet
      {"bbOpen", kept, QDir::homePath()},         // opens first/kept.dpr
      {"bbSaveAs", std::nullopt, first},          // the open file's folder
      {"bbExport", second + "/out.xlsx", first},  // exporting elsewhere...
      {"bbOpen", std::nullopt, first},            // ...still starts with the open file
  };
  for (const TStep& step : steps) {
    const bool open = QLatin1String(step.Button) == QLatin1String("bbOpen");
    (open ? Dialogs.OpenPaths : Dialogs.SavePaths) << step.Chosen;
    Button(step.Button)->click();
    const QList<TFileDialogOptions>& shown = open ? Dialogs.OpenDialogs : Dialogs.SaveDialogs;
    ASSERT_FALSE(shown.isEmpty()) << step.Button;
    EXPECT_EQ(shown.constLast().Folder, step.ExpectedStart) << step.Button;
  }
  EXPECT_TRUE(QFile::exists(second + "/out.xlsx"));
  EXPECT_EQ(Main->DataSet().FileName, kept) << "a workbook is no data file to come back to";

  // Without an open file the folder last used is where the dialogs start.
  Main.reset();
  Main = std::make_unique<TMain>();
  Dialogs.OpenPaths << std::nullopt;
  Button("bbOpen")->click();
  EXPECT_EQ(Dialogs.OpenDialogs.constLast().Folder, second);
}

TEST_F(FileHistoryTest, OpenButtonOffersTheLastEightFilesThatStillExist)
{
  EXPECT_EQ(RecentActions().size(), 1);
  EXPECT_FALSE(RecentActions().constFirst()->isEnabled()) << "only the 'No recent files' line";

  QStringList files;
  for (int n = 1; n <= 10; ++n)
    files << WriteFile(QStringLiteral("f%1.dpr").arg(n));
  for (const QString& path : files)
    OpenThroughButton(path);
  OpenThroughButton(files[4]); // opened again: first, and only once
  ASSERT_TRUE(QFile::remove(files[9]));

  // A file gone from its folder stays listed, greyed, until the user asks to drop it.
  QStringList shown;
  QStringList greyed;
  for (QAction* action : RecentActions())
    if (!action->isSeparator() && action->objectName() != "acForgetMissing")
      (action->isEnabled() ? shown : greyed) << action->statusTip();
  EXPECT_EQ(shown,
            (QStringList{files[4], files[8], files[7], files[6], files[5], files[3], files[2]}));
  EXPECT_EQ(greyed, QStringList{files[9]});
  EXPECT_EQ(RecentActions().at(1)->toolTip(), files[9] + " (not found)");
  QAction* forget = RecentActions().constLast();
  ASSERT_EQ(forget->objectName(), "acForgetMissing");
  forget->trigger();
  EXPECT_EQ(RecentActions().size(), 7);

  RecentActions().at(1)->trigger();
  EXPECT_EQ(Main->DataSet().FileName, files[8]);
  EXPECT_EQ(Main->windowTitle(), "f9 - Ardelo Dampolog");
  EXPECT_EQ(RecentActions().constFirst()->toolTip(), files[8]);
}
