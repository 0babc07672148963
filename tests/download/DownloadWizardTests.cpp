// The download wizard on the offscreen platform, driven through its buttons against the
// simulated meter; every message box goes through a recording fake.
#include "AccessibleTree.h"
#include "ArchiveSpool.h"
#include "AutoArchive.h"
#include "DownloadWizardForm.h"
#include "FakeUserDialogs.h"
#include "MeterTestSupport.h"
#include "Pump.h"
#include "Screenshot.h"
#include "ShowException.h"
#include "TempDir.h"
#include "TestArchive.h"
#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Each test gets a wizard bound to Target, a fake for every message box and a settings folder of
// its own. The tests find widgets by their object names through Get, so those names are the link
// between these tests and the form. Click presses a button synchronously, so a Next that starts a
// meter exchange returns only when that exchange has ended.
class DownloadWizard : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Everything the wizard stores through QSettings lands in this test's temporary folder, so
    // port and method choices from one test do not reach the next one or the user's real settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.Path());
    // A marker value. Tests check that it is still present to show that Cancel, an error or a
    // break left the main window's data alone.
    Target.ProductName = "shown before";
    // Tests kept after a break go into an archive of the test's own.
    qputenv("DAMPOLOG_ARCHIVE", ("sqlite:" + Settings.Path("archive.sqlite")).toLocal8Bit());
  }
  void TearDown() override
  {
    // Both variables belong to the whole process, so they are cleared after every test. ShowWith
    // sets the port list again for each showing.
    qunsetenv("DAMPOLOG_ARCHIVE");
    qunsetenv("DAMPOLOG_EXTRA_PORTS");
  }

  // findChild searches the whole widget tree below the wizard. It returns null for a name the form
  // does not have.
  template <typename T> T* Get(const char* Name) { return Wizard.findChild<T*>(Name); }
  // Pages are told apart by the object name of the stacked widget's current page, and that name is
  // what the page assertions compare.
  QString Page() { return Get<QStackedWidget>("pcWizard")->currentWidget()->objectName(); }
  void Click(const char* Button) { Get<QPushButton>(Button)->click(); }
  // Clicks Button once the running exchange has pumped the UI for a while.
  void ClickLater(const char* Button, int Ms)
  {
    // The single-shot timer has the wizard as its context, so it fires inside the event loop that
    // a blocking exchange pumps. This is the only way a test can act while Next is still running.
    // Button must outlive the timer, which string literals do.
    QTimer::singleShot(Ms, &Wizard, [this, Button] { Click(Button); });
  }
  void ShowWith(const QString& DevicePath)
  {
    // The wizard lists the paths in this variable among its detected ports, one entry per
    // colon-separated path.
    qputenv("DAMPOLOG_EXTRA_PORTS", DevicePath.toLocal8Bit());
    Wizard.show();
  }
  // From the method page to the test list of the first detected port.
  void ListTests()
  {
    // Serial is ticked explicitly, because a stored CommMethod would otherwise decide which port
    // page Next leads to.
    Get<QRadioButton>("rbSerialConnection")->setChecked(true);
    Click("bbNext");
    ASSERT_EQ(Page(), "tsSelectSerialConnection");
    // Index 0 is the " - DETECTED PORTS - " heading, so index 1 is the first path from
    // DAMPOLOG_EXTRA_PORTS.
    Get<QComboBox>("cbSerialPort")->setCurrentIndex(1);
    Click("bbNext");
    // If the list never arrives, the texts of the message boxes shown are printed; they usually
    // say why.
    ASSERT_EQ(Page(), "tsTestSelection") << Dialogs.Texts().join("|").toStdString();
  }
  // Lists the tests of Meter, ticks them all and downloads them, with a meter-silence limit of
  // SilenceMs.
  void SelectAllAndDownload(const TSimulatedMeter& Meter, qint64 SilenceMs)
  {
    ShowWith(Meter.DevicePath());
    // The rule is set on the session before the list is read, so it covers both the list and the
    // download. The tests pass 1000 ms, and a stalled meter is then reported as silent for 1 s.
    Wizard.Session().SetSilenceRule({SilenceMs, false});
    ListTests();
    // Select all ticks every row. The Next that follows starts the download of all of them and
    // returns only when it ends.
    Get<QCheckBox>("chkSelectAll")->click();
    Click("bbNext");
  }
  void Tick(int Row)
  {
    // Column 0 holds each test row's tick box.
    Get<QTableWidget>("lvTestSelection")->item(Row, 0)->setCheckState(Qt::Checked);
  }
  // The navigation buttons' state, compared as a whole through the defaulted ==. Brace lists in
  // the tests follow the field order: Cancel visible, Cancel enabled, Back enabled, Next visible,
  // Next enabled, Finish visible, Finish enabled.
  struct TButtons {
    bool CancelVisible, CancelEnabled, BackEnabled, NextVisible, NextEnabled, FinishVisible,
        FinishEnabled;
    bool operator==(const TButtons&) const = default;
  };
  // isVisible is true only while the wizard itself is shown, so these values mean something only
  // between show and close.
  TButtons Buttons()
  {
    auto* cancel = Get<QPushButton>("bbCancel");
    auto* next = Get<QPushButton>("bbNext");
    auto* finish = Get<QPushButton>("bbFinish");
    return {cancel->isVisible(), cancel->isEnabled(), Get<QPushButton>("bbBack")->isEnabled(),
            next->isVisible(),   next->isEnabled(),   finish->isVisible(),
            finish->isEnabled()};
  }

  // This folder holds both the settings file and the archive that DAMPOLOG_ARCHIVE names.
  TTempDir Settings;
  TFakeUserDialogs Dialogs;
  // Stands for the main window's data set. The wizard copies tests into it only on Finish.
  TDAMPRTEST Target;
  // Declared after Target, so Target is built before the wizard's constructor takes it and is
  // destroyed after the wizard.
  TDownloadWizard Wizard{Target};
};

