#include "DownloadWizardForm.h"

#include "ArchiveLocation.h"
#include "DetectedPorts.h"
#include "MeterPorts.h"
#include "Registrysettings.h"
#include "TestDigest.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TDownloadWizard::TDownloadWizard(TDAMPRTEST& Target, QWidget* Parent)
    : QDialog(Parent), FTarget(Target), FSession(FData, *this, this),
      FKeeper([this](const QString& Message) {
        UserDialogs().MessageBox(this, Message, windowTitle(), TMsgIcon::Warning, TMsgButtons::OK);
      })
{
  setWindowTitle(tr("Download Wizard"));
  // A fixed dialog without title-bar buttons: the way out is the Cancel button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  CreatePages();
  FMethods = {
      {TCommMethod::Serial, rbSerialConnection, tsSelectSerialConnection, cbSerialPort},
      {TCommMethod::USB, rbUSBConnection, tsSelectUSBConnection, cbUSBPort},
      {TCommMethod::Bluetooth, rbBTConnection, tsSelectBTConnection, cbBTPort},
      {TCommMethod::Radio, rbRadioConnection, tsSelectRadioConnection, cbRadioPort},
  };
  // The meter's silence counts once it sends; while it is awaited the user decides.
  FSession.SetSilenceRule({DefaultMeterSilenceMs, false});
  FConnectStatusTimer.setInterval(500);
  FPortWatch.setInterval(2000);
  connect(&FPortWatch, &QTimer::timeout, this, &TDownloadWizard::RefreshPorts);
  connect(&FConnectStatusTimer, &QTimer::timeout, this, &TDownloadWizard::UpdateConnectStatus);
}

TDownloadWizard::~TDownloadWizard()
{
  FSession.Close();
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
  FSession.DropPartial();
  FPortEntries = BuildPortList(DetectSerialPorts());
  const TCommMethod stored = ReadCommMethod();
  for (const TMethodRow& row : FMethods) {
    row.Ports->clear();
    row.Ports->addItems(FPortEntries);
    row.Ports->setCurrentIndex(ClampPortIndex(ReadPortIndex(row.Method), row.Ports->count()));
    // The port as it was chosen or typed wins over its old place in the list.
    ShowPortText(*row.Ports, ReadPortText(row.Method));
    if (row.Method == stored)
      row.Button->setChecked(true);
  }
  FPortWatch.start();
  leRadioSerialNo->setText(ReadRadioSerialNo());
  pcWizard->setCurrentWidget(tsSelectCommMethod);
  UpdateButtons();
  // The keyboard starts where the choice is, not on the first method.
  for (const TMethodRow& row : FMethods)
    if (row.Button->isChecked())
      row.Button->setFocus(Qt::OtherFocusReason);
}

void TDownloadWizard::ShowPortText(QComboBox& Ports, const QString& Text)
{
  if (Text.isEmpty())
    return;
  const int at = Ports.findText(Text);
  if (at >= 0)
    Ports.setCurrentIndex(at);
  else if (ParsePortText(Text).Valid)
    Ports.setCurrentText(Text);
}

// A device plugged in or out while the wizard is open shows in its lists; each list keeps what
// it shows.
void TDownloadWizard::RefreshPorts()
{
  if (FExchangeRunning || !isVisible())
    return;
  const QStringList entries = BuildPortList(DetectSerialPorts());
  if (entries == FPortEntries)
    return;
  FPortEntries = entries;
  for (const TMethodRow& row : FMethods) {
    const QString shown = row.Ports->currentText();
    row.Ports->clear();
    row.Ports->addItems(entries);
    ShowPortText(*row.Ports, shown);
  }
}

const TDownloadWizard::TMethodRow& TDownloadWizard::Row(TCommMethod Method) const
{
  for (const TMethodRow& row : FMethods)
    if (row.Method == Method)
      return row;
  return FMethods.front();
}

const TDownloadWizard::TMethodRow* TDownloadWizard::RowOfPage(const QWidget* Page) const
{
  for (const TMethodRow& row : FMethods)
    if (row.Page == Page)
      return &row;
  return nullptr;
}

