// Download, open, save, export and close: the save question with each answer, the dialogs' set-up,
// every failure message, and that a failure leaves what is shown unchanged.
#include "MainFormFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// Caption of every message box, and the part after " - " in every window title.
const QString Title = "Ardelo Dampolog";
const QString SaveQuestion = "Do you want to save the data?";

// Stands in for the download wizard: on OK it hands over a freshly downloaded data set.
class TFakeWizard : public QDialog {
public:
  // Holds a reference to the data set it writes into, normally Main->DataSet(). exec() never shows
  // a window: it counts the call and returns the preset result. On Accepted it replaces the target
  // with an unsaved default set whose first customer is "Downloaded"; on any other result the
  // target stays untouched.
  TFakeWizard(TDAMPRTEST& Target, int Result) : FTarget(Target), FResult(Result) {}
  int exec() override
  {
    ++Shown;
    if (FResult == QDialog::Accepted) {
      TDAMPRTEST downloaded = MakeDataSet();
      downloaded.Tests[0].CustomerName = "Downloaded";
      downloaded.Saved = false;
      FTarget = downloaded;
    }
    return FResult;
  }
  // Lets a test tell whether the save question let the wizard run at all.
  int Shown = 0;

private:
  TDAMPRTEST& FTarget;
  int FResult;
};

} // namespace

class MainFormFileTest : public MainFormTest {
protected:
  // The main window holding a downloaded, never saved data set.
  void Download()
  {
    // The wizard lives on this function's stack, so the window's dialogs are reset with
    // SetDialogs({}) before it goes out of scope.
    TFakeWizard wizard(Main->DataSet(), QDialog::Accepted);
    Main->SetDialogs({&wizard, nullptr, nullptr, nullptr});
    Button("bbDownload")->click();
    Main->SetDialogs({});
    // A data set that has never been saved is titled "Untitled".
    ASSERT_EQ(Main->windowTitle(), "Untitled - " + Title);
    ASSERT_EQ(Text("leCustomerName"), "Downloaded");
  }
};

// The close sequence, one answer per attempt. Cancel keeps the window open. Yes followed by a
// cancelled save dialog keeps it open. Yes followed by a failed write keeps it open. Only No
// closes the window, and no file is written.
TEST_F(MainFormFileTest, ClosingUnsavedDataAsksAndEachAnswerDoesWhatItSays)
{
  Download();
  Dialogs.Answers = {TMsgResult::Cancel};
  EXPECT_FALSE(Main->close());
  EXPECT_EQ(Dialogs.Questions(), QStringList{SaveQuestion});
  EXPECT_EQ(Dialogs.Messages()[0].Caption, Title);

  Dialogs.Answers = {TMsgResult::Yes};
  Dialogs.SavePaths = {std::nullopt};
  EXPECT_FALSE(Main->close()) << "a cancelled save dialog keeps the window open";
  ASSERT_EQ(Dialogs.SaveDialogs.size(), 1);
  EXPECT_EQ(Dialogs.SaveDialogs[0].Title, "Save As");
  // A data set never saved offers no file name in the Save As dialog.
  EXPECT_EQ(Dialogs.SaveDialogs[0].FileName, "");
  EXPECT_EQ(Dialogs.SaveDialogs[0].DefaultSuffix, "dpr");
  EXPECT_TRUE(Dialogs.SaveDialogs[0].Filter.startsWith("Velkor Dampr Datafile ("));

  // The folder does not exist, so the write must fail.
  const QString missing = Temp.Path("no-such-folder/x.dpr");
  Dialogs.Answers = {TMsgResult::Yes};
  Dialogs.SavePaths = {missing};
  EXPECT_FALSE(Main->close()) << "a failed save keeps the window open";
  EXPECT_EQ(Dialogs.Errors().constLast(),
            "Failed to write to file \"" + missing +
                "\", check that it is not already in use and you have write permission on the "
                "file/folder.");

  Dialogs.Answers = {TMsgResult::No};
  EXPECT_TRUE(Main->close());
  EXPECT_FALSE(QFile::exists(missing));
}