// A terminal nobody answers on.
class TSilentPort {
public:
  // Opens a pseudo-terminal master, then grants and unlocks it so that the slave side can be
  // opened like a serial port. Nothing ever reads or writes the master, so an exchange on the
  // slave waits until Back or Cancel.
  TSilentPort() : FMaster(posix_openpt(O_RDWR | O_NOCTTY))
  {
    grantpt(FMaster);
    unlockpt(FMaster);
  }
  // The master descriptor lives exactly as long as this object, so Path is usable only while the
  // object is in scope.
  ~TSilentPort() { close(FMaster); }
  // ptsname gives the slave device path, which is what the wizard opens.
  QString Path() const { return QString::fromLocal8Bit(ptsname(FMaster)); }

private:
  // The descriptor returned by posix_openpt.
  int FMaster;
};

} // namespace

// The whole path without faults: three generated tests, two of them ticked, then Finish.
TEST_F(DownloadWizard, FullDownloadToFinishHandsTheTestsToTheMainWindow)
{
  TSimulatedMeter meter({"--generate", "3"});
  ShowWith(meter.DevicePath());
  EXPECT_EQ(Wizard.windowTitle(), "Download Wizard");
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  ListTests();
  auto* list = Get<QTableWidget>("lvTestSelection");
  ASSERT_EQ(list->rowCount(), 3);
  EXPECT_EQ(list->horizontalHeaderItem(1)->text(), "Reg.");
  EXPECT_EQ(list->item(2, 1)->text(), "ABC-003");
  EXPECT_EQ(list->item(2, 2)->text(), "Customer 3");
  EXPECT_EQ(list->item(2, 4)->text(), "EX03");
  // On the test list Back is disabled and Finish is hidden. Next is enabled because the whole list
  // has arrived.
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, false, false}));
  // The port is closed while the user ticks.
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());

  Tick(0);
  Tick(2);
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished") << Dialogs.Texts().join("|").toStdString();
  EXPECT_EQ(Get<QLineEdit>("leSerialNo")->text(), "SIM-0042");
  EXPECT_EQ(Get<QLineEdit>("leNumberOfTests")->text(), "2");
  EXPECT_FALSE(Get<QLabel>("lNoData")->isVisible());
  EXPECT_EQ(Get<QLabel>("lPercent")->text(), "100%");
  // On the finished page Cancel is hidden, and Next is hidden in favour of Finish.
  EXPECT_EQ(Buttons(), (TButtons{false, true, false, false, true, true, true}));
  // The download stays inside the wizard until Finish, so Target still holds its earlier value
  // here.
  EXPECT_EQ(Target.ProductName, "shown before");

  Click("bbFinish");
  EXPECT_EQ(Wizard.result(), QDialog::Accepted);
  EXPECT_FALSE(Wizard.isVisible());
  ASSERT_EQ(Target.RecordCount, 2);
  // Rows 0 and 2 were ticked, so the second test handed over is number 3.
  EXPECT_EQ(Target.Tests[1].TestNumber, 3u);
  EXPECT_TRUE(Target.HasData);
  // The handed-over data counts as not yet saved.
  EXPECT_FALSE(Target.Saved);
  // The wizard's own data set is cleared when it closes.
  EXPECT_TRUE(Wizard.DataSet().Tests.isEmpty());
  EXPECT_TRUE(Dialogs.Texts().isEmpty());
  // The chosen list index, 1, is stored once the exchange on that port has succeeded.
  EXPECT_EQ(QSettings("Velkor", "Ardelo Suspension Meter").value("SerialPort").toInt(), 1);
}

TEST_F(DownloadWizard, PortListsAndStoredChoicesOnShow)
{
  {
    QSettings store("Velkor", "Ardelo Suspension Meter");
    // These stored values are read on show. A CommMethod of 2 ticks the Bluetooth button, as the
    // check below shows.
    store.setValue("CommMethod", 2);
    store.setValue("SerialPort", 99);
    store.setValue("BluetoothPort", 3);
  }
  // Two colon-separated paths become two list entries after the heading.
  ShowWith("/tmp/first:/tmp/second");
  auto* serial = Get<QComboBox>("cbSerialPort");
  EXPECT_EQ(serial->itemText(0), " - DETECTED PORTS - ");
  EXPECT_EQ(serial->itemText(1), "/tmp/first");
  EXPECT_EQ(serial->itemText(2), "/tmp/second");
  // The stored serial index 99 is expected to show as COM40. The USB list, with nothing stored for
  // it, stays on its first entry.
  EXPECT_EQ(serial->currentText(), "COM40");
  EXPECT_EQ(Get<QComboBox>("cbBTPort")->currentIndex(), 3);
  EXPECT_EQ(Get<QComboBox>("cbUSBPort")->currentIndex(), 0);
  EXPECT_TRUE(Get<QRadioButton>("rbBTConnection")->isChecked());
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, false, false}));
}

