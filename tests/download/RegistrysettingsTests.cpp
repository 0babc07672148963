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
  EXPECT_EQ(ReadCommMethod(), 0);
  for (int method : {0, 1, 2, 7})
    EXPECT_EQ(ReadPortIndex(method), 0);
  EXPECT_EQ(ReadIntSetting("Anything", 42), 42);
  EXPECT_FALSE(QFile::exists(StoreFile()));
}

TEST_F(SettingsStore, MissingValueInExistingStoreIsWrittenWithItsDefault)
{
  WriteCommMethod(1);
  EXPECT_FALSE(Store().contains("USBPort"));
  EXPECT_EQ(ReadPortIndex(1), 0);
  EXPECT_EQ(Store().value("USBPort").toInt(), 0);
  EXPECT_TRUE(Store().contains("USBPort"));
}

TEST_F(SettingsStore, EachMethodKeepsItsOwnPortPosition)
{
  WritePortIndex(0, 3);
  WritePortIndex(1, 5);
  WritePortIndex(2, 44);
  WriteCommMethod(2);
  EXPECT_EQ(ReadCommMethod(), 2);
  EXPECT_EQ(ReadPortIndex(0), 3);
  EXPECT_EQ(ReadPortIndex(1), 5);
  EXPECT_EQ(ReadPortIndex(2), 44);
  // Any other method number means the serial list.
  EXPECT_EQ(ReadPortIndex(7), 3);
  WritePortIndex(-1, 9);
  EXPECT_EQ(ReadPortIndex(0), 9);
}

TEST_F(SettingsStore, UnreadableValuesReadAsTheDefault)
{
  {
    QSettings store = Store();
    store.setValue("CommMethod", "serial");
    store.setValue("SerialPort", "2.5");
  }
  EXPECT_EQ(ReadCommMethod(), 0);
  EXPECT_EQ(ReadPortIndex(0), 0);
  // The bad value is left as it is, not overwritten.
  EXPECT_EQ(Store().value("CommMethod").toString(), "serial");
}

TEST_F(SettingsStore, UnwritableStoreStoresNothingAndStillReads)
{
  Dir.WriteFile("Velkor", "a file where the folder should be");
  WriteCommMethod(2);
  WritePortIndex(2, 6);
  EXPECT_EQ(ReadCommMethod(), 0);
  EXPECT_EQ(ReadPortIndex(2), 0);
}
