// The download wizard's radio method on the offscreen platform, against the simulated dongle with
// a meter unit: the page, the download, what the settings store keeps, the refusals.
#include "BuildTree.h"
#include "DownloadWizardForm.h"
#include "FakeUserDialogs.h"
#include "RadioTestSupport.h"
#include "ShowException.h"
#include "TempDir.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

namespace {

class WizardRadio : public ::testing::Test {
protected:
  void SetUp() override
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Settings.Path());
    qputenv("DAMPOLOG_ARCHIVE", Archive().toLocal8Bit());
  }
  void TearDown() override
  {
    qunsetenv("DAMPOLOG_EXTRA_PORTS");
    qunsetenv("DAMPOLOG_ARCHIVE");
  }
  QString Archive() const { return "sqlite:" + Settings.Path("archive.sqlite"); }
  QStringList Shown() const { return Messages.Texts(); }
  template <typename T> T* Get(const char* Name) { return Wizard->findChild<T*>(Name); }
  QString Page() { return Get<QStackedWidget>("pcWizard")->currentWidget()->objectName(); }
  void Click(const char* Button) { Get<QPushButton>(Button)->click(); }
  // The radio page of a freshly shown wizard, the dongle first in the detected ports.
  void ShowRadioPage(const QString& Dongle, const QString& SerialNo)
  {
    qputenv("DAMPOLOG_EXTRA_PORTS", Dongle.toLocal8Bit());
    Wizard = std::make_unique<TDownloadWizard>(Target);
    Wizard->show();
    Get<QRadioButton>("rbRadioConnection")->setChecked(true);
    Click("bbNext");
    ASSERT_EQ(Page(), "tsSelectRadioConnection");
    Get<QComboBox>("cbRadioPort")->setCurrentIndex(1);
    Get<QLineEdit>("leRadioSerialNo")->setText(SerialNo);
  }
  // Connects over the radio with a short request time-out and a 2 s meter-silence limit, and
  // ticks every test of the list.
  void ListAndTickAll()
  {
    Wizard->RadioLink().Stream.SetRequestTimeOut(100);
    // The meter's silence limit is the cable's, whatever the radio's retry settings.
    Wizard->Session().SetSilenceRule({2000, false});
    Click("bbNext");
    ASSERT_EQ(Page(), "tsTestSelection") << Shown().join('|').toStdString();
    auto* list = Get<QTableWidget>("lvTestSelection");
    for (int row = 0; row < list->rowCount(); ++row)
      list->item(row, 0)->setCheckState(Qt::Checked);
  }
  QVariant Stored(const char* Key)
  {
    return QSettings("Velkor", "Ardelo Suspension Meter").value(QLatin1String(Key));
  }

  TTempDir Settings;
  TFakeUserDialogs Messages;
  TDAMPRTEST Target;
  std::unique_ptr<TDownloadWizard> Wizard;
};

} // namespace

TEST_F(WizardRadio, DownloadsOverTheRadioAndRemembersTheDongleAndTheMeter)
{
  // Not logging: nobody reads the log of a whole download.
  TChildProcess sim(RADIO_SIM_PATH, {"--unit", "555:meter", "--generate", "3"});
  ShowRadioPage(sim.ReadLine(5000), "555");
  EXPECT_EQ(Get<QRadioButton>("rbRadioConnection")->text(), "Radio link (USB dongle)");
  Click("bbNext");
  ASSERT_EQ(Page(), "tsTestSelection") << Shown().join('|').toStdString();
  auto* list = Get<QTableWidget>("lvTestSelection");
  ASSERT_EQ(list->rowCount(), 3);
  for (int row = 0; row < 3; ++row)
    list->item(row, 0)->setCheckState(Qt::Checked);
  Click("bbNext");
  ASSERT_EQ(Page(), "tsFinished") << Shown().join('|').toStdString();
  Click("bbFinish");
  EXPECT_EQ(Target.Tests.size(), 3);
  // The radio method's own keys; the cable methods' ports were never written.
  EXPECT_EQ(Stored("CommMethod").toInt(), 3);
  EXPECT_EQ(Stored("RadioPort").toInt(), 1);
  EXPECT_EQ(Stored("RadioSerialNo").toString(), "555");
  EXPECT_FALSE(Stored("SerialPort").isValid());
  EXPECT_FALSE(Get<QRadioButton>("rbSerialConnection")->isChecked());

  // The next showing starts from the radio method and the same meter.
  Wizard = std::make_unique<TDownloadWizard>(Target);
  Wizard->show();
  EXPECT_TRUE(Get<QRadioButton>("rbRadioConnection")->isChecked());
  EXPECT_EQ(Get<QLineEdit>("leRadioSerialNo")->text(), "555");
  EXPECT_EQ(Get<QComboBox>("cbRadioPort")->currentIndex(), 1);
  EXPECT_TRUE(Shown().isEmpty()) << Shown().join('|').toStdString();
}

TEST_F(WizardRadio, AMissingSerialNumberOrARefusalKeepsTheRadioPage)
{
  const struct {
    const char* Unit;
    const char* SerialNo;
    const char* Message;
  } cases[] = {
      {"555:meter", "", "Please enter the serial number of the Suspension Meter."},
      {"555:meter:deny=busy", "555",
       "Stream Data Connection Request Denied: The unit is currently busy and cannot service the "
       "connection."},
      // Nobody answers to 555 within the default connect time: the wizard says what to check.
      {"99:meter", "555",
       "Timed out waiting for a valid Connection Response from Ardelo Quenta.\nThe Suspension "
       "Meter with serial number 555 did not answer. Check that it is turned ON and within range "
       "of the dongle, and that its serial number is right."},
  };
  for (const auto& c : cases) {
    Messages.Shown.clear();
    TSimulatedDongle sim({"--unit", c.Unit});
    ShowRadioPage(sim.DevicePath(), c.SerialNo);
    Click("bbNext");
    EXPECT_EQ(Page(), "tsSelectRadioConnection") << c.Unit;
    EXPECT_EQ(Shown(), QStringList{c.Message});
    EXPECT_FALSE(Wizard->SerialCommStream().IsConnected()); // the dongle's port is closed again
  }
}