TEST_F(DownloadWizard, UnusablePortTextsAreRefusedOnThePortPage)
{
  TTempDir dir;
  ShowWith(dir.Path("missing-port"));
  // Three refusals in turn follow: the heading entry, the bare text COM, and a path that does not
  // exist.
  Click("bbNext");
  auto* list = Get<QComboBox>("cbSerialPort");
  list->setCurrentIndex(0);
  Click("bbNext");
  list->setCurrentText("COM");
  Click("bbNext");
  list->setCurrentIndex(1);
  Click("bbNext");
  // Each refusal shows exactly one message box and leaves the wizard on the port page.
  ASSERT_EQ(Dialogs.Texts().size(), 3);
  EXPECT_EQ(Dialogs.Texts()[0], "Please select a valid serial port.");
  EXPECT_EQ(Dialogs.Texts()[1], "Please select a valid serial port.");
  EXPECT_EQ(Dialogs.Texts()[2],
            "Failed to open serial port \"" + dir.Path("missing-port") +
                "\". The specified serial port is either invalid, or it is already in use by "
                "another application.");
  // Only the failed open is an error box, captioned with the wizard's title.
  EXPECT_EQ(Dialogs.Shown[2].Icon, TMsgIcon::Error);
  EXPECT_EQ(Dialogs.Shown[2].Caption, "Download Wizard");
  EXPECT_EQ(Page(), "tsSelectSerialConnection");
  // Nothing was opened, so nothing was stored.
  EXPECT_FALSE(QSettings("Velkor", "Ardelo Suspension Meter").contains("CommMethod"));
}

TEST_F(DownloadWizard, BackAndCancelOnTheChoicePages)
{
  // A plain show with no meter, for navigation only.
  Wizard.show();
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, false, false}));
  Get<QRadioButton>("rbUSBConnection")->setChecked(true);
  Click("bbNext");
  EXPECT_EQ(Page(), "tsSelectUSBConnection");
  // On a port page Back becomes enabled, and Cancel and Next stay as they were.
  EXPECT_EQ(Buttons(), (TButtons{true, true, true, true, true, false, false}));
  Click("bbBack");
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  Get<QRadioButton>("rbBTConnection")->setChecked(true);
  Click("bbNext");
  EXPECT_EQ(Page(), "tsSelectBTConnection");
  // Cancel from any page rejects the dialog.
  Click("bbCancel");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_EQ(Wizard.result(), QDialog::Rejected);

  // A new showing starts on the method page, whichever page the wizard was closed on.
  Wizard.show();
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  Click("bbCancel");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_EQ(Target.ProductName, "shown before");
}

TEST_F(DownloadWizard, BackAndCancelWhileWaitingForTheMeter)
{
  // The silent terminal never answers, so Next blocks in the first exchange. Each timer below
  // fires 200 ms into that wait.
  TSilentPort port;
  ShowWith(port.Path());
  Click("bbNext");
  Get<QComboBox>("cbSerialPort")->setCurrentIndex(1);
  ClickLater("bbBack", 200);
  Click("bbNext");
  // Back during the wait returns to the port page and leaves the wizard open with the port closed.
  EXPECT_EQ(Page(), "tsSelectSerialConnection");
  EXPECT_TRUE(Wizard.isVisible());
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());

  // Cancel during the same wait closes the wizard and shows no message box.
  ClickLater("bbCancel", 200);
  Click("bbNext");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());
  EXPECT_TRUE(Dialogs.Texts().isEmpty());
}

TEST_F(DownloadWizard, SelectAllAndCancelOnTheTestList)
{
  TSimulatedMeter meter({"--generate", "2"});
  ShowWith(meter.DevicePath());
  ListTests();
  auto* selectAll = Get<QCheckBox>("chkSelectAll");
  // The Select all box toggles every row's tick: the first click ticks, the second unticks.
  selectAll->click();
  EXPECT_EQ(Get<QTableWidget>("lvTestSelection")->item(1, 0)->checkState(), Qt::Checked);
  selectAll->click();
  EXPECT_EQ(Get<QTableWidget>("lvTestSelection")->item(1, 0)->checkState(), Qt::Unchecked);
  // The third click leaves everything ticked, so the check below shows that the reset on show
  // clears the ticks.
  selectAll->click();
  // The list was read from a port that is closed again: there is no way back to it.
  EXPECT_FALSE(Get<QPushButton>("bbBack")->isEnabled());
  Click("bbCancel");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_EQ(Target.ProductName, "shown before");

  // A new showing starts from scratch with nothing ticked.
  Wizard.show();
  ListTests();
  // The same checkbox pointer is still valid, so the widgets survive hiding; only their state is
  // reset.
  EXPECT_FALSE(selectAll->isChecked());
  EXPECT_EQ(Get<QTableWidget>("lvTestSelection")->item(0, 0)->checkState(), Qt::Unchecked);
}

