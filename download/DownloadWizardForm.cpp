#include "DownloadWizardForm.h"

#include "Accessibility.h"
#include "DetectedPorts.h"
#include "MeterPorts.h"
#include "Registrysettings.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* WrappedLabel(const QString& Text, QWidget* Parent)
{
  auto* label = new QLabel(Text, Parent);
  label->setWordWrap(true);
  return label;
}

QLabel* StyledLabel(const QString& Text, bool Bold, bool Italic, QWidget* Parent)
{
  QLabel* label = WrappedLabel(Text, Parent);
  QFont font = label->font();
  font.setBold(Bold);
  font.setItalic(Italic);
  label->setFont(font);
  return label;
}

QLineEdit* ReadOnlyEdit(QWidget* Parent)
{
  auto* edit = new QLineEdit(Parent);
  edit->setReadOnly(true);
  return edit;
}

// The radio link gives up on a unit that never answers, so the wizard does not wait for ever.
constexpr quint32 RadioConnectTimeOutMs = 30000;

} // namespace

void TRadioLinkComponents::Link(TCommStream& Port, quint32 DestSerialNo)
{
  MACDonglePacketiser.SetCommStream(&Port);
  MACDongleMessenger.SetCommStreamPacketiser(&MACDonglePacketiser);
  MACDongleController.SetMACDongleMessenger(&MACDongleMessenger);
  QuentaRFSDCommStream.SetMACDongleController(&MACDongleController);
  QuentaRFSDCommStream.SetDestSerialNo(DestSerialNo);
  QuentaRFSDCommStream.SetConnectTimeOut(RadioConnectTimeOutMs);
}

TDownloadWizard::TDownloadWizard(TDAMPRTEST& Target, QWidget* Parent)
    : QDialog(Parent), FTarget(Target), FProtocol(FData, FRequests, *this), FSerialCommStream(this),
      FRadioLink(this)
{
  setWindowTitle(QStringLiteral("Download Wizard"));
  // A fixed dialog without title-bar buttons: the way out is the Cancel button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  FSerialCommStream.setObjectName(QStringLiteral("SerialCommStream"));
  CreatePages();
}

TDownloadWizard::~TDownloadWizard()
{
  FRadioLink.QuentaRFSDCommStream.Disconnect();
  FSerialCommStream.Disconnect();
}