// Answering Yes saves first. The title takes the file's base name, and reading the file back gives
// the downloaded data.
TEST_F(MainFormFileTest, YesSavesThenCloses)
{
  Download();
  const QString path = Temp.Path("kept.dpr");
  Dialogs.Answers = {TMsgResult::Yes};
  Dialogs.SavePaths = {path};
  EXPECT_TRUE(Main->close());
  EXPECT_EQ(Main->windowTitle(), "kept - " + Title);
  TDAMPRTEST reread;
  ASSERT_EQ(reread.LoadFromFile(path), lsOK);
  EXPECT_EQ(reread.Tests[0].CustomerName, "Downloaded");
}

// Cancel at the save question stops both open and download before their dialogs: no open dialog is
// shown and the wizard never runs.
TEST_F(MainFormFileTest, OpenAndDownloadAskFirstAndCancelStopsThem)
{
  Download();
  Dialogs.Answers = {TMsgResult::Cancel};
  Button("bbOpen")->click();
  EXPECT_TRUE(Dialogs.OpenDialogs.isEmpty());

  TFakeWizard wizard(Main->DataSet(), QDialog::Accepted);
  Main->SetDialogs({&wizard, nullptr, nullptr, nullptr});
  Dialogs.Answers = {TMsgResult::Cancel};
  Button("bbDownload")->click();
  EXPECT_EQ(wizard.Shown, 0);
  EXPECT_EQ(Dialogs.Questions().size(), 2);

  // No: go on without saving.
  Dialogs.Answers = {TMsgResult::No};
  Dialogs.OpenPaths = {WriteFile("other.dpr")};
  Button("bbOpen")->click();
  EXPECT_EQ(Main->windowTitle(), "other - " + Title);
  EXPECT_EQ(Text("leCustomerName"), "Jo Smith");
  EXPECT_EQ(Dialogs.OpenDialogs.constLast().FileName, "");
  EXPECT_EQ(Dialogs.OpenDialogs.constLast().DefaultSuffix, "dpr");
  EXPECT_EQ(Dialogs.OpenDialogs.constLast().Filter, "Velkor Dampr Data File (*dpr);;All files (*)");

  // An opened file is saved: neither open nor download asks again.
  Button("bbDownload")->click();
  EXPECT_EQ(wizard.Shown, 1);
  EXPECT_EQ(Dialogs.Questions().size(), 3);
  Main->SetDialogs({});
}

// A rejected wizard leaves the data set as it was, so title and fields must stay as they were too.
TEST_F(MainFormFileTest, CancelledWizardChangesNothing)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  TFakeWizard wizard(Main->DataSet(), QDialog::Rejected);
  Main->SetDialogs({&wizard, nullptr, nullptr, nullptr});
  Button("bbDownload")->click();
  Main->SetDialogs({});
  EXPECT_EQ(wizard.Shown, 1);
  EXPECT_EQ(Main->windowTitle(), "garage - " + Title);
  EXPECT_EQ(Text("leCustomerName"), "Jo Smith");
}