TEST_F(DownloadWizard, CancelDuringTheDownloadReturnsToTheMethodPage)
{
  // The meter is throttled so that the download is still running when the timer fires at 400 ms.
  TSimulatedMeter meter({"--generate", "3", "--bytes-per-second", "20000"});
  ShowWith(meter.DevicePath());
  ListTests();
  Get<QCheckBox>("chkSelectAll")->click();
  QTimer::singleShot(400, &Wizard, [this] {
    EXPECT_EQ(Page(), "tsDownloading");
    // During the download Back is disabled and Next is visible but disabled, so Cancel is the only
    // way out.
    EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, false, false, false}));
    Click("bbCancel");
  });
  Click("bbNext");
  // A cancelled download leads back to the method page, not to a partial page, because nothing
  // whole had arrived.
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  EXPECT_TRUE(Wizard.isVisible());
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());
  EXPECT_EQ(Target.ProductName, "shown before");
  EXPECT_TRUE(Dialogs.Texts().isEmpty());
  // The meter was told to stop: a new list on the same meter works.
  ListTests();
  // A second list read from the same meter shows that the meter left the cancelled download.
  EXPECT_EQ(Get<QTableWidget>("lvTestSelection")->rowCount(), 3);
}

TEST_F(DownloadWizard, LostLineIsShownOnceAndLeavesTheMainWindowsData)
{
  QStringList shown;
  // Exceptions reach this hook instead of a message box. The lambda collects their texts so the
  // test can count the reports.
  SetApplicationShowException([&](const Exception& E) { shown << E.Message(); });
  for (const char* where : {"list", "download"}) {
    SCOPED_TRACE(where);
    shown.clear();
    // The simulated meter hangs up 100 ms into the exchange named by where.
    TSimulatedMeter meter({"--generate", "3", "--hangup-in", where, "--hangup-after", "100"});
    ShowWith(meter.DevicePath());
    ClickLater("bbCancel", 20000); // only a safety net: the loss ends the exchange by itself
    Get<QRadioButton>("rbSerialConnection")->setChecked(true);
    Click("bbNext");
    Get<QComboBox>("cbSerialPort")->setCurrentIndex(1);
    Click("bbNext");
    // In the download case the list must succeed first. Then every test is ticked and the download
    // is started.
    if (QLatin1String(where) == QLatin1String("download")) {
      ASSERT_EQ(Page(), "tsTestSelection");
      Get<QCheckBox>("chkSelectAll")->click();
      Click("bbNext");
    }
    // A list cut short is no list to choose from; a download cut short goes back to the start.
    EXPECT_EQ(Page(), "tsSelectCommMethod");
    EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());
    // The loss is reported exactly once, through the exception hook and not in a message box.
    EXPECT_EQ(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.value(0).contains("was lost"));
    EXPECT_TRUE(Dialogs.Texts().isEmpty());
    EXPECT_EQ(Target.ProductName, "shown before");
    // Hiding the wizard makes the next iteration's ShowWith start a fresh showing.
    Wizard.hide();
  }
  SetApplicationShowException(nullptr);
}

TEST_F(DownloadWizard, NextWaitsUntilTheWholeTestListHasArrived)
{
  // Rows show up while the list still arrives; the user may tick them but not start the
  // download in the middle of the reply.
  TSimulatedMeter meter({"--generate", "12", "--bytes-per-second", "1500"});
  ShowWith(meter.DevicePath());
  auto* list = Get<QTableWidget>("lvTestSelection");
  // This stays -1 unless the poll saw at least two rows while ListTests was still blocked in the
  // exchange.
  int rowsWhenClicked = -1;
  QTimer poll;
  // The poll runs inside the event loop that the list exchange pumps, so it acts while the reply
  // is still arriving.
  QObject::connect(&poll, &QTimer::timeout, &Wizard, [&] {
    if (list->rowCount() < 2)
      return;
    poll.stop();
    rowsWhenClicked = list->rowCount();
    EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, false, false, false}));
    Tick(0);
    // click() on a disabled button does nothing, so the wizard must stay on the test list.
    Click("bbNext");
    EXPECT_EQ(Page(), "tsTestSelection");
  });
  poll.start(10);
  ListTests();
  // A count of at least two but fewer than 12 shows that the click came in the middle of the
  // reply.
  EXPECT_GE(rowsWhenClicked, 2);
  EXPECT_LT(rowsWhenClicked, 12);
  ASSERT_EQ(list->rowCount(), 12);
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, false, false}));
  // A tick given while the list was still arriving survives the rows that came after it.
  EXPECT_EQ(list->item(0, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(list->item(11, 1)->text(), "ABC-012");
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());
  EXPECT_TRUE(Dialogs.Texts().isEmpty());
}

TEST_F(DownloadWizard, InvalidDataClosesTheWizardAndLeavesTheMainWindowsData)
{
  // The bad value the meter sends comes back at the end of the error message, together with the
  // data received.
  TSimulatedMeter meter({"--generate", "2", "--bad-value", "0x403"});
  ShowWith(meter.DevicePath());
  ListTests();
  Tick(0);
  Click("bbNext");
  // Invalid data closes the wizard instead of going back to a page.
  EXPECT_FALSE(Wizard.isVisible());
  ASSERT_EQ(Dialogs.Texts().size(), 1);
  EXPECT_TRUE(Dialogs.Texts()[0].endsWith("Error Code: 0x403\r\nData Received: abc"));
  EXPECT_EQ(Dialogs.Shown[0].Icon, TMsgIcon::Error);
  EXPECT_EQ(Target.ProductName, "shown before");
  EXPECT_FALSE(Wizard.SerialCommStream().IsConnected());
}

