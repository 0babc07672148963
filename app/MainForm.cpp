/*
 * Implements the main window's behaviour: it puts a data set into FDataSet from a file, the
 * download wizard or the history window, shows it, and saves, exports, prints or reports it. The
 * open, download, drop, recent-file and history paths first pass SaveCheck, which asks the save
 * question only when the data is unsaved. ShowDataSet refills the device fields and the test list
 * and selects the first row; ShowSelectedTest then fills the summary, the four wheel charts, the
 * rating boxes, the result labels and the note for that row. Layout recomputes every geometry
 * through TMainGeometry and runs after each of these steps. Files opened are handed to the archive
 * keeper, and an accepted close waits for it.
 */
#include "MainForm.h"

#include "Evaluation.h"
#include "Exceptions.h"
#include "FileDialogFilter.h"
#include "FileHistory.h"
#include "HistoryForm.h"
#include "LogoWidget.h"
#include "MainFormDesign.h"
#include "MainLayout.h"
#include "Printform.h"
#include "SettingsStore.h"
#include "StartPanel.h"
#include "StatusLine.h"
#include "UserDialogs.h"
#include "WheelChart.h"
#include "WheelZoomForm.h"
#include "WorkbookExport.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTreeWidget>

using namespace MainFormDesign;

namespace {

// Caption of this window's message boxes, and the part of the window title after the file's base
// name.
const QString AppTitle = QStringLiteral("Ardelo Dampolog");
// File dialog filters: a name and its patterns, each after a '|'. Only the names are translated.
QString DataFileFilter()
{
  //: File dialog filter: translate the names only, keep every '|' and pattern.
  return TMain::tr("Velkor Dampr Data File (*.dpr)|*dpr|All files (*.*)|*.*");
}

// The same kind of filter as for opening, with its own translatable wording, used by the Save As
// dialog.
QString SaveFileFilter()
{
  //: File dialog filter: translate the names only, keep every '|' and pattern.
  return TMain::tr("Velkor Dampr Datafile (*.dpr)|*dpr|All files (*.*)|*.*");
}

// The three entries are in the order that OnTypeChange in bbExportClick counts from 1, so
// reordering them changes the suffix each choice gets.
QString ExportFileFilter()
{
  //: File dialog filter: translate the names only, keep every '|' and pattern.
  return TMain::tr("Tab-separated file (*.XLS)|*.XLS|Tab-separated file (*.CSV)|*.CSV|"
                   "Excel workbook (*.xlsx)|*.xlsx");
}

// Accepts exactly one URL, which must be a local file ending in .dpr in any case; two files, a web
// URL or another suffix refuse the drop. Path is written only when true is returned.
bool IsDataFileUrl(const QMimeData* Mime, QString* Path = nullptr)
{
  if (!Mime || !Mime->hasUrls() || Mime->urls().size() != 1)
    return false;
  const QUrl url = Mime->urls().constFirst();
  if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".dpr"), Qt::CaseInsensitive))
    return false;
  if (Path)
    *Path = url.toLocalFile();
  return true;
}

} // namespace

// Copies the dialog pointers. When the Print dialog is a TPrint, each PDF it writes is named on
// the status line together with its path.
void TMain::SetDialogs(const TMainDialogs& Dialogs)
{
  FDialogs = Dialogs;
  if (auto* print = qobject_cast<TPrint*>(Dialogs.Print))
    connect(print, &TPrint::PdfWritten, this, [this](const QString& Path) {
      FStatusLine->ShowWritten(tr("Report printed to %1"), Path);
    });
}

QString TMain::StatusText() const
{
  return FStatusLine->Text();
}

// The first selected row's position among the top-level items is the test index, because
// ShowDataSet adds one row per test in order. The range check gives -1 when that position is not a
// valid index into Tests.
int TMain::SelectedTest() const
{
  const QList<QTreeWidgetItem*> selected = lvTests->selectedItems();
  if (selected.isEmpty())
    return -1;
  const int index = lvTests->indexOfTopLevelItem(selected.constFirst());
  return index >= 0 && index < FDataSet.Tests.size() ? index : -1;
}

// ---- handlers ----------------------------------------------------------------------------------