void TDownloadWizard::CreatePages()
{
  pcWizard = new QStackedWidget(this);
  tsSelectCommMethod = CreateSelectCommMethod();
  tsSelectSerialConnection = CreatePortPage(
      "Step (1): Please connect the Ardelo Suspension Meter to your computer at RS232 port using "
      "the supplied serial cable.",
      "Step (2): Select the serial &port you have connected the serial cable to:", cbSerialPort,
      "Then click Next to continue.");
  tsSelectUSBConnection = CreatePortPage(
      "Step (2): Please make sure your Suspension Meter is turned ON. Connect the "
      "device to the PC via the supplied USB cable.",
      "Step (3): Specify the COM port used by the USB interface on your computer:", cbUSBPort,
      QString());
  tsSelectBTConnection = CreatePortPage(
      "Step (2): Please make sure the Suspension Meter is turned ON. Pair your PC with the "
      "Suspension Meter via the PC's Bluetooth interface. The bluetooth passkey (PIN) for the "
      "suspension meter is 7351.",
      "Step (3): Specify the COM port used by the Bluetooth interface on your computer:", cbBTPort,
      QString());
  tsSelectRadioConnection = CreateRadioPortPage();
  tsWaitingForConnection = CreateWaitingForConnection();
  tsTestSelection = CreateTestSelection();
  tsDownloading = CreateDownloading();
  tsFinished = CreateFinished();
  for (QWidget* page : {tsSelectCommMethod, tsSelectSerialConnection, tsSelectUSBConnection,
                        tsSelectBTConnection, tsSelectRadioConnection, tsWaitingForConnection,
                        tsTestSelection, tsDownloading, tsFinished})
    pcWizard->addWidget(page);

  bbCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  bbBack = new QPushButton(QStringLiteral("&Back"), this);
  bbNext = new QPushButton(QStringLiteral("&Next"), this);
  bbFinish = new QPushButton(QStringLiteral("&Finish"), this);
  bbNext->setDefault(true);
  bbFinish->hide();
  for (QPushButton* button : {bbCancel, bbBack, bbNext, bbFinish})
    button->setAutoDefault(false);
  connect(bbCancel, &QPushButton::clicked, this, &TDownloadWizard::bbCancelClick);
  connect(bbBack, &QPushButton::clicked, this, &TDownloadWizard::bbBackClick);
  connect(bbNext, &QPushButton::clicked, this, &TDownloadWizard::bbNextClick);
  connect(bbFinish, &QPushButton::clicked, this, &TDownloadWizard::bbFinishClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bbCancel);
  buttons->addStretch(1);
  buttons->addWidget(bbBack);
  // Finish takes Next's place.
  buttons->addWidget(bbNext);
  buttons->addWidget(bbFinish);

  // Components carry their names, so tests and style sheets can find them.
  const std::pair<QObject*, const char*> named[] = {
      {pcWizard, "pcWizard"},
      {tsSelectCommMethod, "tsSelectCommMethod"},
      {tsSelectSerialConnection, "tsSelectSerialConnection"},
      {tsSelectUSBConnection, "tsSelectUSBConnection"},
      {tsSelectBTConnection, "tsSelectBTConnection"},
      {tsSelectRadioConnection, "tsSelectRadioConnection"},
      {tsWaitingForConnection, "tsWaitingForConnection"},
      {tsTestSelection, "tsTestSelection"},
      {tsDownloading, "tsDownloading"},
      {tsFinished, "tsFinished"},
      {rbSerialConnection, "rbSerialConnection"},
      {rbUSBConnection, "rbUSBConnection"},
      {rbBTConnection, "rbBTConnection"},
      {rbRadioConnection, "rbRadioConnection"},
      {cbSerialPort, "cbSerialPort"},
      {cbUSBPort, "cbUSBPort"},
      {cbBTPort, "cbBTPort"},
      {cbRadioPort, "cbRadioPort"},
      {leRadioSerialNo, "leRadioSerialNo"},
      {lvTestSelection, "lvTestSelection"},
      {chkSelectAll, "chkSelectAll"},
      {lDownloadingHeader, "lDownloadingHeader"},
      {leExaminerID, "leExaminerID"},
      {leVehicleRegoNo, "leVehicleRegoNo"},
      {lDownloading, "lDownloading"},
      {pbDownloading, "pbDownloading"},
      {lPercent, "lPercent"},
      {leSerialNo, "leSerialNo"},
      {leNumberOfTests, "leNumberOfTests"},
      {lNoData, "lNoData"},
      {bbCancel, "bbCancel"},
      {bbBack, "bbBack"},
      {bbNext, "bbNext"},
      {bbFinish, "bbFinish"},
  };
  for (const auto& [object, name] : named)
    object->setObjectName(QLatin1String(name));
  // What a screen reader says for each control; the tab order is the order of creation, which
  // is the order of the layout.
  SetAccessibleTexts({
      {rbSerialConnection, "Serial Connection", "Download over a serial cable"},
      {rbUSBConnection, "USB Connection", "Download over a USB cable (meter v3 or above)"},
      {rbBTConnection, "Bluetooth", "Download over Bluetooth (meter v3 or above)"},
      {rbRadioConnection, "Radio link", "Download over the radio link through the USB dongle"},
      {cbSerialPort, "Serial port", "The serial port the cable is connected to"},
      {cbUSBPort, "USB port", "The port of the meter's USB interface"},
      {cbBTPort, "Bluetooth port", "The port of the meter's Bluetooth interface"},
      {cbRadioPort, "Dongle port", "The port of the USB radio dongle"},
      {leRadioSerialNo, "Meter serial number", "Serial number of the meter to reach by radio"},
      {lvTestSelection, "Tests on the meter", "Tick the tests to download"},
      {chkSelectAll, "Select All", "Tick or clear every test"},
      {leExaminerID, "Examiner ID", "Examiner of the test being downloaded"},
      {leVehicleRegoNo, "Vehicle Reg. No.", "Vehicle of the test being downloaded"},
      {pbDownloading, "Download progress", "How much of the selected tests has arrived"},
      {leSerialNo, "Suspension Meter S/N", "Serial number of the meter"},
      {leNumberOfTests, "Number of tests", "How many tests were downloaded"},
      {bbCancel, "Cancel", "Stop and close the wizard without taking any data"},
      {bbBack, "Back", "Go back one step"},
      {bbNext, "Next", "Go on to the next step"},
      {bbFinish, "Finish", "Close the wizard and show the downloaded tests"},
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcWizard, 1);
  layout->addLayout(buttons);
  setFixedSize(560, 400);
}

QWidget* TDownloadWizard::CreateSelectCommMethod()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel("Step (1): Please select communication method:", page));
  const struct {
    QRadioButton*& Button;
    const char* Caption;
    const char* Note;
  } methods[] = {
      {rbSerialConnection, "Serial Connection", "Requires a Serial Cable"},
      {rbUSBConnection, "USB Connection", "Requires a USB Cable                   (v3 or above)"},
      {rbBTConnection, "Bluetooth", "Requires a Bluetooth interface     (v3 or above)"},
      {rbRadioConnection, "Radio link (USB dongle)", "Requires the USB radio dongle"},
  };
  for (const auto& method : methods) {
    auto* row = new QHBoxLayout;
    method.Button = new QRadioButton(QString::fromLatin1(method.Caption), page);
    method.Button->setMinimumWidth(180);
    row->addWidget(method.Button);
    row->addWidget(new QLabel(QString::fromLatin1(method.Note), page), 1);
    layout->addLayout(row);
  }
  layout->addStretch(1);
  return page;
}