TEST_F(DownloadWizard, NothingDownloadedOffersCloseInsteadOfFinish)
{
  // A meter with no tests at all.
  TSimulatedMeter meter({"--generate", "0"});
  ShowWith(meter.DevicePath());
  ListTests();
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished");
  EXPECT_TRUE(Get<QLabel>("lNoData")->isVisible());
  // Finish is visible but disabled, and Cancel stays visible and enabled under a new label.
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, false, true, true, false}));
  // The ampersand marks the keyboard mnemonic of the Close label.
  EXPECT_EQ(Get<QPushButton>("bbCancel")->text(), "&Close");
  Click("bbCancel");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_EQ(Target.ProductName, "shown before");
}

TEST_F(DownloadWizard, OlderMeterIsDownloadedWholeAndRememberedForTheNextShowing)
{
  // The meter runs firmware 2, older firmware that sends every test, so ticking one test still
  // yields both.
  TSimulatedMeter meter({"--generate", "2", "--firmware", "2", "--suffix", "50"});
  ShowWith(meter.DevicePath());
  ListTests();
  Tick(1);
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished");
  EXPECT_EQ(Get<QLineEdit>("leNumberOfTests")->text(), "2");
  EXPECT_TRUE(Wizard.Protocol().LegacyFirmware());
  Click("bbFinish");
  EXPECT_EQ(Target.RecordCount, 2);

  // Next time the port page leads straight to the download.
  Target.Clear();
  Wizard.show();
  // The stored method and the meter remembered as legacy take the second showing from the port
  // page to the finished page with no test list in between.
  Click("bbNext");
  Get<QComboBox>("cbSerialPort")->setCurrentIndex(1);
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished");
  Click("bbFinish");
  EXPECT_EQ(Target.RecordCount, 2);
}

TEST_F(DownloadWizard, EscapeActsAsCancel)
{
  TSimulatedMeter meter({"--generate", "1"});
  ShowWith(meter.DevicePath());
  ListTests();
  Tick(0);
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished");
  // Cancel is hidden on the finished page: Escape does nothing there.
  Wizard.reject();
  EXPECT_TRUE(Wizard.isVisible());
  Wizard.hide();
  Wizard.show();
  // After hide and show the wizard is back on the method page, where reject closes it.
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  Wizard.reject();
  EXPECT_FALSE(Wizard.isVisible());
  // Finish was never pressed, so no test reached Target.
  EXPECT_TRUE(Target.Tests.isEmpty());
}

TEST_F(DownloadWizard, CarriesOneUnlinkedRadioComponentOfEachLayer)
{
  // The radio components exist as named children but are linked neither to each other nor to a
  // stream.
  auto* packetiser = Wizard.findChild<TMACDonglePacketiser*>("MACDonglePacketiser");
  auto* messenger = Wizard.findChild<TMACDongleMessenger*>("MACDongleMessenger");
  auto* controller = Wizard.findChild<TMACDongleController*>("MACDongleController");
  ASSERT_TRUE(packetiser && messenger && controller);
  EXPECT_EQ(packetiser->GetCommStream(), nullptr);
  EXPECT_EQ(messenger->GetCommStreamPacketiser(), nullptr);
  EXPECT_EQ(controller->GetMACDongleMessenger(), nullptr);
  // The controller's settings as the wizard builds it, checked without any dongle attached.
  EXPECT_EQ(controller->TimeOut(), 500u);
  EXPECT_EQ(controller->PANID(), 0xE4AA);
  EXPECT_EQ(controller->Channel(), 12);
  EXPECT_EQ(controller->MyMACAddress(), 0u);
}

TEST_F(DownloadWizard, EveryControlOnEveryPageHasANameAndADescription)
{
  ShowWith(QString());
  auto* pages = Get<QStackedWidget>("pcWizard");
  // Each page in turn is made current, and its controls are checked for an accessible name and
  // description. A failure prints the offending controls with the page name.
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    EXPECT_EQ(UnnamedControls(&Wizard).join('\n').toStdString(), "") << Page().toStdString();
  }
  Wizard.reject();
}

TEST_F(DownloadWizard, NextWithNoTestTickedAsksForOne)
{
  TSimulatedMeter meter({"--generate", "3"});
  ShowWith(meter.DevicePath());
  ListTests();
  Click("bbNext");
  EXPECT_EQ(Page(), "tsTestSelection");
  // With nothing ticked, Next shows one message and stays on the test list with the buttons
  // unchanged.
  EXPECT_EQ(Dialogs.Texts(), QStringList{"Tick at least one test to download."});
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, false, false}));
}