// Row 1 is selected first, so any reload would show up as the selection returning to 0.
TEST_F(MainFormFileTest, FailedOpenShowsItsMessageAndKeepsWhatIsShown)
{
  OpenThroughButton(WriteFile("good.dpr"));
  Tests()->setCurrentItem(Tests()->topLevelItem(1));

  const QString missing = Temp.Path("missing.dpr");
  const QString foreign = Temp.Path("foreign.dpr");
  const QString broken = Temp.Path("broken.dpr");
  const QString notInteger = Temp.Path("notinteger.dpr");
  Temp.WriteFile("foreign.dpr", "Hello\tworld\r\n");
  QByteArray text = Temp.ReadFile("good.dpr");
  // Keeps everything before the first "Wheels Count", truncating the file mid-way.
  Temp.WriteFile("broken.dpr", text.left(text.indexOf("Wheels Count")));
  // The count is replaced in a copy, so the file stays readable up to a value that is not an
  // integer.
  Temp.WriteFile("notinteger.dpr", QByteArray(text).replace("Wheels Count\t4", "Wheels Count\tx"));

  const QStringList expected{
      "Failed to read from file \"" + missing +
          "\", check that it is not already in use and you have read permission on the "
          "file/folder.",
      "The file \"" + foreign +
          "\" does not contain a valid Dampr data file signature, it is either corrupted or not "
          "a valid DPR file.",
      "The file \"" + broken +
          "\" contains invalid data, it is either corrupted or not a valid DPR file.",
  };
  for (const QString& path : {missing, foreign, broken, notInteger})
    OpenThroughButton(path);

  EXPECT_EQ(Dialogs.Errors(), expected);
  for (const TShownMessage& m : Dialogs.Messages())
    EXPECT_EQ(m.Caption, Title);
  // The non-integer count is reported through Exceptions, not Errors, which is why Errors holds
  // only three texts.
  ASSERT_EQ(Dialogs.Exceptions().size(), 1) << "a value that is not an integer";
  EXPECT_FALSE(Dialogs.Exceptions()[0].isEmpty());

  // After four failed opens, title, selection, file name and saved state still belong to good.dpr.
  EXPECT_EQ(Main->windowTitle(), "good - " + Title);
  EXPECT_EQ(Main->SelectedTest(), 1);
  EXPECT_EQ(Text("leCustomerName"), "Ann Lee");
  EXPECT_EQ(Main->DataSet().FileName, Temp.Path("good.dpr"));
  EXPECT_TRUE(Main->DataSet().Saved);
}

// A failed Save As still retitles the window to the chosen name. The data set's FileName stays at
// the last path that was written.
TEST_F(MainFormFileTest, SaveAsWritesAndRetitlesEvenWhenTheWriteFails)
{
  Download();
  const QString path = Temp.Path("saved.dpr");
  Dialogs.SavePaths = {path};
  Button("bbSaveAs")->click();
  EXPECT_TRUE(Dialogs.Errors().isEmpty());
  EXPECT_EQ(Main->windowTitle(), "saved - " + Title);
  EXPECT_TRUE(Main->DataSet().Saved);

  const QString bad = Temp.Path("gone/again.dpr");
  Dialogs.SavePaths = {bad};
  Button("bbSaveAs")->click();
  ASSERT_EQ(Dialogs.Errors().size(), 1);
  EXPECT_TRUE(Dialogs.Errors()[0].startsWith("Failed to write to file \"" + bad + "\""));
  EXPECT_EQ(Main->windowTitle(), "again - " + Title);
  EXPECT_EQ(Main->DataSet().FileName, path) << "the data set keeps the file it was saved to";

  // A cancelled dialog changes nothing.
  Dialogs.SavePaths = {std::nullopt};
  Button("bbSaveAs")->click();
  EXPECT_EQ(Main->windowTitle(), "again - " + Title);
}