void TMain::showEvent(QShowEvent* Event)
{
  QWidget::showEvent(Event);
  // A restore from minimised is spontaneous and keeps the selection.
  if (!Event->spontaneous())
    ShowDataSet();
}

void TMain::resizeEvent(QResizeEvent* Event)
{
  QWidget::resizeEvent(Event);
  Layout();
  // The charts are redrawn once per burst of resize events, not for every step of a drag.
  if (!FRedisplayPending) {
    FRedisplayPending = true;
    // A zero-delay timer fires only after the queued resize events have been handled.
    // FRedisplayPending stops further timers from being started until it has fired.
    QTimer::singleShot(0, this, [this] {
      FRedisplayPending = false;
      ShowSelectedTest();
    });
  }
}

void TMain::closeEvent(QCloseEvent* Event)
{
  // The close goes ahead with no data, with saved data, or when QuerySave was answered No or the
  // save succeeded. Cancel, or a cancelled or failed save, keeps the window open, stores no
  // geometry and skips the archive step.
  if (!FDataSet.HasData || FDataSet.Saved || QuerySave()) {
    QSettings(SettingsOrganization, SettingsApplication)
        .setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
    Event->accept();
  } else {
    Event->ignore();
  }
  // A bounded wait for the archive's writer; what it could not write is named.
  if (Event->isAccepted() && FKeeper.Started())
    if (const QString left = FKeeper.Started()->Finish(); !left.isEmpty())
      UserDialogs().MessageBox(this, left, AppTitle, TMsgIcon::Warning, TMsgButtons::OK);
}