void TDownloadWizard::UpdateButtons()
{
  QWidget* page = pcWizard->currentWidget();
  const bool finished = page == tsFinished;
  const bool partial = page == tsPartial;
  bool back = false;
  bool next = true;
  if (IsPortPage(page) || page == tsWaitingForConnection)
    back = true;
  // The test list is shown while it still arrives; its download starts once the list is whole.
  if (page == tsWaitingForConnection || page == tsDownloading ||
      (page == tsTestSelection && FExchangeRunning) ||
      (partial && FSession.MissingRows().isEmpty()))
    next = false;
  bbBack->setEnabled(back && !finished);
  bbNext->setVisible(!finished);
  bbNext->setEnabled(next);
  // After a break, Finish keeps what arrived and Next fetches the rest.
  bbFinish->setVisible(finished || partial);
  bbFinish->setEnabled(partial || (finished && !FData.Tests.isEmpty()));
  // With nothing downloaded Finish stays disabled, so Cancel turns into Close as the way out.
  const bool closeOnly = finished && FData.Tests.isEmpty();
  bbCancel->setText(closeOnly ? tr("&Close") : tr("&Cancel"));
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

void TDownloadWizard::ShowPortPage(TCommMethod Method)
{
  pcWizard->setCurrentWidget(Row(Method).Page);
  UpdateButtons();
}

void TDownloadWizard::bbNextClick()
{
  if (!bbNext->isVisible() || !bbNext->isEnabled())
    return;
  QWidget* page = pcWizard->currentWidget();
  if (page == tsSelectCommMethod) {
    for (const TMethodRow& row : FMethods)
      if (row.Button->isChecked())
        return ShowPortPage(row.Method);
    UserDialogs().MessageBox(this, tr("Please select a communication method."), windowTitle(),
                             TMsgIcon::Information, TMsgButtons::OK);
  } else if (page == tsTestSelection && !AnyTestTicked()) {
    // A meter's list with nothing ticked would download nothing at all.
    UserDialogs().MessageBox(this, tr("Tick at least one test to download."), windowTitle(),
                             TMsgIcon::Information, TMsgButtons::OK);
    lvTestSelection->setFocus();
  } else if (IsPortPage(page) || page == tsTestSelection || page == tsPartial) {
    StartDownload(page);
  }
}

bool TDownloadWizard::AnyTestTicked()
{
  if (TestRowCount() == 0 || Protocol().LegacyFirmware())
    return true; // an empty list goes on to say so; older firmware sends everything
  for (int row = 0; row < TestRowCount(); ++row)
    if (IsTestRowTicked(row))
      return true;
  return false;
}

void TDownloadWizard::bbBackClick()
{
  DisableButtons();
  QWidget* page = pcWizard->currentWidget();
  if (IsPortPage(page) || page == tsTestSelection) {
    pcWizard->setCurrentWidget(tsSelectCommMethod);
    UpdateButtons();
  } else if (page == tsWaitingForConnection) {
    FSession.RequestStop(TStopRequest::Back);
  }
}

void TDownloadWizard::bbCancelClick()
{
  DisableButtons();
  QWidget* page = pcWizard->currentWidget();
  if (page == tsWaitingForConnection) {
    FSession.RequestStop(TStopRequest::Cancel);
  } else if (page == tsDownloading) {
    // The first Cancel breaks the download off; a second one closes at once.
    if (!FSession.StopRequested()) {
      FSession.RequestStop(TStopRequest::Cancel);
      return;
    }
    CloseWizard();
  } else if (page == tsTestSelection) {
    FSession.RequestStop(TStopRequest::Cancel);
    CloseWizard();
  } else {
    CloseWizard();
  }
}

void TDownloadWizard::bbFinishClick()
{
  if (!bbFinish->isVisible() || !bbFinish->isEnabled())
    return;
  FTarget = pcWizard->currentWidget() == tsPartial ? FSession.Received() : FData;
  KeepNew(FTarget);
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
  FPortWatch.stop();
  FSession.Close();
  FSession.DropPartial();
  FData.Clear();
  FKept.clear();
}

void TDownloadWizard::CloseWizard()
{
  done(QDialog::Rejected);
}

bool TDownloadWizard::ChooseLine(TSessionLine& Line)
{
  const TMethodRow& row = Row(FLastMethod);
  Line.Method = FLastMethod;
  Line.PortText = row.Ports->currentText();
  Line.Port = ParsePortText(Line.PortText);
  if (!Line.Port.Valid) {
    UserDialogs().MessageBox(this, tr("Please select a valid serial port."), windowTitle(),
                             TMsgIcon::Information, TMsgButtons::OK);
    row.Ports->setFocus();
    return false;
  }
  if (Line.Method != TCommMethod::Radio)
    return true;
  bool ok = false;
  Line.UnitSerialNo = leRadioSerialNo->text().toUInt(&ok, 10);
  if (!ok) {
    UserDialogs().MessageBox(this, tr("Please enter the serial number of the Suspension Meter."),
                             windowTitle(), TMsgIcon::Information, TMsgButtons::OK);
    leRadioSerialNo->setFocus();
  }
  return ok;
}

void TDownloadWizard::ShowWaiting()
{
  if (FLastMethod == TCommMethod::Radio) {
    lWaitingHint->setText(tr("Calling the Suspension Meter with serial number %1 over the radio. "
                             "Check that the meter is turned ON and within range of the dongle, "
                             "and that its serial number is right.")
                              .arg(FSession.Line().UnitSerialNo));
    FConnectStatusTimer.start();
  } else {
    lWaitingHint->setText(
        tr("If you are still stuck on this screen after Step (3), try switching the Suspension "
           "Meter off and on again, and check that you have selected the correct serial port."));
  }
  UpdateConnectStatus();
  pcWizard->setCurrentWidget(tsWaitingForConnection);
  UpdateButtons();
  ProcessMessages();
}

// Over the radio the waiting page counts down the connect attempt.
void TDownloadWizard::UpdateConnectStatus()
{
  const QElapsedTimer& clock = FSession.ConnectClock();
  if (FLastMethod != TCommMethod::Radio || !clock.isValid()) {
    lWaitingStatus->setText(tr("Status: Waiting for connection..."));
    return;
  }
  const qint64 left = (qint64(FSession.Line().Radio.ConnectTimeOut) - clock.elapsed() + 999) / 1000;
  //: %1 is the meter's serial number, %2 the seconds the call may still take.
  lWaitingStatus->setText(tr("Status: Calling meter %1... (%2 s left)")
                              .arg(FSession.Line().UnitSerialNo)
                              .arg(std::max<qint64>(left, 0)));
}

void TDownloadWizard::StartDownload(QWidget* Page)
{
  if (const TMethodRow* row = RowOfPage(Page))
    FLastMethod = row->Method;
  TSessionLine line;
  if (!ChooseLine(line))
    return;
  FSession.SetLine(line);
  FExchangeRunning = true;
  ShowWaiting();
  // From a port page the list comes first, unless the meter is known to send everything.
  bool listOnly = IsPortPage(Page) && !Protocol().LegacyFirmware();
  TSessionOutcome outcome =
      listOnly ? FSession.ListTests() : FSession.DownloadTests(Page == tsPartial);
  if (outcome.Ok() && FSession.SelectionAppeared()) {
    // The meter turned out to offer test selection: its list comes next.
    ShowWaiting();
    listOnly = true;
    outcome = FSession.ListTests();
  }
  FConnectStatusTimer.stop();
  FExchangeRunning = false;
  lPartialStatus->clear();
  if (outcome.Opened) {
    WriteCommMethod(line.Method);
    WritePortText(line.Method, line.PortText);
    WritePortIndex(line.Method, std::max(0, Row(line.Method).Ports->currentIndex()));
    if (line.Method == TCommMethod::Radio)
      WriteRadioSerialNo(leRadioSerialNo->text());
  }
  if (Page == tsPartial && FSession.HasPartial() && KeepPartial(outcome))
    return;
  ShowOutcome(outcome, listOnly);
}

// A second part that could not start leaves the wizard where it was, with the missing tests
// still to fetch: the meter is usually just not back yet.
bool TDownloadWizard::KeepPartial(const TSessionOutcome& Outcome)
{
  if (Outcome.End != TSessionEnd::OpenFailed && Outcome.End != TSessionEnd::Back)
    return false;
  pcWizard->setCurrentWidget(tsPartial);
  UpdateButtons();
  if (Outcome.End == TSessionEnd::Back)
    return true;
  const QString text =
      //: %1 is the port, such as COM1 or /dev/ttyUSB0.
      tr("The meter was not found on %1. Reconnect it, then press Next again.")
          .arg(FSession.Line().PortText);
  lPartialStatus->setText(text);
  ShowError(Outcome.Detail.isEmpty() ? text : text + QStringLiteral("\n(") + Outcome.Detail + ')');
  bbNext->setFocus();
  return true;
}

void TDownloadWizard::ShowError(const QString& Message)
{
  UserDialogs().MessageBox(this, Message, windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
}

void TDownloadWizard::ShowOutcome(const TSessionOutcome& Outcome, bool ListOnly)
{
  const TMethodRow& row = Row(FLastMethod);
  switch (Outcome.End) {
  case TSessionEnd::Done:
    if (ListOnly)
      UpdateButtons();
    else
      ShowFinished();
    return;
  case TSessionEnd::OpenFailed: {
    ShowPortPage(FLastMethod);
    QString message = Outcome.Message;
    // A unit that never answered: say whom the wizard called and what to check.
    if (Outcome.UnitSilent)
      message += tr("\nThe Suspension Meter with serial number %1 did not answer. Check that it is "
                    "turned ON and within range of the dongle, and that its serial number is "
                    "right.")
                     .arg(FSession.Line().UnitSerialNo);
    if (!Outcome.Advice.isEmpty())
      message += "\n" + Outcome.Advice;
    ShowError(message);
    row.Ports->setFocus();
    return;
  }
  case TSessionEnd::ConnectCancel:
    if (isVisible())
      CloseWizard();
    return;
  case TSessionEnd::Back:
    ShowPortPage(FLastMethod);
    return;
  default:
    break;
  }
  if (!ListOnly && !FSession.Received().Tests.isEmpty())
    return ShowBreak(Outcome);
  if (!isVisible())
    return; // invalid data closed the wizard, after its own message
  UpdateButtons();
  if (Outcome.End == TSessionEnd::UnitLost) {
    ShowPortPage(TCommMethod::Radio);
    ShowError(Outcome.Message);
    return;
  }
  pcWizard->setCurrentWidget(tsSelectCommMethod);
  UpdateButtons();
  if (Outcome.End == TSessionEnd::MeterSilent)
    ShowError(MeterSilentSentence(FSession.QuietSeconds()));
}

// The tests that arrived whole go into the archive at once; the wizard offers to keep them or
// to fetch the rest.
void TDownloadWizard::ShowBreak(const TSessionOutcome& Outcome)
{
  const TDAMPRTEST& received = FSession.Received();
  KeepNew(received);
  QString text = PartialDownloadText(int(received.Tests.size()), FSession.Wanted(), Outcome.End);
  //: %1 says how many tests arrived before the download broke off.
  if (!ArchivingEnabled())
    text = tr("%1.").arg(text);
  else if (received.Tests.size() == 1)
    //: %1 says that one test arrived before the download broke off.
    text = tr("%1; it is in the archive.").arg(text);
  else
    //: %1 says how many tests arrived before the download broke off.
    text = tr("%1; they are in the archive.").arg(text);
  if (!isVisible()) {
    // Invalid data closed the wizard; the tests are safe all the same.
    UserDialogs().MessageBox(parentWidget(), text, windowTitle(), TMsgIcon::Information,
                             TMsgButtons::OK);
    return;
  }
  const int missing = int(FSession.MissingRows().size());
  if (missing > 0) {
    QStringList rows;
    for (int row : FSession.MissingRows())
      rows << QString::number(row + 1);
    //: %1 is the list of the missing tests' numbers in the meter's list.
    text += tr("\n\n%n tests are missing (No. %1).", nullptr, missing).arg(rows.join(u", "));
  }
  if (missing > 0 && Protocol().LegacyFirmware())
    text += tr(" The meter's firmware offers no test selection: all its tests are downloaded "
               "again, and those already here are skipped.");
  lPartial->setText(text);
  lPartialStatus->clear();
  pcWizard->setCurrentWidget(tsPartial);
  UpdateButtons();
  if (Outcome.End == TSessionEnd::UnitLost || Outcome.End == TSessionEnd::MeterSilent)
    ShowError(Outcome.End == TSessionEnd::UnitLost ? Outcome.Message
                                                   : MeterSilentSentence(FSession.QuietSeconds()));
}

void TDownloadWizard::KeepNew(const TDAMPRTEST& DataSet)
{
  TDAMPRTEST fresh = DataSet;
  fresh.Tests.clear();
  for (const TTest& test : DataSet.Tests)
    if (const QByteArray key = archivedigest::IdentityKey(DataSet, test); !FKept.contains(key)) {
      FKept.insert(key);
      fresh.Tests.append(test);
    }
  fresh.RecordCount = int(fresh.Tests.size());
  FKeeper.Get().Keep(fresh, QStringLiteral("download"));
}

void TDownloadWizard::WaitForArchive()
{
  if (TAutoArchive* keeper = FKeeper.Started())
    keeper->WaitUntilDone();
}

void TDownloadWizard::ShowFinished()
{
  pcWizard->setCurrentWidget(tsFinished);
  leSerialNo->setText(FData.SerialNumber);
  leNumberOfTests->setText(QLocale().toString(FData.RecordCount));
  lNoData->setVisible(FData.Tests.isEmpty());
  UpdateButtons();
}

void TDownloadWizard::SetLabel(TMeterLabel Label, const QString& Text)
{
  switch (Label) {
  case TMeterLabel::Downloading:
  case TMeterLabel::TestOfCount:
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
}