QWidget* TDownloadWizard::CreatePortPage(const QString& Step1, const QString& Step2,
                                         QComboBox*& List, const QString& Closing)
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(Step1, page));
  QLabel* prompt = WrappedLabel(Step2, page);
  layout->addWidget(prompt);
  List = new QComboBox(page);
  // Typing a device path (a pseudo-terminal, /dev/rfcomm0) is allowed besides picking an entry.
  List->setEditable(true);
  List->setInsertPolicy(QComboBox::NoInsert);
  List->setMaxVisibleItems(16);
  prompt->setBuddy(List);
  layout->addWidget(List);
  if (!Closing.isEmpty())
    layout->addWidget(WrappedLabel(Closing, page));
  layout->addStretch(1);
  return page;
}

QWidget* TDownloadWizard::CreateRadioPortPage()
{
  QWidget* page = CreatePortPage(
      "Step (2): Please make sure the Suspension Meter is turned ON and within radio range of the "
      "PC. Plug the USB radio dongle into the PC.",
      "Step (3): Specify the COM port used by the USB radio dongle:", cbRadioPort, QString());
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  QLabel* prompt = WrappedLabel("Step (4): Enter the serial number of the Suspension Meter:", page);
  leRadioSerialNo = new QLineEdit(page);
  leRadioSerialNo->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), page));
  prompt->setBuddy(leRadioSerialNo);
  // Before the closing stretch.
  layout->insertWidget(layout->count() - 1, prompt);
  layout->insertWidget(layout->count() - 1, leRadioSerialNo);
  return page;
}

QWidget* TDownloadWizard::CreateWaitingForConnection()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(
      "Step (3): Turn on your Ardelo Suspension Meter and select 'TRANSFER' by pressing '3' from "
      "the keypad. This software will automatically commence download when a connection is "
      "detected.",
      page));
  layout->addWidget(StyledLabel("Status: Waiting for connection...", true, false, page));
  layout->addWidget(
      StyledLabel("If you are still stuck on this screen after Step (3), try switching the "
                  "Suspension Meter off and on again, and check that you have selected the "
                  "correct serial port.",
                  false, true, page));
  layout->addStretch(1);
  return page;
}

