// The settings store over a private settings folder: the read-default-then-store rule, the
// per-method value names and unreadable values.
#include "Registrysettings.h"
#include "TempDir.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

class SettingsStore : public ::testing::Test {
protected:
  void SetUp() override
  {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Dir.Path());
  }
  QString StoreFile() const { return Dir.Path("Velkor/Ardelo Suspension Meter.conf"); }
  QSettings Store() const { return QSettings("Velkor", "Ardelo Suspension Meter"); }
  TTempDir Dir;
};

TEST_F(SettingsStore, FreshMachineReadsDefaultsAndCreatesNothing)
{
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Serial);
  for (TCommMethod method : AllCommMethods)
    EXPECT_EQ(ReadPortIndex(method), 0);
  EXPECT_EQ(ReadIntSetting("Anything", 42), 42);
  EXPECT_FALSE(QFile::exists(StoreFile()));
}

TEST_F(SettingsStore, MissingValueInExistingStoreIsWrittenWithItsDefault)
{
  WriteCommMethod(TCommMethod::USB);
  EXPECT_FALSE(Store().contains("USBPort"));
  EXPECT_EQ(ReadPortIndex(TCommMethod::USB), 0);
  EXPECT_EQ(Store().value("USBPort").toInt(), 0);
  EXPECT_TRUE(Store().contains("USBPort"));
}

TEST_F(SettingsStore, EachMethodKeepsItsOwnPortPosition)
{
  WritePortIndex(TCommMethod::Serial, 3);
  WritePortIndex(TCommMethod::USB, 5);
  WritePortIndex(TCommMethod::Bluetooth, 44);
  WritePortIndex(TCommMethod::Radio, 8);
  WriteCommMethod(TCommMethod::Bluetooth);
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Bluetooth);
  EXPECT_EQ(Store().value("CommMethod").toInt(), 2) << "the stored numbers never change";
  EXPECT_EQ(ReadPortIndex(TCommMethod::Serial), 3);
  EXPECT_EQ(ReadPortIndex(TCommMethod::USB), 5);
  EXPECT_EQ(ReadPortIndex(TCommMethod::Bluetooth), 44);
  EXPECT_EQ(Store().value("RadioPort").toInt(), 8);
  // Any other stored method number means the serial cable and its list.
  Store().setValue("CommMethod", 7);
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Serial);
  EXPECT_EQ(ReadPortIndex(CommMethodFromNumber(7)), 3);
}

TEST_F(SettingsStore, UnreadableValuesReadAsTheDefault)
{
  {
    QSettings store = Store();
    store.setValue("CommMethod", "serial");
    store.setValue("SerialPort", "2.5");
  }
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Serial);
  EXPECT_EQ(ReadPortIndex(TCommMethod::Serial), 0);
  // The bad value is left as it is, not overwritten.
  EXPECT_EQ(Store().value("CommMethod").toString(), "serial");
}

TEST_F(SettingsStore, UnwritableStoreStoresNothingAndStillReads)
{
  Dir.WriteFile("Velkor", "a file where the folder should be");
  WriteCommMethod(TCommMethod::Bluetooth);
  WritePortIndex(TCommMethod::Bluetooth, 6);
  EXPECT_EQ(ReadCommMethod(), TCommMethod::Serial);
  EXPECT_EQ(ReadPortIndex(TCommMethod::Bluetooth), 0);
  // The privacy step says why it failed, naming the file.
  const QString reason = MakeSettingsPrivate();
  EXPECT_TRUE(reason.startsWith(StoreFile())) << reason.toStdString();
  EXPECT_GT(reason.size(), StoreFile().size() + 2);
}
