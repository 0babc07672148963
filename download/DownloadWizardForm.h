#pragma once
// The download wizard: from choosing a connection to a downloaded data set. It lists the ports,
// opens the chosen one, runs the meter protocol (test list, test selection, selected download)
// and on Finish hands its data set to the main window's.
#include "Damprtest.h"
#include "MACDongleController.h"
#include "MACDongleMessenger.h"
#include "MACDonglePacketiser.h"
#include "MeterPorts.h"
#include "MeterProtocol.h"
#include "QuentaRFSDCommStream.h"
#include "SerialCommStream.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QCheckBox;
class QComboBox;
class QEventLoop;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QWidget;

// Radio link components, placed unlinked (no layer points at another): the cable methods never
// use them; the radio method links them on the form's serial stream (the dongle's port) when it
// opens the link. Declared bottom layer first, so the top one goes first.
struct TRadioLinkComponents {
  explicit TRadioLinkComponents(QObject* Owner)
      : MACDonglePacketiser(Owner), MACDongleMessenger(Owner), MACDongleController(Owner),
        QuentaRFSDCommStream(Owner)
  {
    MACDonglePacketiser.setObjectName(QStringLiteral("MACDonglePacketiser"));
    MACDongleMessenger.setObjectName(QStringLiteral("MACDongleMessenger"));
    MACDongleController.setObjectName(QStringLiteral("MACDongleController"));
    QuentaRFSDCommStream.setObjectName(QStringLiteral("QuentaRFSDCommStream"));
  }

  // Links the layers from Port up, for the unit with this serial number.
  void Link(TCommStream& Port, quint32 DestSerialNo);

  TMACDonglePacketiser MACDonglePacketiser;
  TMACDongleMessenger MACDongleMessenger;
  TMACDongleController MACDongleController;
  TQuentaRFSDCommStream QuentaRFSDCommStream;
};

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
  TSerialCommStream& SerialCommStream() { return FSerialCommStream; }
  TRadioLinkComponents& RadioLink() { return FRadioLink; }
  TMeterProtocol& Protocol() { return FProtocol; }

protected:
  void showEvent(QShowEvent* Event) override;

private:
  enum TCommMethod { cmSerial = 0, cmUSB = 1, cmBluetooth = 2, cmRadio = 3, cmNone = 64 };

  void CreatePages();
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
  void StartDownload(QWidget* Page);
  void ShowPortPage(int CommMethod) override;
  void ShowFinished();
  QComboBox* PortList(int CommMethod) const;
  bool IsPortPage(QWidget* Page) const;
  // Opens the port of CommMethod (or over the radio, the link to the meter); false after the
  // user was told why not.
  bool OpenPort(int CommMethod, const TPortChoice& Port);
  bool OpenRadioLink();
  TCommStream& ActiveStream();
  void PumpFor(int Milliseconds);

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
  // A unit that stopped acknowledging (or, while the meter sends, went silent for as long as the
  // stream tries a packet) ends the exchange.
  void WatchRadio();

  TDAMPRTEST& FTarget;
  TDAMPRTEST FData;
  TMeterRequests FRequests;
  TMeterProtocol FProtocol;
  TSerialCommStream FSerialCommStream;
  TRadioLinkComponents FRadioLink;
  // Survive from one showing to the next.
  int FLastCommMethod = cmNone;
  bool FPortOpen = false;
  // A meter exchange is under way; its pumps must not start another one.
  bool FExchangeRunning = false;
  // The start-up wait of a USB or Bluetooth port, while it runs.
  QEventLoop* FWaitLoop = nullptr;
  // The radio link is being opened: Cancel and Back also stop its connect.
  bool FRadioConnecting = false;
  // Over the radio: when the meter last sent, and whether its silence already ended the exchange.
  QElapsedTimer FRadioActivity;
  bool FRadioSilent = false;
  // Wakes the protocol's wait in the event loop when the meter stays silent past the limit.
  QTimer FRadioSilenceTimer;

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
  QPushButton* bbCancel = nullptr;
  QPushButton* bbBack = nullptr;
  QPushButton* bbNext = nullptr;
  QPushButton* bbFinish = nullptr;
};