QWidget* TDownloadWizard::CreateTestSelection()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(StyledLabel("Select tests to upload:", true, false, page));
  lvTestSelection = new QTableWidget(0, 5, page);
  lvTestSelection->setHorizontalHeaderLabels({"No", "Reg.", "Customer", "Date", "Examiner"});
  const int widths[] = {60, 100, 100, 120, 100};
  for (int c = 0; c < 5; ++c)
    lvTestSelection->setColumnWidth(c, widths[c]);
  lvTestSelection->verticalHeader()->hide();
  lvTestSelection->setShowGrid(true);
  // One line per test: a date and time wider than its column is elided, not wrapped.
  lvTestSelection->setWordWrap(false);
  lvTestSelection->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lvTestSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvTestSelection->setSelectionMode(QAbstractItemView::SingleSelection);
  lvTestSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvTestSelection->setSortingEnabled(false);
  lvTestSelection->horizontalHeader()->setSectionsClickable(false);
  lvTestSelection->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(lvTestSelection, 1);
  chkSelectAll = new QCheckBox(QStringLiteral("Select All"), page);
  connect(chkSelectAll, &QCheckBox::clicked, this, &TDownloadWizard::chkSelectAllClick);
  layout->addWidget(chkSelectAll);
  return page;
}

QWidget* TDownloadWizard::CreateDownloading()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  lDownloadingHeader = StyledLabel("Downloading Test #1:", true, false, page);
  layout->addWidget(lDownloadingHeader);
  auto* form = new QFormLayout;
  leExaminerID = ReadOnlyEdit(page);
  leVehicleRegoNo = ReadOnlyEdit(page);
  form->addRow(QStringLiteral("Examiner ID:"), leExaminerID);
  form->addRow(QStringLiteral("Vehicle Reg. No.:"), leVehicleRegoNo);
  layout->addLayout(form);
  lDownloading = StyledLabel("Downloading (1 of 1) ...", true, false, page);
  layout->addWidget(lDownloading);
  pbDownloading = new QProgressBar(page);
  pbDownloading->setTextVisible(false);
  pbDownloading->setRange(0, 1);
  pbDownloading->setValue(0);
  layout->addWidget(pbDownloading);
  lPercent = StyledLabel("0%", true, false, page);
  layout->addWidget(lPercent);
  layout->addStretch(1);
  return page;
}

QWidget* TDownloadWizard::CreateFinished()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(StyledLabel("Download complete.", true, false, page));
  auto* form = new QFormLayout;
  leSerialNo = ReadOnlyEdit(page);
  leNumberOfTests = ReadOnlyEdit(page);
  form->addRow(QStringLiteral("Suspension Meter S/N:"), leSerialNo);
  form->addRow(QStringLiteral("Number of tests:"), leNumberOfTests);
  layout->addLayout(form);
  lNoData = StyledLabel("There is no data in the Velkor Suspension Meter.", true, true, page);
  layout->addWidget(lNoData);
  layout->addStretch(1);
  return page;
}

void TDownloadWizard::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  if (!Event->spontaneous())
    FormShow();
}

void TDownloadWizard::FormShow()
{
  PreparePorts();
}

void TDownloadWizard::PreparePorts()
{
  FData.Clear();
  const QStringList entries = BuildPortList(DetectSerialPorts());
  for (QComboBox* list : {cbSerialPort, cbUSBPort, cbBTPort, cbRadioPort}) {
    list->clear();
    list->addItems(entries);
  }
  const int method = ReadCommMethod();
  (method == cmUSB         ? rbUSBConnection
   : method == cmBluetooth ? rbBTConnection
   : method == cmRadio     ? rbRadioConnection
                           : rbSerialConnection)
      ->setChecked(true);
  leRadioSerialNo->setText(ReadRadioSerialNo());
  for (int m : {cmSerial, cmUSB, cmBluetooth, cmRadio}) {
    QComboBox* list = PortList(m);
    list->setCurrentIndex(ClampPortIndex(ReadPortIndex(m), list->count()));
  }
  pcWizard->setCurrentWidget(tsSelectCommMethod);
  UpdateButtons();
}

