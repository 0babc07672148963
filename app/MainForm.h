#pragma once
// The main window: owns the current data set for the life of the program, shows the meter's
// identity, the test list and the selected test (summary, four wheel charts, ratings, note), and
// is where the user downloads, opens, saves, exports and reports.
#include "Damprtest.h"
#include "KeeperHandle.h"

#include <QWidget>
#include <array>
#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

class THistory;
class TLogoWidget;
class TStartPanel;
class TStatusLine;
struct TMainGeometry;

// The dialogs the main window shows modally; created once at start and never destroyed by it.
struct TMainDialogs {
  QDialog* DownloadWizard = nullptr;
  QDialog* About = nullptr;
  QDialog* Print = nullptr;
  QDialog* HtmlReport = nullptr;
};

class TMain : public QWidget {
  Q_OBJECT
public:
  explicit TMain(QWidget* Parent = nullptr);
  ~TMain() override;

  TDAMPRTEST& DataSet() { return FDataSet; }
  const TDAMPRTEST& DataSet() const { return FDataSet; }
  void SetDialogs(const TMainDialogs& Dialogs);
  // What the status line says last (where a file was written), empty before.
  QString StatusText() const;
  // Opens wheel Index (0 to 3) of the selected test large, as a double-click on its graph does.
  void OpenWheelZoom(int Index);

  // Index into DataSet().Tests of the test selected in the list, or -1 when none.
  int SelectedTest() const;

  // Reads a data file into the current data set and shows it; every failure is reported in a
  // message box and leaves what is shown unchanged. Asks nothing first.
  bool OpenDataFile(const QString& Path);
  // Asks the save question when the data set holds unsaved data, then opens Path.
  void OpenDataFileAfterQuery(const QString& Path);
  // Shows tests taken from the archive as a new, unsaved data set, after the save question;
  // false when the user cancelled it.
  bool ShowArchivedTests(const TDAMPRTEST& DataSet);
  // Returns once the archive has taken (or failed to take) everything handed to it; its warning
  // then waits in the event queue.
  void WaitForArchive();
  // The archive's warning (it cannot be written), over this window.
  void ShowArchiveWarning(const QString& Message);
  // The application's one keeper of downloads and opened files; without it the window makes
  // its own.
  void SetArchiveKeeper(TAutoArchive& Keeper) { FKeeper.Use(Keeper); }

protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void CreateButtons();
  void CreateDeviceInfo();
  void CreateSummary();
  void CreateCharts();
  void CreateTests();
  void CreateShortcuts();
  void CreateStartAndStatus();
  void RestoreWindowGeometry();
  void DescribeControls();
  // The accessible descriptions of wheel Index's rating box and graph for Test, or for no test.
  void DescribeWheel(int Index, const TTest* Test);

  void bbDownloadClick();
  void bbOpenClick();
  // The Open button's menu: the recent data files that are still there.
  void FillRecentMenu();
  void bbSaveAsClick();
  void bbExportClick();
  void bbHtmlReportClick();
  void bbPrintClick();
  void bbAboutClick();
  void bbHistoryClick();
  // Puts the current data set's tests into the archive; a failure only warns.
  void KeepInArchive(const QString& Source);
  void lvTestsSelectItem();

  void ShowDataSet();
  void ShowSelectedTest();
  void ClearTestDisplay();
  void FillWheelChart(TTest& Test, int Index, QChart& Chart);
  void SetRatingBox(const TTest& Test, int Index, QLineEdit* Box);
  void SetTitleFromFile(const QString& Path);
  bool QuerySave();
  // True when the user may go on: no unsaved data, or the save question allowed it.
  bool SaveCheck();
  bool UnsavedData() const { return FDataSet.HasData && !FDataSet.Saved; }
  void Layout();
  // The rating words shrink with small graphs, and the curve keeps clear of them.
  void FitResultLabels(TMainGeometry& G);
  void FitTestColumns();
  void ShowWriteFailure(const QString& Path);
  // The "Save As" dialog, started with an empty file name; true with Path when confirmed.
  bool RunSaveDialog(QString& Path);

  TDAMPRTEST FDataSet;
  TMainDialogs FDialogs;
  bool FRedisplayPending = false;
  TKeeperHandle FKeeper;
  THistory* FHistory = nullptr;

  QPushButton* bbDownload;
  QPushButton* bbOpen;
  QPushButton* bbSaveAs;
  QPushButton* bbExport;
  QPushButton* bbHtmlReport;
  QPushButton* bbPrint;
  QPushButton* bbAbout;
  QMenu* FRecentMenu;
  QPushButton* bbHistory;
  TLogoWidget* iVelkorLogo;

  QGroupBox* groupDeviceInfo;
  QLineEdit* leFirmware;
  QLineEdit* leSerialNo;
  QLineEdit* leCalDate;

  QGroupBox* groupSummary;
  QLineEdit* leCustomerName;
  QLineEdit* leVehicleRegistration;
  QLineEdit* leExaminerID;
  QLineEdit* leTestDateTime;
  QLineEdit* leDownloadDate;
  std::array<QLineEdit*, 4> FRatingBoxes; // leRatingWheel1 to leRatingWheel4
  std::array<QChartView*, 4> FCharts{};   // chartWheel1 to chartWheel4
  std::array<QLabel*, 4> FResultLabels;   // leResultWheel1 to leResultWheel4
  QLabel* stNote;
  TStartPanel* FStartPanel;
  TStatusLine* FStatusLine;
  int FTestListWidth = 0;

  QGroupBox* groupTests;
  QTreeWidget* lvTests;
  QComboBox* leTestChoice;
};
