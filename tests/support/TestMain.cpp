// One main for every test executable: a QApplication on the offscreen platform, so tests can
// post queued calls to the UI thread, pump events and create widgets without a display.
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Downloads and opened files go into the user's archive, as the settings say: tests, and the
  // programs they start, keep both in folders of their own.
  const QTemporaryDir home;
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  // The tests read the program's English: this process and every program it starts speak it,
  // whatever the machine's language or a child's locale; a test of another language sets
  // LANGUAGE for its own child.
  qputenv("LANGUAGE", "en");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ardelo Dampolog");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