QComboBox* TDownloadWizard::PortList(int CommMethod) const
{
  switch (CommMethod) {
  case cmUSB:
    return cbUSBPort;
  case cmBluetooth:
    return cbBTPort;
  case cmRadio:
    return cbRadioPort;
  default:
    return cbSerialPort;
  }
}

bool TDownloadWizard::IsPortPage(QWidget* Page) const
{
  return Page == tsSelectSerialConnection || Page == tsSelectUSBConnection ||
         Page == tsSelectBTConnection || Page == tsSelectRadioConnection;
}

void TDownloadWizard::UpdateButtons()
{
  QWidget* page = pcWizard->currentWidget();
  const bool finished = page == tsFinished;
  bool back = false;
  bool next = true;
  if (IsPortPage(page) || page == tsWaitingForConnection)
    back = true;
  // The test list is shown while it still arrives; its download starts once the list is whole.
  if (page == tsWaitingForConnection || page == tsDownloading ||
      (page == tsTestSelection && FExchangeRunning))
    next = false;
  bbBack->setEnabled(back && !finished);
  bbNext->setVisible(!finished);
  bbNext->setEnabled(next);
  bbFinish->setVisible(finished);
  bbFinish->setEnabled(finished && !FData.Tests.isEmpty());
  // With nothing downloaded Finish stays disabled, so Cancel turns into Close as the way out.
  const bool closeOnly = finished && FData.Tests.isEmpty();
  bbCancel->setText(closeOnly ? QStringLiteral("&Close") : QStringLiteral("&Cancel"));
  bbCancel->setVisible(!finished || closeOnly);
  bbCancel->setEnabled(true);
  if (finished && !closeOnly)
    bbFinish->setDefault(true);
  else
    bbNext->setDefault(true);
}

void TDownloadWizard::DisableButtons()
{
  for (QPushButton* button : {bbCancel, bbBack, bbNext, bbFinish})
    button->setEnabled(false);
}

void TDownloadWizard::ShowPortPage(int CommMethod)
{
  pcWizard->setCurrentWidget(CommMethod == cmUSB         ? tsSelectUSBConnection
                             : CommMethod == cmBluetooth ? tsSelectBTConnection
                             : CommMethod == cmRadio     ? tsSelectRadioConnection
                                                         : tsSelectSerialConnection);
  UpdateButtons();
}

void TDownloadWizard::bbNextClick()
{
  if (!bbNext->isVisible() || !bbNext->isEnabled())
    return;
  QWidget* page = pcWizard->currentWidget();
  if (page == tsSelectCommMethod) {
    if (rbSerialConnection->isChecked())
      ShowPortPage(cmSerial);
    else if (rbUSBConnection->isChecked())
      ShowPortPage(cmUSB);
    else if (rbBTConnection->isChecked())
      ShowPortPage(cmBluetooth);
    else if (rbRadioConnection->isChecked())
      ShowPortPage(cmRadio);
    else
      UserDialogs().MessageBox(this, QStringLiteral("Please select a communication method."),
                               windowTitle(), TMsgIcon::Information, TMsgButtons::OK);
  } else if (IsPortPage(page) || page == tsTestSelection) {
    StartDownload(page);
  }
}

void TDownloadWizard::bbBackClick()
{
  DisableButtons();
  QWidget* page = pcWizard->currentWidget();
  if (IsPortPage(page) || page == tsTestSelection) {
    pcWizard->setCurrentWidget(tsSelectCommMethod);
    UpdateButtons();
  } else if (page == tsWaitingForConnection) {
    FRequests.BackRequested = true;
    if (FWaitLoop)
      FWaitLoop->quit();
    if (FRadioConnecting)
      FRadioLink.QuentaRFSDCommStream.CancelConnect();
  }
}

void TDownloadWizard::bbCancelClick()
{
  DisableButtons();
  QWidget* page = pcWizard->currentWidget();
  if (page == tsWaitingForConnection) {
    FRequests.CancelConnectRequested = true;
    if (FWaitLoop)
      FWaitLoop->quit();
    if (FRadioConnecting)
      FRadioLink.QuentaRFSDCommStream.CancelConnect();
  } else if (page == tsDownloading) {
    if (!FRequests.AbortRequested) {
      FRequests.AbortRequested = true;
      return;
    }
    CloseWizard();
  } else if (page == tsTestSelection) {
    FRequests.AbortRequested = true;
    CloseWizard();
  } else {
    CloseWizard();
  }
}