TEST_F(DownloadWizard, ABreakOffersTheTestsThatArrivedOrTheRest)
{
  // Every selected download stalls half-way through its third test.
  for (const bool fetchRest : {false, true}) {
    SCOPED_TRACE(fetchRest ? "fetch the rest" : "keep what arrived");
    Dialogs.Shown.clear();
    Target.Clear();
    TSimulatedMeter meter({"--generate", "5", "--break-in-test", "3", "--break-kind", "stall"});
    // With a 1000 ms silence limit the stall ends the exchange after about a second, which the
    // message below reports as 1 s.
    SelectAllAndDownload(meter, 1000);
    ASSERT_EQ(Page(), "tsPartial");
    EXPECT_EQ(Dialogs.Texts(), QStringList{"The meter stopped answering (no data for 1 s)."});
    EXPECT_TRUE(
        Get<QLabel>("lPartial")
            ->text()
            .startsWith(
                "2 of 5 tests were received before the meter stopped answering; they are in the "
                "archive.\n\n3 tests are missing (No. 3, 4, 5)."))
        << Get<QLabel>("lPartial")->text().toStdString();
    // On the partial page Next, which fetches the rest, and Finish, which keeps what arrived, are
    // both enabled.
    EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, true, true}));
    // The wizard is waited on before the search, so the two tests kept at the break are found in
    // the archive.
    Wizard.WaitForArchive();
    EXPECT_EQ(TTestArchive("sqlite:" + Settings.Path("archive.sqlite")).Search({}).size(), 2);
    QList<quint32> expected{1, 2};
    if (fetchRest) {
      // The second part (tests 3 to 5) breaks in its third test too: test 5 is fetched last.
      Click("bbNext");
      ASSERT_EQ(Page(), "tsPartial");
      // The second part asks for tests 3 to 5, receives 3 and 4, and stalls in 5, its third.
      EXPECT_TRUE(Get<QLabel>("lPartial")->text().startsWith("4 of 5 tests were received"));
      Click("bbNext");
      ASSERT_EQ(Page(), "tsFinished") << Dialogs.Texts().join('|').toStdString();
      EXPECT_EQ(Get<QLineEdit>("leNumberOfTests")->text(), "5");
      expected = {1, 2, 3, 4, 5};
    }
    Click("bbFinish");
    EXPECT_EQ(Wizard.result(), QDialog::Accepted);
    QList<quint32> numbers;
    for (const TTest& test : Target.Tests)
      numbers << test.TestNumber;
    EXPECT_EQ(numbers, expected);
    // RecordCount has to match the tests handed over, two or five.
    EXPECT_EQ(Target.RecordCount, expected.size());
    EXPECT_FALSE(Target.Saved);
  }
}

// The tests kept at a break and those kept on Finish go through the application's one keeper,
// each once: into the archive, or into the local spool while the archive cannot be written.
TEST_F(DownloadWizard, APartialDownloadFinishedIsKeptOnceThroughTheOneKeeper)
{
  // Each case sets whether the archive can be written and whether the rest is fetched. Kept is how
  // many tests the keeper should count for that case.
  const struct {
    const char* Name;
    bool Reachable;
    bool FetchRest;
    int Kept;
  } cases[] = {
      // An archive written again ends the quiet after a warning: each spool case warns once.
      {"archive, keep what arrived", true, false, 2},
      {"spool, keep what arrived", false, false, 2},
      {"archive, fetch the rest", true, true, 5},
      {"spool, fetch the rest", false, true, 5},
  };
  // A file where the unwritable archive's folder should be.
  ASSERT_TRUE(Settings.WriteFile("plain", "not a folder"));
  const QString unwritable = "sqlite:" + Settings.Path("plain/a.sqlite");
  QStringList warnings;
  // One keeper serves all cases. Its KeptTests total only grows, so each case measures the
  // difference from keptBefore.
  TAutoArchive keeper([&](const QString& Message) { warnings << Message; });
  // The wizard hands both the tests kept at the break and those kept on Finish to this keeper.
  Wizard.SetArchiveKeeper(keeper);
  int keptBefore = 0;
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    warnings.clear();
    const QString url =
        c.Reachable ? "sqlite:" + Settings.Path(QString("archive-%1.sqlite").arg(++n)) : unwritable;
    qputenv("DAMPOLOG_ARCHIVE", url.toLocal8Bit());
    // The spool for this URL is removed first, so SpooledTestCount counts only this case's tests.
    QFile::remove(archivespool::SpoolPath(url));
    TSimulatedMeter meter({"--generate", "5", "--break-in-test", "3", "--break-kind", "stall"});
    SelectAllAndDownload(meter, 1000);
    ASSERT_EQ(Page(), "tsPartial");
    if (c.FetchRest) {
      Click("bbNext");
      ASSERT_EQ(Page(), "tsPartial");
      Click("bbNext");
      ASSERT_EQ(Page(), "tsFinished") << Dialogs.Texts().join('|').toStdString();
    }
    Click("bbFinish");
    ASSERT_EQ(Wizard.result(), QDialog::Accepted);
    Wizard.WaitForArchive();
    // The event loop is pumped until the keeper has counted at least Kept new tests; the test
    // fails if that never happens.
    ASSERT_TRUE(PumpUntil([&] { return keeper.KeptTests() - keptBefore >= c.Kept; }));
    PumpFor(20); // nothing more comes
    EXPECT_EQ(keeper.KeptTests() - keptBefore, c.Kept);
    keptBefore = keeper.KeptTests();
    // A written archive holds exactly the kept tests and produces no warning.
    if (c.Reachable) {
      EXPECT_EQ(TTestArchive(url).TestCount(), c.Kept);
      EXPECT_TRUE(warnings.isEmpty()) << warnings.join('|').toStdString();
    } else {
      EXPECT_EQ(archivespool::SpooledTestCount(url), c.Kept);
      ASSERT_EQ(warnings.size(), 1); // once, not for every hand-over
      EXPECT_TRUE(warnings[0].contains("kept in the local spool")) << warnings[0].toStdString();
    }
  }
}