TEST_F(MainFormFileTest, ExportProposesTheBaseNameMarksSavedAndKeepsTheTitle)
{
  OpenThroughButton(WriteFile("garage.dpr"));
  const QByteArray saved = Temp.ReadFile("garage.dpr");
  Main->DataSet().Saved = false; // as if changed since it was read

  Dialogs.SavePaths = {std::nullopt};
  Button("bbExport")->click();
  ASSERT_EQ(Dialogs.SaveDialogs.size(), 1);
  const TFileDialogOptions& dialog = Dialogs.SaveDialogs[0];
  EXPECT_EQ(dialog.Title, "Export As");
  // The proposed name is the current file's base name without its suffix.
  EXPECT_EQ(dialog.FileName, "garage");
  EXPECT_EQ(dialog.DefaultSuffix, "XLS");
  EXPECT_EQ(dialog.Filter, "Tab-separated file (*.XLS);;Tab-separated file (*.CSV);;"
                           "Excel workbook (*.xlsx)");
  EXPECT_FALSE(Main->DataSet().Saved) << "cancelling changes nothing";

  QString suffix = "XLS";
  // OnTypeChange takes the 1-based filter index and sets the suffix to match: 1 is XLS, 2 is CSV,
  // 3 is xlsx. Index 4 has no filter and leaves the suffix unchanged.
  dialog.OnTypeChange(2, suffix);
  EXPECT_EQ(suffix, "CSV");
  dialog.OnTypeChange(4, suffix);
  EXPECT_EQ(suffix, "CSV");
  dialog.OnTypeChange(3, suffix);
  EXPECT_EQ(suffix, "xlsx");
  dialog.OnTypeChange(1, suffix);
  EXPECT_EQ(suffix, "XLS");

  const QString exported = Temp.Path("sheet.XLS");
  Dialogs.SavePaths = {exported};
  Button("bbExport")->click();
  EXPECT_TRUE(Dialogs.Messages().isEmpty());
  // The XLS export writes the same bytes as the .dpr file that was opened.
  EXPECT_EQ(Temp.ReadFile("sheet.XLS"), saved);
  // Export marks the data set saved under the exported path but keeps the title. The next export
  // therefore proposes "sheet", and closing asks nothing.
  EXPECT_TRUE(Main->DataSet().Saved);
  EXPECT_EQ(Main->DataSet().FileName, exported);
  EXPECT_EQ(Main->windowTitle(), "garage - " + Title);

  Dialogs.SavePaths = {std::nullopt};
  Button("bbExport")->click();
  EXPECT_EQ(Dialogs.SaveDialogs.constLast().FileName, "sheet");

  EXPECT_TRUE(Main->close());
  EXPECT_TRUE(Dialogs.Questions().isEmpty());
}

TEST_F(MainFormFileTest, FailedExportSaysSoAndLeavesTheDataUnsaved)
{
  Download();
  Dialogs.SavePaths = {Temp.Path("nowhere/x.XLS")};
  Button("bbExport")->click();
  // The data set was never written or read, so no file name is proposed.
  EXPECT_EQ(Dialogs.SaveDialogs.constLast().FileName, "") << "never written or read";
  EXPECT_EQ(Dialogs.Errors(), QStringList{WriteFailureMessage(Temp.Path("nowhere/x.XLS"))});
  // A failed export leaves the data set unsaved with no file name, so closing asks again.
  EXPECT_FALSE(Main->DataSet().Saved);
  EXPECT_EQ(Main->DataSet().FileName, "");
  Dialogs.Answers = {TMsgResult::Cancel};
  EXPECT_FALSE(Main->close());
}

TEST_F(MainFormFileTest, DroppedDataFileOpensAfterTheSaveQuestion)
{
  Download();
  const QString path = WriteFile("dropped.dpr");
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(path)});

  // A drag carrying a local .dpr URL must be accepted on entry.
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());

  Dialogs.Answers = {TMsgResult::No};
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main.get(), &drop);
  // Lets any work the drop posted finish before the title is checked.
  QApplication::processEvents();
  EXPECT_EQ(Dialogs.Questions(), QStringList{SaveQuestion});
  EXPECT_EQ(Main->windowTitle(), "dropped - " + Title);

  QMimeData other;
  other.setUrls({QUrl::fromLocalFile(Temp.Path("notes.txt"))});
  QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
  // A new event starts out accepted, so it is cleared first; otherwise a .txt drag could not be
  // told apart from one the window accepted.
  refused.setAccepted(false);
  QApplication::sendEvent(Main.get(), &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(MainFormFileTest, ShortcutsReachOnlyEnabledButtons)
{
  // Shortcuts reach only the active window, so the test waits until the window is active.
  Main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Main.get()));
  // Without data, Export is disabled, so Ctrl+E opens no dialog. Ctrl+O still shows the open
  // dialog.
  QTest::keyClick(Main.get(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_TRUE(Dialogs.SaveDialogs.isEmpty()) << "export is disabled without data";
  QTest::keyClick(Main.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(Dialogs.OpenDialogs.size(), 1);

  OpenThroughButton(WriteFile("keys.dpr"));
  QTest::keyClick(Main.get(), Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(Main.get(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(Dialogs.SaveDialogs.size(), 2);
  EXPECT_EQ(Dialogs.SaveDialogs[0].Title, "Save As");
  EXPECT_EQ(Dialogs.SaveDialogs[1].Title, "Export As");
}