void TDownloadWizard::bbFinishClick()
{
  if (!bbFinish->isVisible() || !bbFinish->isEnabled())
    return;
  FTarget = FData;
  done(QDialog::Accepted);
}

void TDownloadWizard::chkSelectAllClick()
{
  const Qt::CheckState state = chkSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
  for (int row = 0; row < lvTestSelection->rowCount(); ++row)
    lvTestSelection->item(row, 0)->setCheckState(state);
}

void TDownloadWizard::reject()
{
  // Escape and the window manager's close act as the Cancel button would, when it is there.
  if (bbCancel->isVisible() && bbCancel->isEnabled())
    bbCancelClick();
}

void TDownloadWizard::done(int Result)
{
  QDialog::done(Result);
  FRadioLink.QuentaRFSDCommStream.Disconnect();
  FSerialCommStream.Disconnect();
  FData.Clear();
}

void TDownloadWizard::CloseWizard()
{
  done(QDialog::Rejected);
}

// Waits while the window stays live, asleep in the event loop; Back and Cancel end it early.
void TDownloadWizard::PumpFor(int Milliseconds)
{
  if (FRequests.CancelConnectRequested || FRequests.BackRequested)
    return;
  QEventLoop loop;
  QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
  FWaitLoop = &loop;
  loop.exec();
  FWaitLoop = nullptr;
}

TCommStream& TDownloadWizard::ActiveStream()
{
  return FLastCommMethod == cmRadio ? static_cast<TCommStream&>(FRadioLink.QuentaRFSDCommStream)
                                    : FSerialCommStream;
}