TEST_F(DownloadWizard, TheMissingTestsOutliveARetryBeforeTheMeterIsBack)
{
  // The line goes in test 4 of 5; the user presses Next before the meter is back.
  auto meter = std::make_unique<TSimulatedMeter>(
      QStringList{"--generate", "5", "--break-in-test", "4", "--break-kind", "hangup"});
  // The meter hangs up in test 4, so tests 1 to 3 arrive whole.
  ShowWith(meter->DevicePath());
  ListTests();
  Get<QCheckBox>("chkSelectAll")->click();
  Click("bbNext");
  ASSERT_EQ(Page(), "tsPartial") << Dialogs.Texts().join('|').toStdString();
  const QString missing = "2 tests are missing (No. 4, 5).";
  EXPECT_TRUE(Get<QLabel>("lPartial")->text().endsWith(missing));
  // Destroying the simulated meter takes its device away, so the retry on the old path finds no
  // meter.
  meter.reset();
  // The earlier break message is dropped so that only the retry's message is counted.
  Dialogs.Shown.clear();
  Click("bbNext");
  ASSERT_EQ(Page(), "tsPartial");
  EXPECT_TRUE(Get<QLabel>("lPartialStatus")->text().startsWith("The meter was not found on "));
  Screenshot(Wizard, "wizard-retry");
  ASSERT_EQ(Dialogs.Texts().size(), 1);
  EXPECT_TRUE(Dialogs.Texts()[0].contains("Reconnect it, then press Next again."));
  // The retry's message must not suggest that another program holds the port.
  EXPECT_FALSE(Dialogs.Texts()[0].contains("already in use"));
  // A failed retry keeps the missing tests listed unchanged, and the buttons stay as they were on
  // the partial page.
  EXPECT_TRUE(Get<QLabel>("lPartial")->text().endsWith(missing));
  EXPECT_EQ(Buttons(), (TButtons{true, true, false, true, true, true, true}));

  // Back on its port, the meter gives the two that were missing and nothing twice.
  TSimulatedMeter back({"--generate", "5"});
  // The new meter has its own device path, which is typed into the port list before Next.
  Get<QComboBox>("cbSerialPort")->setCurrentText(back.DevicePath());
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished") << Dialogs.Texts().join('|').toStdString();
  Click("bbFinish");
  QList<quint32> numbers;
  for (const TTest& test : Target.Tests)
    numbers << test.TestNumber;
  // Tests 1 to 3 from the first part and 4 and 5 from the retry, in the meter's order and without
  // duplicates.
  EXPECT_EQ(numbers, (QList<quint32>{1, 2, 3, 4, 5}));
}

TEST_F(DownloadWizard, ABreakCountsWhatArrivedInWholeWords)
{
  const struct {
    int Whole, Wanted;
    const char* Text;
  } cases[] = {
      {1, 5, "1 test was received before the line was lost"},
      {2, 5, "2 of 5 tests were received before the line was lost"},
      {0, 3, "0 of 3 tests were received before the line was lost"},
  };
  // One whole test gives the singular with no total. Every other count, zero included, gives the
  // plural with "of N".
  for (const auto& c : cases)
    EXPECT_EQ(PartialDownloadText(c.Whole, c.Wanted, TSessionEnd::LineLost), c.Text);
}

TEST_F(DownloadWizard, PortListsAreNamedAfterTheirMethodAndFocusStartsOnTheTickedOne)
{
  // A stored CommMethod of 2 makes the Bluetooth button checked and gives it the focus when the
  // wizard is shown.
  QSettings("Velkor", "Ardelo Suspension Meter").setValue("CommMethod", 2);
  ShowWith(QString());
  ASSERT_TRUE(Get<QRadioButton>("rbBTConnection")->isChecked());
  EXPECT_EQ(Wizard.focusWidget(), Get<QRadioButton>("rbBTConnection"));
  const struct {
    const char* List;
    const char* Name;
  } lists[] = {{"cbSerialPort", "Serial port"},
               {"cbUSBPort", "USB port"},
               {"cbBTPort", "Bluetooth port"},
               {"cbRadioPort", "Dongle port"}};
  for (const auto& l : lists) {
    auto* list = Get<QComboBox>(l.List);
    // What a screen reader reads, not only what the widget carries.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), l.Name);
    // The port lists are editable, so their line edits must carry the same accessible name as
    // well.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list->lineEdit())->text(QAccessible::Name),
              l.Name);
  }
  Wizard.reject();
}