// Acts only on a chart view or its viewport; every other object goes to the base class. Focus
// changes restyle the view's frame and are passed on. A double-click, or Enter, Return or Space,
// opens that wheel large and is consumed.
bool TMain::eventFilter(QObject* Watched, QEvent* Event)
{
  for (int n = 0; n < WheelCountFixed; ++n) {
    QChartView* view = FCharts[n];
    // FCharts starts out as nulls, so events that arrive before a chart view exists are skipped.
    if (!view || (Watched != view && Watched != view->viewport()))
      continue;
    if (Watched == view &&
        (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)) {
      view->setStyleSheet(ChartFrameStyle(Event->type() == QEvent::FocusIn));
      // Returning false lets the view still handle its own focus change.
      return false;
    }
    if (Event->type() == QEvent::MouseButtonDblClick) {
      OpenWheelZoom(n);
      return true;
    }
    if (Event->type() == QEvent::KeyPress) {
      // Enter opens the graph large; the arrows would only shift the picture.
      switch (static_cast<QKeyEvent*>(Event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
        OpenWheelZoom(n);
        return true;
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
        return true;
      default:
        break;
      }
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

// Does nothing when no test is selected or Index is outside 0 to WheelCountFixed - 1. The zoom
// dialog is a stack object run modally, and it is gone when exec returns.
void TMain::OpenWheelZoom(int Index)
{
  const int selected = SelectedTest();
  if (selected < 0 || Index < 0 || Index >= WheelCountFixed)
    return;
  TWheelZoom zoom(FDataSet, FDataSet.Tests[selected], Index, this);
  zoom.exec();
}

void TMain::dragEnterEvent(QDragEnterEvent* Event)
{
  if (IsDataFileUrl(Event->mimeData()))
    Event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent* Event)
{
  QString path;
  if (!IsDataFileUrl(Event->mimeData(), &path))
    return;
  Event->acceptProposedAction();
  // The save question is a modal box: ask it after the drop has finished.
  QTimer::singleShot(0, this, [this, path] { OpenDataFileAfterQuery(path); });
}

bool TMain::SaveCheck()
{
  return !UnsavedData() || QuerySave();
}

void TMain::bbDownloadClick()
{
  if (!SaveCheck() || !FDialogs.DownloadWizard)
    return;
  // Only an accepted wizard refreshes the display from FDataSet. The status line is cleared so it
  // no longer names a file of the old data set.
  if (FDialogs.DownloadWizard->exec() == QDialog::Accepted) {
    FStatusLine->Clear();
    ShowDataSet();
    SetTitleFromFile(QStringLiteral("Untitled")); // the wizard has kept it in the archive
  }
}

void TMain::bbOpenClick()
{
  if (!SaveCheck())
    return;
  TFileDialogOptions options;
  options.Filter = DialogFilter(DataFileFilter());
  options.DefaultSuffix = QStringLiteral("dpr");
  // This is an open dialog, so no overwrite question is wanted. The chosen folder is remembered
  // before loading, even when the load then fails.
  options.ConfirmOverwrite = false;
  options.Folder = StartFolder(FDataSet.FileName);
  QString path;
  if (UserDialogs().OpenFile(this, options, path)) {
    RememberFolder(path);
    OpenDataFile(path);
  }
}

void TMain::FillRecentMenu()
{
  // The menu is rebuilt from RecentFiles on each call, and clear deletes the actions of the last
  // fill together with their connections.
  FRecentMenu->clear();
  const QStringList files = RecentFiles();
  bool missing = false;
  for (const QString& path : files) {
    // A file no longer there stays listed, greyed: its drive may only be disconnected.
    const bool present = QFileInfo(path).isFile();
    missing = missing || !present;
    QAction* action = FRecentMenu->addAction(QFileInfo(path).fileName());
    //: %1 is a file's path.
    action->setToolTip(present ? path : tr("%1 (not found)").arg(path));
    action->setStatusTip(path);
    action->setEnabled(present);
    connect(action, &QAction::triggered, this, [this, path] { OpenDataFileAfterQuery(path); });
  }
  // An empty list still shows one disabled entry, so the menu is never blank.
  if (files.isEmpty())
    FRecentMenu->addAction(tr("No recent files"))->setEnabled(false);
  // The clean-up entry appears only when at least one listed file was not found.
  if (missing) {
    FRecentMenu->addSeparator();
    QAction* forget = FRecentMenu->addAction(tr("Remove files not found"));
    forget->setObjectName(QStringLiteral("acForgetMissing"));
    connect(forget, &QAction::triggered, this, [] { ForgetMissingRecentFiles(); });
  }
}

void TMain::OpenDataFileAfterQuery(const QString& Path)
{
  if (SaveCheck())
    OpenDataFile(Path);
}

// A load fails in one of two ways: LoadFromFile throws an Exception, whose message is shown, or it
// returns a status other than lsOK, which LoadStatusMessage turns into text. Either way false is
// returned before the title, the recent list or the display change.
bool TMain::OpenDataFile(const QString& Path)
{
  TLoadStatus status;
  try {
    status = FDataSet.LoadFromFile(Path);
  } catch (const Exception& E) {
    UserDialogs().ShowException(this, E.Message());
    return false;
  }
  if (status != lsOK) {
    UserDialogs().MessageBox(this, LoadStatusMessage(status, Path), AppTitle, TMsgIcon::Error,
                             TMsgButtons::OK);
    return false;
  }
  SetTitleFromFile(Path);
  AddRecentFile(Path);
  FStatusLine->Clear();
  ShowDataSet();
  // Only a file that loaded successfully is handed to the archive, with its path as the source.
  KeepInArchive(Path);
  return true;
}

// After the save question, the archived data set is copied over FDataSet and shown under the title
// Untitled. Unlike OpenDataFile, nothing is handed to the archive here.
bool TMain::ShowArchivedTests(const TDAMPRTEST& DataSet)
{
  if (!SaveCheck())
    return false;
  FDataSet = DataSet;
  FStatusLine->Clear();
  ShowDataSet();
  SetTitleFromFile(QStringLiteral("Untitled"));
  return true;
}

void TMain::ShowArchiveWarning(const QString& Message)
{
  UserDialogs().MessageBox(this, Message, AppTitle, TMsgIcon::Warning, TMsgButtons::OK);
}

void TMain::KeepInArchive(const QString& Source)
{
  FKeeper.Get().Keep(FDataSet, Source);
}

void TMain::WaitForArchive()
{
  // Waits with WaitUntilDone's default, and not at all when no keeper has been started.
  if (TAutoArchive* keeper = FKeeper.Started())
    keeper->WaitUntilDone();
}

void TMain::bbHistoryClick()
{
  // What was just opened shows in the history, unless the archive is slow to answer: the
  // window never waits long for it.
  if (TAutoArchive* keeper = FKeeper.Started())
    keeper->WaitUntilDone(2000);
  // The history window is created once, parented to this window, and reused on later clicks. Its
  // open callback goes through ShowArchivedTests, so the save question is asked there.
  if (!FHistory)
    FHistory = new THistory(
        [this](const TDAMPRTEST& DataSet) { return ShowArchivedTests(DataSet); }, this);
  FHistory->exec();
}

void TMain::bbSaveAsClick()
{
  QString path;
  if (!RunSaveDialog(path))
    return;
  // The recent list and the status line change only after SaveToFile succeeded; a failure is
  // reported in a message box.
  if (FDataSet.SaveToFile(path)) {
    AddRecentFile(path);
    //: %1 is the file's path.
    FStatusLine->ShowWritten(tr("Saved as %1"), path);
  } else {
    ShowWriteFailure(path);
  }
  SetTitleFromFile(path);
}

void TMain::bbExportClick()
{
  TFileDialogOptions options;
  options.Title = tr("Export As");
  options.Filter = DialogFilter(ExportFileFilter());
  options.DefaultSuffix = QStringLiteral("XLS");
  // The suggested name is the current file's base name, or empty for a data set not loaded from a
  // file.
  options.FileName = FDataSet.FileName.isEmpty() ? QString() : FileBaseName(FDataSet.FileName);
  options.Folder = StartFolder(FDataSet.FileName);
  // ExportDialogTypeChange
  options.OnTypeChange = [](int FilterIndex, QString& DefaultSuffix) {
    // FilterIndex counts the filter's entries from 1, so choosing the second entry makes CSV the
    // default suffix. Any other index leaves DefaultSuffix as it was.
    if (FilterIndex == 1)
      DefaultSuffix = QStringLiteral("XLS");
    else if (FilterIndex == 2)
      DefaultSuffix = QStringLiteral("CSV");
    else if (FilterIndex == 3)
      DefaultSuffix = QStringLiteral("xlsx");
  };
  QString path;
  // A failed export says so, as Save As does: the examiner must not believe the file is there.
  if (UserDialogs().SaveFile(this, options, path)) {
    RememberFolder(path);
    if (ExportDataSet(FDataSet, path))
      //: %1 is the file's path.
      FStatusLine->ShowWritten(tr("Exported to %1"), path);
    else
      ShowWriteFailure(path);
  }
}

void TMain::bbHtmlReportClick()
{
  if (FDialogs.HtmlReport)
    FDialogs.HtmlReport->exec();
}

void TMain::bbPrintClick()
{
  if (FDialogs.Print)
    FDialogs.Print->exec();
}

void TMain::bbAboutClick()
{
  if (FDialogs.About)
    FDialogs.About->exec();
}

void TMain::lvTestsSelectItem()
{
  // Layout runs here before the redraw and again inside ShowSelectedTest after it, as the new note
  // may wrap to a different height.
  Layout();
  ShowSelectedTest();
}

// ---- display -----------------------------------------------------------------------------------

void TMain::ShowDataSet()
{
  // Everything here depends on HasData. With data, the device fields, the test choice box and the
  // list are refilled and the first test is selected. Without data, the fields are emptied and the
  // start panel replaces the groups and the charts.
  const bool hasData = FDataSet.HasData;
  if (hasData) {
    leFirmware->setText(FDataSet.FirmwareVersion + "." + FDataSet.FirmwareVersionSuffix);
    leSerialNo->setText(FDataSet.SerialNumber);
    leCalDate->setText(FDataSet.CalibrationDate);
    leDownloadDate->setText(FDataSet.DownloadDateTime);
    // Cursor position 0 makes a long value show its start rather than its end.
    for (QLineEdit* edit : {leFirmware, leSerialNo, leCalDate, leDownloadDate})
      edit->setCursorPosition(0);

    leTestChoice->clear();
    for (int k = 0; k < FDataSet.Tests.size(); ++k) {
      const TTest& test = FDataSet.Tests[k];
      leTestChoice->addItem(
          //: %1 is the test's place in the file, %2 %3 its date and time.
          tr("Test #%1: %2 %3").arg(k + 1).arg(test.TestDate, test.TestTime));
    }
    // Index -1 leaves the choice box showing nothing for a set without tests.
    leTestChoice->setCurrentIndex(FDataSet.Tests.isEmpty() ? -1 : 0);

    Layout();

    // Nothing of the previous data set stays on show when this one has no tests.
    ClearTestDisplay();
    {
      // Signals are blocked only while the list is rebuilt. Selecting row 0 below happens outside
      // the blocker, so that selection change does reach the list's handlers.
      const QSignalBlocker blocker(lvTests);
      lvTests->clear();
      QList<QTreeWidgetItem*> rows;
      rows.reserve(FDataSet.Tests.size());
      for (const TTest& test : std::as_const(FDataSet.Tests)) {
        auto* row = new QTreeWidgetItem(
            QStringList{QString::number(test.TestNumber), test.VehicleRegistration, test.ExaminerID,
                        test.CustomerName, test.TestDate + " " + test.TestTime});
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
      }
      lvTests->addTopLevelItems(rows);
    }
    if (lvTests->topLevelItemCount() > 0) {
      lvTests->setCurrentItem(lvTests->topLevelItem(0));
      lvTests->topLevelItem(0)->setSelected(true);
    }
  } else {
    leSerialNo->clear();
    leFirmware->clear();
    leCalDate->clear();
    ClearTestDisplay();
    // The list is hidden now; emptying it keeps the reports from reading a test that is gone.
    const QSignalBlocker blocker(lvTests);
    lvTests->clear();
  }

  // Save As, Export, HTML report and Print all need data, so they are disabled without it.
  for (QPushButton* button : {bbSaveAs, bbExport, bbHtmlReport, bbPrint})
    button->setEnabled(hasData);
  for (QWidget* widget : {static_cast<QWidget*>(groupDeviceInfo),
                          static_cast<QWidget*>(groupSummary), static_cast<QWidget*>(groupTests)})
    widget->setVisible(hasData);
  for (QChartView* chart : FCharts)
    chart->setVisible(hasData);
  stNote->setVisible(hasData && !stNote->text().isEmpty());
  // The start panel's recent list is refreshed only when the panel is about to be shown.
  if (!hasData)
    FStartPanel->SetRecentFiles(RecentFiles());
  FStartPanel->setVisible(!hasData);
  Layout();
}

void TMain::ShowSelectedTest()
{
  const int selected = SelectedTest();
  if (selected < 0)
    return;
  // This is a non-const reference because FillWheelChart may write a missing wheel number into the
  // test itself.
  TTest& test = FDataSet.Tests[selected];

  leCustomerName->setText(test.CustomerName);
  leExaminerID->setText(test.ExaminerID);
  leVehicleRegistration->setText(test.VehicleRegistration);
  leTestDateTime->setText(test.TestDate + " " + test.TestTime);
  for (QLineEdit* edit : {leCustomerName, leExaminerID, leVehicleRegistration, leTestDateTime})
    edit->setCursorPosition(0);

  // The charts are filled first, then the rating boxes. The result labels copy each box's text and
  // palette, so they must come after the boxes.
  for (int j = 0; j < 4; ++j)
    FillWheelChart(test, j, *FCharts[j]->chart());
  for (int j = 0; j < 4; ++j)
    SetRatingBox(test, j, FRatingBoxes[j]);

  for (int n = 0; n < 4; ++n) {
    FResultLabels[n]->setText(FRatingBoxes[n]->text());
    FResultLabels[n]->setPalette(FRatingBoxes[n]->palette());
    FResultLabels[n]->adjustSize();
    DescribeWheel(n, &test);
  }

  stNote->setText(FDataSet.BuildSummaryNote(test));
  // A screen reader reads the note itself, not a caption for it.
  stNote->setAccessibleName(stNote->text().isEmpty() ? tr("Note") : stNote->text());
  stNote->setVisible(!stNote->text().isEmpty());
  // Layout runs last because the note's new text may wrap to more or fewer lines.
  Layout();
}

// Empties the summary fields, the ratings, the result labels, the chart titles and the points of
// each line series, and hides the note. The series objects themselves remain for the next test.
void TMain::ClearTestDisplay()
{
  for (QLineEdit* edit : {leCustomerName, leExaminerID, leVehicleRegistration, leTestDateTime})
    edit->clear();
  for (int n = 0; n < 4; ++n) {
    FRatingBoxes[n]->clear();
    FResultLabels[n]->clear();
    QChart* chart = FCharts[n]->chart();
    chart->setTitle(QString());
    for (QAbstractSeries* series : chart->series())
      if (auto* line = qobject_cast<QLineSeries*>(series))
        line->clear();
  }
  stNote->clear();
  stNote->setAccessibleName(tr("Note"));
  stNote->hide();
  // Each wheel's accessible text then says that no test is shown.
  for (int n = 0; n < 4; ++n)
    DescribeWheel(n, nullptr);
}

// The rating description reads the box's current text, so it must run after SetRatingBox. The
// graph description comes from WheelGraphDescription.
void TMain::DescribeWheel(int Index, const TTest* Test)
{
  const QString position = WheelPositionName(Index);
  if (!Test) {
    //: %1 is a wheel position such as Front Left.
    const QString none = tr("%1 Wheel: no test shown").arg(position);
    FRatingBoxes[Index]->setAccessibleDescription(none);
    FCharts[Index]->setAccessibleDescription(none);
    return;
  }
  //: %1 is a wheel position such as Front Left, %2 the rating word.
  FRatingBoxes[Index]->setAccessibleDescription(
      tr("%1 Wheel: rating %2").arg(position, FRatingBoxes[Index]->text()));
  FCharts[Index]->setAccessibleDescription(WheelGraphDescription(FDataSet, *Test, Index));
}

void TMain::FillWheelChart(TTest& Test, int Index, QChart& Chart)
{
  // Fills in a missing wheel number in Test before charting. The :: prefix on the next line calls
  // the free function of the same name, not this member.
  FillMissingWheelNumber(Test, Index);
  ::FillWheelChart(Chart, FDataSet, Test, Index);
}

void TMain::SetRatingBox(const TTest& Test, int Index, QLineEdit* Box)
{
  // The text and its colour both come from WheelRatingBox, and SetTextColor applies the colour to
  // the box.
  const TRatingBox rating = WheelRatingBox(FDataSet, Test, Index);
  Box->setText(rating.Text);
  Box->setCursorPosition(0);
  SetTextColor(Box, rating.Color);
}

void TMain::SetTitleFromFile(const QString& Path)
{
  setWindowTitle(FileBaseName(Path) + " - " + AppTitle);
}

bool TMain::QuerySave()
{
  // No lets the caller go on without saving, and Yes goes on only once the file has been written.
  // Cancel, a closed box, a cancelled dialog or a failed write stop the caller.
  const TMsgResult answer =
      UserDialogs().MessageBox(this, tr("Do you want to save the data?"), AppTitle,
                               TMsgIcon::Question, TMsgButtons::YesNoCancel);
  if (answer == TMsgResult::No)
    return true;
  if (answer != TMsgResult::Yes)
    return false;

  QString path;
  if (!RunSaveDialog(path))
    return false;
  if (!FDataSet.SaveToFile(path)) {
    ShowWriteFailure(path);
    return false;
  }
  AddRecentFile(path);
  SetTitleFromFile(path);
  return true;
}

bool TMain::RunSaveDialog(QString& Path)
{
  TFileDialogOptions options;
  options.Title = tr("Save As");
  options.Filter = DialogFilter(SaveFileFilter());
  options.DefaultSuffix = QStringLiteral("dpr");
  options.Folder = StartFolder(FDataSet.FileName);
  // The chosen folder is remembered only when the dialog is confirmed.
  if (!UserDialogs().SaveFile(this, options, Path))
    return false;
  RememberFolder(Path);
  return true;
}

void TMain::ShowWriteFailure(const QString& Path)
{
  UserDialogs().MessageBox(this, WriteFailureMessage(Path), AppTitle, TMsgIcon::Error,
                           TMsgButtons::OK);
}

void TMain::Layout()
{
  // Collects the current geometries into TMainGeometry and lets ArrangeMainGeometry and
  // FitResultLabels change them, then applies them. The logo, the status line and the start panel
  // are placed directly.
  TMainGeometry g;
  g.Form = size() + FormFrameAllowance;
  g.Margin = groupDeviceInfo->x();
  g.Note = stNote->geometry();
  // A note with both axle sentences can be longer than a line: it wraps and takes the lines it
  // needs, and the charts give way.
  const int noteWidth = g.Form.width() - 3 * g.Note.left();
  // The height never goes below NoteHeight, so a one-line note keeps the designed height.
  g.Note.setHeight(qMax(NoteHeight, stNote->heightForWidth(noteWidth)));
  g.NoteVisible = !stNote->isHidden();
  g.StatusHeight = StatusLineHeight;
  g.Tests = groupTests->geometry();
  g.TestList = lvTests->geometry();
  for (int n = 0; n < 4; ++n) {
    g.Charts[n] = FCharts[n]->geometry();
    g.Results[n] = FResultLabels[n]->geometry();
  }

  ArrangeMainGeometry(g);
  FitResultLabels(g);

  stNote->setGeometry(g.Note);
  groupTests->setGeometry(g.Tests);
  lvTests->setGeometry(g.TestList);
  for (int n = 0; n < 4; ++n) {
    FCharts[n]->setGeometry(g.Charts[n]);
    FResultLabels[n]->setGeometry(g.Results[n]);
    // raise keeps each result label on top of its siblings after the geometry change, so nothing
    // covers it.
    FResultLabels[n]->raise();
  }
  // The logo is right-aligned within Margin and centred vertically in the button row, whose height
  // is Margin + ButtonHeight + Margin.
  iVelkorLogo->move(width() - iVelkorLogo->width() - Margin,
                    (Margin + ButtonHeight + Margin - iVelkorLogo->height()) / 2);
  FStatusLine->setGeometry(0, height() - StatusLineHeight, width(), StatusLineHeight);
  // The start panel sits in the middle of the empty window, no larger than it needs.
  const QRect free(Margin, GroupTop, width() - 2 * Margin,
                   height() - GroupTop - StatusLineHeight - Margin);
  // For example, a free area of 800 by 300 gives a panel of 560 by 300, centred within it.
  QRect panel(QPoint(0, 0), QSize(560, 400).boundedTo(free.size()));
  panel.moveCenter(free.center());
  FStartPanel->setGeometry(panel);
  FitTestColumns();
}

// The first graph's height decides the size for all four labels: a 180-pixel graph gives 180 / 12
// = 15 points, 240 pixels or more give 20, and under 156 give 12.
void TMain::FitResultLabels(TMainGeometry& G)
{
  // 20 points on graphs of the designed size, down to 12 on the smallest.
  const int points = qBound(12, G.Charts[0].height() / 12, 20);
  // A graph too low for the word below its curve shows it in the free corner left of the title.
  const bool corner = G.Charts[0].height() < SmallChartHeight;
  for (int n = 0; n < 4; ++n) {
    QLabel* label = FResultLabels[n];
    // The font is set only when its size differs, so a layout pass at the same size leaves it
    // alone.
    if (label->font().pointSize() != points) {
      QFont font = label->font();
      font.setPointSize(points);
      label->setFont(font);
    }
    label->adjustSize();
    QRect& place = G.Results[n];
    place.setSize(label->size());
    // In the corner, the label sits 2 pixels down at the left margin; otherwise it sits at the
    // graph's bottom right, inset by Margin.
    if (corner) {
      place.moveTopLeft(QPoint(G.Margin, 2));
    } else {
      place.moveLeft(G.Charts[n].width() - label->width() - G.Margin);
      place.moveTop(G.Charts[n].height() - label->height() - G.Margin);
    }
    // The curve ends above the word.
    FCharts[n]->chart()->setMargins(QMargins(2, 2, 2, corner ? 2 : label->height() + G.Margin));
  }
}

void TMain::FitTestColumns()
{
  const int width = lvTests->viewport()->width();
  // Nothing is done until the viewport has a positive width, or when that width has not changed
  // since the last fit.
  if (width <= 0 || width == FTestListWidth)
    return;
  FTestListWidth = width;
  // Number, registration, examiner, customer, date and time share the whole width.
  static constexpr int shares[] = {10, 20, 16, 30, 24};
  // The first four columns take their share rounded down, and the date column gets the rest, so
  // rounding leaves no gap. At 333 pixels, 33 + 66 + 53 + 99 = 251, so the last column gets 82.
  int used = 0;
  for (int c = 0; c < 4; ++c) {
    const int w = width * shares[c] / 100;
    lvTests->setColumnWidth(c, w);
    used += w;
  }
  lvTests->setColumnWidth(4, width - used);
}