bool TDownloadWizard::OpenPort(int CommMethod, const TPortChoice& Port)
{
  QComboBox* list = PortList(CommMethod);
  FSerialCommStream.SetPortName(Port.DevicePath);
  if (Port.DevicePath.isEmpty())
    FSerialCommStream.SetComPortNo(Port.ComPortNo);
  FSerialCommStream.SetBaudRate(9600);
  FSerialCommStream.SetFlowControl(CommMethod == cmUSB ? fctHardware : fctNone);
  FSerialCommStream.SetParity(ptNone);
  FSerialCommStream.SetStopBits(sbtOne);
  if (CommMethod == cmRadio) {
    if (!OpenRadioLink())
      return false;
  } else {
    QString advice;
    if (!ConnectPort(FSerialCommStream, &advice).isEmpty()) {
      QString message = OpenFailedMessage(list->currentText());
      if (!advice.isEmpty())
        message += "\n" + advice;
      UserDialogs().MessageBox(this, message, windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
      list->setFocus();
      return false;
    }
  }
  FProtocol.SetStream(&ActiveStream());
  WriteCommMethod(CommMethod);
  WritePortIndex(CommMethod, std::max(0, list->currentIndex()));
  if (CommMethod == cmRadio)
    WriteRadioSerialNo(leRadioSerialNo->text());
  return true;
}

// The dongle on the form's serial stream, then the stream-data link to the meter. The waiting
// page shows meanwhile: Cancel closes the wizard, Back returns to the radio page.
bool TDownloadWizard::OpenRadioLink()
{
  bool ok = false;
  const quint32 serialNo = leRadioSerialNo->text().toUInt(&ok, 10);
  if (!ok) {
    UserDialogs().MessageBox(this,
                             QStringLiteral("Please enter the serial number of the Suspension "
                                            "Meter."),
                             windowTitle(), TMsgIcon::Information, TMsgButtons::OK);
    leRadioSerialNo->setFocus();
    return false;
  }
  FRadioLink.Link(FSerialCommStream, serialNo);
  FRequests.CancelConnectRequested = false;
  FRequests.BackRequested = false;
  pcWizard->setCurrentWidget(tsWaitingForConnection);
  UpdateButtons();
  FRadioConnecting = true;
  QString advice;
  QString failure = ConnectPort(FRadioLink.QuentaRFSDCommStream, &advice);
  if (!advice.isEmpty())
    failure += "\n" + advice;
  FRadioConnecting = false;
  if (failure.isEmpty()) {
    FRadioSilent = false;
    FRadioActivity.start();
    // One past the limit, so the watch the timer wakes finds it passed.
    FRadioSilenceTimer.setSingleShot(true);
    FRadioSilenceTimer.setTimerType(Qt::PreciseTimer);
    FRadioSilenceTimer.start(int(FRadioLink.QuentaRFSDCommStream.PacketGiveUpMs() + 1));
    FRadioLink.QuentaRFSDCommStream.SetOnIncData([this](TCommStream*, int) {
      FRadioActivity.restart();
      FRadioSilenceTimer.start(int(FRadioLink.QuentaRFSDCommStream.PacketGiveUpMs() + 1));
    });
    return true;
  }
  if (FRequests.CancelConnectRequested) {
    CloseWizard();
    return false;
  }
  ShowPortPage(cmRadio);
  if (!FRequests.BackRequested)
    UserDialogs().MessageBox(this, failure, windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
  cbRadioPort->setFocus();
  return false;
}

void TDownloadWizard::StartDownload(QWidget* Page)
{
  bool legacyBefore = FProtocol.LegacyFirmware();
  int method = FLastCommMethod;
  if (Page == tsSelectSerialConnection)
    method = cmSerial;
  else if (Page == tsSelectUSBConnection)
    method = cmUSB;
  else if (Page == tsSelectBTConnection)
    method = cmBluetooth;
  else if (Page == tsSelectRadioConnection)
    method = cmRadio;
  if (IsPortPage(Page))
    FLastCommMethod = method;
  QComboBox* list = PortList(method);
  const QString portText = list->currentText();
  const TPortChoice port = ParsePortText(portText);
  if (!port.Valid) {
    UserDialogs().MessageBox(this, QStringLiteral("Please select a valid serial port."),
                             windowTitle(), TMsgIcon::Information, TMsgButtons::OK);
    list->setFocus();
    return;
  }

  for (;;) {
    if (!FPortOpen) {
      if (!OpenPort(method, port))
        return;
      FPortOpen = true;
    }
    FExchangeRunning = true;

    FRequests.CancelConnectRequested = false;
    FRequests.BackRequested = false;
    pcWizard->setCurrentWidget(tsWaitingForConnection);
    UpdateButtons();
    ProcessMessages();
    if (method == cmUSB || method == cmBluetooth)
      PumpFor(1000);

    if (Page != tsTestSelection && !FProtocol.LegacyFirmware()) {
      // A list cut off by a lost line is no list to choose from.
      if (!FProtocol.DownloadTestList(method) && FProtocol.LineLost())
        pcWizard->setCurrentWidget(tsSelectCommMethod);
      break;
    }
    if (!FProtocol.DownloadSelectedTests(method)) {
      FProtocol.SendAbort();
      pcWizard->setCurrentWidget(tsSelectCommMethod);
      break;
    }
    if (FProtocol.LegacyFirmware() == legacyBefore || FProtocol.LegacyFirmware()) {
      ShowFinished();
      break;
    }
    // The meter turned out to offer test selection: its list comes next, on the open port.
    legacyBefore = false;
  }
  FExchangeRunning = false;
  // A silent meter: the abort command shows whether the unit behind it still answers.
  if (FRadioSilent && !FRadioLink.QuentaRFSDCommStream.PeerStoppedAnswering())
    FProtocol.SendAbort();
  const bool unitLost = method == cmRadio && FRadioLink.QuentaRFSDCommStream.PeerStoppedAnswering();

  if (FPortOpen) {
    FPortOpen = false;
    try {
      ActiveStream().Disconnect();
    } catch (...) {
      // Closing after the flow may fail on a vanished device; nothing is left to do about it.
    }
  }
  UpdateButtons();
  if (unitLost && isVisible()) {
    ShowPortPage(cmRadio);
    UserDialogs().MessageBox(this, QStringLiteral("The unit did not acknowledge the data."),
                             windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
  }
}

void TDownloadWizard::ShowFinished()
{
  pcWizard->setCurrentWidget(tsFinished);
  leSerialNo->setText(FData.SerialNumber);
  leNumberOfTests->setText(QString::number(FData.RecordCount));
  lNoData->setVisible(FData.Tests.isEmpty());
  UpdateButtons();
}

void TDownloadWizard::SetLabel(TMeterLabel Label, const QString& Text)
{
  switch (Label) {
  case TMeterLabel::Downloading:
    lDownloading->setText(Text);
    break;
  case TMeterLabel::DownloadingHeader:
    lDownloadingHeader->setText(Text);
    break;
  case TMeterLabel::Percent:
    lPercent->setText(Text);
    break;
  }
}

void TDownloadWizard::SetProgressRange(int Maximum)
{
  // A zero maximum would turn the bar into a busy indicator.
  pbDownloading->setRange(0, std::max(Maximum, 1));
  pbDownloading->setValue(0);
}

void TDownloadWizard::SetProgressPosition(int Position)
{
  pbDownloading->setValue(Position);
}

void TDownloadWizard::ShowPage(TMeterPage Page)
{
  pcWizard->setCurrentWidget(Page == TMeterPage::TestSelection ? tsTestSelection : tsDownloading);
  UpdateButtons();
}

void TDownloadWizard::ClearTestList()
{
  lvTestSelection->setRowCount(0);
  chkSelectAll->setChecked(false);
}

void TDownloadWizard::AddTestRow(const QStringList& Columns)
{
  const int row = lvTestSelection->rowCount();
  lvTestSelection->insertRow(row);
  for (int c = 0; c < Columns.size() && c < lvTestSelection->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(Columns[c]);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c == 0) {
      flags |= Qt::ItemIsUserCheckable;
      item->setCheckState(Qt::Unchecked);
    }
    item->setFlags(flags);
    lvTestSelection->setItem(row, c, item);
  }
  // The meter's date and time format may be wider than the column was made for.
  const int dateWidth = lvTestSelection->fontMetrics().horizontalAdvance(Columns.value(3)) + 12;
  if (dateWidth > lvTestSelection->columnWidth(3))
    lvTestSelection->setColumnWidth(3, dateWidth);
}

int TDownloadWizard::TestRowCount() const
{
  return lvTestSelection->rowCount();
}

bool TDownloadWizard::IsTestRowTicked(int Row) const
{
  const QTableWidgetItem* item = lvTestSelection->item(Row, 0);
  return item && item->checkState() == Qt::Checked;
}

void TDownloadWizard::ShowTestIdentity(const QString& ExaminerID,
                                       const QString& VehicleRegistration)
{
  leExaminerID->setText(ExaminerID);
  leVehicleRegoNo->setText(VehicleRegistration);
}

void TDownloadWizard::ShowInvalidData(const QString& Message)
{
  UserDialogs().MessageBox(this, Message, windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
}

void TDownloadWizard::ProcessMessages()
{
  QCoreApplication::processEvents();
  if (FPortOpen && FLastCommMethod == cmRadio)
    WatchRadio();
}

void TDownloadWizard::WatchRadio()
{
  const TQuentaRFSDCommStream& stream = FRadioLink.QuentaRFSDCommStream;
  QWidget* page = pcWizard->currentWidget();
  if (stream.PeerStoppedAnswering() && page == tsWaitingForConnection) {
    FRequests.BackRequested = true; // back to the radio page; the handshake closes the link
    return;
  }
  const qint64 limit = FRadioLink.QuentaRFSDCommStream.PacketGiveUpMs();
  if (!FRadioSilent && FExchangeRunning && (page == tsTestSelection || page == tsDownloading) &&
      (stream.PeerStoppedAnswering() || FRadioActivity.elapsed() > limit)) {
    FRadioSilent = true;
    FRequests.AbortRequested = true;
  }
}
