#pragma once
// The download wizard: from choosing a connection to a downloaded data set. It lists the ports,
// opens the chosen one, runs the meter protocol (test list, test selection, selected download)
// and on Finish hands its data set to the main window's.
#include "Damprtest.h"
#include "DownloadSession.h"
#include "KeeperHandle.h"
#include "MeterPorts.h"
#include "MeterProtocol.h"

#include <QByteArray>
#include <QDialog>
#include <QSet>
#include <QTimer>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

class TDownloadWizard : public QDialog, private TMeterView {
  Q_OBJECT
public:
  // Target is the main window's data set; only Finish writes it.
  explicit TDownloadWizard(TDAMPRTEST& Target, QWidget* Parent = nullptr);
  ~TDownloadWizard() override;

  // Ends the dialog: the Escape key and the window manager act as the Cancel button.
  void reject() override;
  void done(int Result) override;

  // For tests: the wizard's own data set, the stream and the protocol state.
  const TDAMPRTEST& DataSet() const { return FData; }
  TSerialCommStream& SerialCommStream() { return FSession.SerialStream(); }
  TRadioUnitLink& RadioLink() { return FSession.RadioLink(); }
  TMeterProtocol& Protocol() { return FSession.Protocol(); }
  TDownloadSession& Session() { return FSession; }
  // The application's one keeper of downloads; without it the wizard makes its own.
  void SetArchiveKeeper(TAutoArchive& Keeper) { FKeeper.Use(Keeper); }
  // Sleeps until the tests kept after a break or on Finish are in the archive.
  void WaitForArchive();

protected:
  void showEvent(QShowEvent* Event) override;

private:
  // What each communication method has on the form.
  struct TMethodRow {
    TCommMethod Method;
    QRadioButton* Button;
    QWidget* Page;
    QComboBox* Ports;
  };

  void CreatePages();
  // Object names and what a screen reader says for each control.
  void NameControls();
  QWidget* CreateSelectCommMethod();
  QWidget* CreatePortPage(const QString& Step1, const QString& Step2, QComboBox*& List,
                          const QString& Closing);
  QWidget* CreateRadioPortPage();
  QWidget* CreateWaitingForConnection();
  QWidget* CreateTestSelection();
  QWidget* CreateDownloading();
  QWidget* CreateFinished();

  void FormShow();
  void PreparePorts();
  void UpdateButtons() override;
  void DisableButtons();
  QWidget* CreatePartial();
  void StartDownload(QWidget* Page);
  // The line of the method last chosen, from its page; false after the user was told why not.
  bool ChooseLine(TSessionLine& Line);
  void ShowWaiting();
  bool AnyTestTicked();
  void ShowOutcome(const TSessionOutcome& Outcome, bool ListOnly);
  bool KeepPartial(const TSessionOutcome& Outcome);
  void ShowBreak(const TSessionOutcome& Outcome);
  // Hands the keeper the tests of DataSet it has not had from this showing of the wizard.
  void KeepNew(const TDAMPRTEST& DataSet);
  void ShowError(const QString& Message);
  void ShowPortPage(TCommMethod Method) override;
  void ShowFinished();
  void UpdateConnectStatus();
  void RefreshPorts();
  // Selects Text in Ports, or shows it typed when the list does not hold it.
  static void ShowPortText(QComboBox& Ports, const QString& Text);
  const TMethodRow& Row(TCommMethod Method) const;
  const TMethodRow* RowOfPage(const QWidget* Page) const;
  bool IsPortPage(const QWidget* Page) const { return RowOfPage(Page) != nullptr; }

  void bbNextClick();
  void bbBackClick();
  void bbCancelClick();
  void bbFinishClick();
  void chkSelectAllClick();

  // The protocol's view of the form.
  void SetLabel(TMeterLabel Label, const QString& Text) override;
  void SetProgressRange(int Maximum) override;
  void SetProgressPosition(int Position) override;
  void ShowPage(TMeterPage Page) override;
  void CloseWizard() override;
  void ClearTestList() override;
  void AddTestRow(const QStringList& Columns) override;
  int TestRowCount() const override;
  bool IsTestRowTicked(int Row) const override;
  void ShowTestIdentity(const QString& ExaminerID, const QString& VehicleRegistration) override;
  void ShowInvalidData(const QString& Message) override;
  void ProcessMessages() override;

  TDAMPRTEST& FTarget;
  TDAMPRTEST FData;
  TDownloadSession FSession;
  std::vector<TMethodRow> FMethods;
  // Survives from one showing to the next.
  TCommMethod FLastMethod = TCommMethod::Serial;
  // A meter exchange is under way; its pumps must not start another one.
  bool FExchangeRunning = false;
  // Counts down the radio connect attempt on the waiting page.
  QTimer FConnectStatusTimer;
  // Looks for ports plugged in or out while the wizard is open.
  QTimer FPortWatch;
  QStringList FPortEntries;
  // Tests that arrived whole before a break go into the archive at once, the rest on Finish:
  // each once.
  TKeeperHandle FKeeper;
  QSet<QByteArray> FKept;

  QStackedWidget* pcWizard = nullptr;
  QWidget* tsSelectCommMethod = nullptr;
  QWidget* tsSelectSerialConnection = nullptr;
  QWidget* tsSelectUSBConnection = nullptr;
  QWidget* tsSelectBTConnection = nullptr;
  QWidget* tsSelectRadioConnection = nullptr;
  QWidget* tsWaitingForConnection = nullptr;
  QWidget* tsTestSelection = nullptr;
  QWidget* tsDownloading = nullptr;
  QWidget* tsFinished = nullptr;
  QWidget* tsPartial = nullptr;
  QRadioButton* rbSerialConnection = nullptr;
  QRadioButton* rbUSBConnection = nullptr;
  QRadioButton* rbBTConnection = nullptr;
  QRadioButton* rbRadioConnection = nullptr;
  QComboBox* cbSerialPort = nullptr;
  QComboBox* cbUSBPort = nullptr;
  QComboBox* cbBTPort = nullptr;
  QComboBox* cbRadioPort = nullptr;
  QLineEdit* leRadioSerialNo = nullptr;
  QTableWidget* lvTestSelection = nullptr;
  QCheckBox* chkSelectAll = nullptr;
  QLabel* lDownloadingHeader = nullptr;
  QLineEdit* leExaminerID = nullptr;
  QLineEdit* leVehicleRegoNo = nullptr;
  QLabel* lDownloading = nullptr;
  QProgressBar* pbDownloading = nullptr;
  QLabel* lPercent = nullptr;
  QLineEdit* leSerialNo = nullptr;
  QLineEdit* leNumberOfTests = nullptr;
  QLabel* lNoData = nullptr;
  QLabel* lWaitingStatus = nullptr;
  QLabel* lWaitingHint = nullptr;
  QLabel* lPartial = nullptr;
  QLabel* lPartialStatus = nullptr;
  QPushButton* bbCancel = nullptr;
  QPushButton* bbBack = nullptr;
  QPushButton* bbNext = nullptr;
  QPushButton* bbFinish = nullptr;
};