TEST_F(WizardRadio, AMeterThatVanishesOrFallsSilentMidDownloadEndsIt)
{
  const struct {
    QStringList SimOptions;
    QStringList Messages; // a vanished unit or a silent meter: the silence limit, as on a cable
  } cases[] = {
      {{"--unit", "555:meter:vanish=6000"}, {"The meter stopped answering (no data for 2 s)."}},
      {{"--unit", "555:meter", "--stall"}, {"The meter stopped answering (no data for 2 s)."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.SimOptions.join(' ').toStdString());
    TChildProcess sim(RADIO_SIM_PATH, c.SimOptions + QStringList{"--generate", "3"});
    ShowRadioPage(sim.ReadLine(5000), "555");
    ASSERT_NO_FATAL_FAILURE(ListAndTickAll());
    const qsizetype before = Shown().size();
    Click("bbNext");
    EXPECT_NE(Page(), "tsDownloading");
    EXPECT_EQ(Shown().mid(before), c.Messages);
    EXPECT_FALSE(Wizard->SerialCommStream().IsConnected());
    EXPECT_TRUE(Target.Tests.isEmpty()); // nothing reaches the main window
    Wizard->reject();
  }
}

// The unit goes out of range after about a test and a half: the whole test is kept, in the
// wizard and on the command line.
TEST_F(WizardRadio, AUnitThatVanishesAfterATestLeavesThatTestInTheArchive)
{
  const QStringList simOptions{"--unit", "555:meter:vanish=15000", "--generate", "3"};
  {
    TChildProcess sim(RADIO_SIM_PATH, simOptions);
    ShowRadioPage(sim.ReadLine(5000), "555");
    ASSERT_NO_FATAL_FAILURE(ListAndTickAll());
    Click("bbNext");
    ASSERT_EQ(Page(), "tsPartial") << Shown().join('|').toStdString();
    EXPECT_EQ(Shown(), QStringList{"The meter stopped answering (no data for 2 s)."});
    EXPECT_TRUE(Get<QLabel>("lPartial")
                    ->text()
                    .startsWith("1 test was received before the meter stopped "
                                "answering; it is in the archive."));
    EXPECT_FALSE(Wizard->SerialCommStream().IsConnected());
    Click("bbFinish");
    ASSERT_EQ(Target.Tests.size(), 1);
    EXPECT_EQ(Target.Tests[0].TestNumber, 1u);
  }
  TChildProcess sim(RADIO_SIM_PATH, simOptions);
  TTempDir out;
  TChildProcess cli(DAMPOLOG_CLI_PATH,
                    {"download", "--radio", sim.ReadLine(5000), "--unit", "555", "--all", "--out",
                     out.Path("x.dpr"), "--request-timeout", "100", "--timeout", "2", "--archive",
                     "sqlite:" + out.Path("cli.sqlite")});
  EXPECT_EQ(cli.Wait(60000), 31);
  EXPECT_TRUE(cli.ErrorOutput().contains("1 test was received before the meter "
                                         "stopped answering; they are in the archive (IDs 1)."))
      << cli.ErrorOutput().toStdString();
  EXPECT_FALSE(QFileInfo::exists(out.Path("x.dpr")));
}

// The dongle is pulled while the meter sends (the simulator, dongle and all, goes away): the
// line's loss is said once, and nothing about the unit follows.
TEST_F(WizardRadio, APulledDongleIsReportedOnceAsTheLinesLoss)
{
  const QStringList simOptions{"--unit", "555:meter", "--generate", "3", "--delay", "30"};
  {
    TChildProcess sim(RADIO_SIM_PATH, simOptions);
    TTempDir out;
    TChildProcess cli(DAMPOLOG_CLI_PATH, {"download", "--radio", sim.ReadLine(5000), "--unit",
                                          "555", "--all", "--out", out.Path("x.dpr")});
    cli.Wait(3000); // part-way through the list or the download
    sim.Signal(SIGKILL);
    EXPECT_EQ(cli.Wait(60000), 33);
    EXPECT_EQ(cli.ErrorOutput().count("was lost"), 1) << cli.ErrorOutput().toStdString();
    EXPECT_FALSE(cli.ErrorOutput().contains("did not acknowledge"));
    EXPECT_FALSE(QFileInfo::exists(out.Path("x.dpr")));
  }
  QStringList lost;
  SetApplicationShowException([&](const Exception& E) { lost << E.Message(); });
  TChildProcess sim(RADIO_SIM_PATH, simOptions);
  ShowRadioPage(sim.ReadLine(5000), "555");
  QTimer::singleShot(3000, Wizard.get(), [&] { sim.Signal(SIGKILL); });
  Click("bbNext");
  if (Page() == "tsTestSelection") {
    auto* list = Get<QTableWidget>("lvTestSelection");
    for (int row = 0; row < list->rowCount(); ++row)
      list->item(row, 0)->setCheckState(Qt::Checked);
    Click("bbNext");
  }
  EXPECT_EQ(Page(), "tsSelectCommMethod");
  SetApplicationShowException(nullptr);
  const QStringList told = lost + Shown();
  EXPECT_EQ(told.size(), 1) << told.join('|').toStdString();
  EXPECT_TRUE(told.value(0).contains("was lost"));
  EXPECT_FALSE(Wizard->SerialCommStream().IsConnected());
}