TEST_F(DownloadWizard, CancelInTheMiddleOfATestKeepsTheTestsBeforeIt)
{
  TSimulatedMeter meter({"--generate", "4", "--break-in-test", "3", "--break-kind", "stall"});
  ShowWith(meter.DevicePath());
  ListTests();
  Get<QCheckBox>("chkSelectAll")->click();
  QTimer poll;
  // The poll waits for the progress label to reach (3 of 4), the test in which the meter stalls,
  // and then cancels.
  QObject::connect(&poll, &QTimer::timeout, &Wizard, [&] {
    if (!Get<QLabel>("lDownloading")->text().contains("(3 of 4)"))
      return;
    poll.stop();
    Click("bbCancel");
  });
  poll.start(50);
  Click("bbNext");
  // Cancel after two whole tests leads to the partial page instead of the method page, and no
  // message box is shown.
  ASSERT_EQ(Page(), "tsPartial");
  EXPECT_TRUE(Get<QLabel>("lPartial")
                  ->text()
                  .startsWith("2 of 4 tests were received before the download was cancelled"));
  EXPECT_TRUE(Dialogs.Texts().isEmpty()) << Dialogs.Texts().join('|').toStdString();
  // Cancel on the partial page closes the wizard and leaves Target untouched.
  Click("bbCancel");
  EXPECT_FALSE(Wizard.isVisible());
  EXPECT_EQ(Target.ProductName, "shown before");
}

TEST_F(DownloadWizard, TheTypedPortIsRememberedAndPluggedPortsShowUp)
{
  TSimulatedMeter meter({"--generate", "1"});
  ShowWith("/tmp/first");
  Click("bbNext");
  auto* list = Get<QComboBox>("cbSerialPort");
  list->setCurrentText(meter.DevicePath()); // typed, not in the list
  Click("bbNext");
  ASSERT_EQ(Page(), "tsTestSelection") << Dialogs.Texts().join('|').toStdString();
  Click("bbCancel");
  // A typed port is stored by its text under SerialPortName, so it comes back on the next showing
  // even though it is not in the list.
  EXPECT_EQ(QSettings("Velkor", "Ardelo Suspension Meter").value("SerialPortName").toString(),
            meter.DevicePath());

  Wizard.show();
  Click("bbNext");
  EXPECT_EQ(list->currentText(), meter.DevicePath());
  // A device plugged in while the page is open joins the list; the typed port stays shown.
  qputenv("DAMPOLOG_EXTRA_PORTS", "/tmp/first:/tmp/plugged");
  QElapsedTimer clock;
  clock.start();
  while (list->findText("/tmp/plugged") < 0 && clock.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_GE(list->findText("/tmp/plugged"), 0);
  EXPECT_EQ(list->currentText(), meter.DevicePath());
}

// Each cable method through its own page; USB and Bluetooth wait their second after each open.
TEST_F(DownloadWizard, EveryCableMethodDownloadsToTheEnd)
{
  const struct {
    const char* Button;
    const char* PortPage;
    const char* PortList;
  } methods[] = {{"rbSerialConnection", "tsSelectSerialConnection", "cbSerialPort"},
                 {"rbUSBConnection", "tsSelectUSBConnection", "cbUSBPort"},
                 {"rbBTConnection", "tsSelectBTConnection", "cbBTPort"}};
  for (const auto& method : methods) {
    SCOPED_TRACE(method.Button);
    TSimulatedMeter meter({"--generate", "2"});
    ShowWith(meter.DevicePath());
    Get<QRadioButton>(method.Button)->setChecked(true);
    Click("bbNext");
    ASSERT_EQ(Page(), method.PortPage);
    // The device path is typed into the chosen method's own port list.
    Get<QComboBox>(method.PortList)->setCurrentText(meter.DevicePath());
    Click("bbNext");
    ASSERT_EQ(Page(), "tsTestSelection") << Dialogs.Texts().join('|').toStdString();
    Tick(0);
    Tick(1);
    Click("bbNext");
    ASSERT_EQ(Page(), "tsFinished") << Dialogs.Texts().join('|').toStdString();
    EXPECT_EQ(Get<QLineEdit>("leNumberOfTests")->text(), "2");
    Click("bbFinish");
    // Each method leaves both ticked tests in Target.
    EXPECT_EQ(Target.RecordCount, 2);
  }
}

// A break is said in whole sentences with real plurals in each shipped language.
TEST_F(DownloadWizard, ABreakIsSaidWholeInEachLanguage)
{
  const struct {
    const char* Language;
    int Whole;
    const char* Text;
  } cases[] = {
      {"de", 1, "1 Pr\u00fcfung wurde empfangen, bevor die Verbindung verloren ging"},
      {"de", 2, "2 von 5 Pr\u00fcfungen wurden empfangen, bevor die Verbindung verloren ging"},
      {"fr", 1, "1 essai a \u00e9t\u00e9 re\u00e7u avant que la liaison soit perdue"},
      {"fr", 2, "2 essais sur 5 ont \u00e9t\u00e9 re\u00e7us avant que la liaison soit perdue"},
  };
  // The default locale is saved here and restored after the loop, so the languages installed do
  // not affect later tests.
  const QLocale before;
  for (const auto& c : cases) {
    // InstallTranslations returns the language it installed, which must be the one asked for.
    ASSERT_EQ(InstallTranslations(c.Language), c.Language);
    EXPECT_EQ(PartialDownloadText(c.Whole, 5, TSessionEnd::LineLost), QString::fromUtf8(c.Text));
    // The installed translators are children of the application object. Deleting them removes
    // them, so each case starts with no translation installed.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
      delete translator;
  }
  QLocale::setDefault(before);
}
