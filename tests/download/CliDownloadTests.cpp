// dampolog-cli download as a user runs it: against the simulated meter, with its exit status,
// its messages and the file it writes (or does not write).
#include "ArchiveSpool.h"
#include "BuildTree.h"
#include "Damprtest.h"
#include "MeterTestSupport.h"
#include "TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

struct TCliRun {
  int ExitCode = -1;
  QString Errors;
};

TCliRun RunCli(const QStringList& Arguments, int InterruptAfterMs = -1)
{
  TChildProcess cli(QString::fromLocal8Bit(DAMPOLOG_CLI_PATH), QStringList{"download"} + Arguments);
  if (InterruptAfterMs >= 0) {
    cli.Wait(InterruptAfterMs);
    cli.Signal(SIGINT);
  }
  TCliRun run;
  run.ExitCode = cli.Wait(60000);
  run.Errors = cli.ErrorOutput();
  return run;
}

} // namespace

TEST(CliDownload, ChosenRowsAreWrittenToTheDataFile)
{
  TSimulatedMeter meter({"--generate", "5"});
  TTempDir dir;
  const TCliRun run =
      RunCli({"--port", meter.DevicePath(), "--tests", "2,4-5", "--out", dir.Path("x.dpr")});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Not a terminal: one line per test.
  EXPECT_TRUE(run.Errors.contains("Downloading (3 of 3) ..."));
  TDAMPRTEST data;
  ASSERT_EQ(data.LoadFromFile(dir.Path("x.dpr")), lsOK);
  ASSERT_EQ(data.RecordCount, 3);
  EXPECT_EQ(data.Tests[0].TestNumber, 2u);
  EXPECT_EQ(data.Tests[2].TestNumber, 5u);
  EXPECT_EQ(data.SerialNumber, "SIM-0042");
}

// USB and Bluetooth wait a second after the port opens, once for the list and once for the
// download; the wait must end by itself, with no other event to wake the program.
TEST(CliDownload, EveryCableMethodEndsWithTheFile)
{
  for (const char* method : {"serial", "usb", "bluetooth"}) {
    SCOPED_TRACE(method);
    TSimulatedMeter meter({"--generate", "2"});
    TTempDir dir;
    const TCliRun run = RunCli({"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr"),
                                "--no-archive", "--method", method});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    TDAMPRTEST data;
    ASSERT_EQ(data.LoadFromFile(dir.Path("x.dpr")), lsOK);
    EXPECT_EQ(data.RecordCount, 2);
  }
}

TEST(CliDownload, InvalidDataGivesTheMessageAndWritesNothing)
{
  TSimulatedMeter meter({"--generate", "2", "--bad-value", "0x471"});
  TTempDir dir;
  const TCliRun run = RunCli({"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")});
  EXPECT_EQ(run.ExitCode, 30);
  EXPECT_TRUE(run.Errors.contains("Error Code: 0x471\r\nData Received: abc"))
      << run.Errors.toStdString();
  EXPECT_FALSE(QFile::exists(dir.Path("x.dpr")));
}

TEST(CliDownload, CtrlCAndASilentMeterEndWithoutAFile)
{
  TTempDir dir;
  {
    // At 9600 baud two tests take far longer than the interrupt.
    TSimulatedMeter meter({"--generate", "2", "--bytes-per-second", "960"});
    const TCliRun run =
        RunCli({"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")}, 1500);
    EXPECT_EQ(run.ExitCode, 31) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains("aborted"));
  }
  {
    TSimulatedMeter meter({"--generate", "2", "--stall"});
    const TCliRun run = RunCli(
        {"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr"), "--timeout", "1"});
    EXPECT_EQ(run.ExitCode, 31);
    EXPECT_TRUE(run.Errors.contains("stopped answering"));
  }
  {
    // Interrupted while the test list still arrives: the meter is told to stop there too.
    // Six tests at 100 bytes a second take about seven seconds to list.
    TSimulatedMeter meter({"--generate", "6", "--bytes-per-second", "100", "--log-commands"});
    const TCliRun run =
        RunCli({"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")}, 2500);
    EXPECT_EQ(run.ExitCode, 31) << run.Errors.toStdString();
    QStringList commands;
    for (QString command; !(command = meter.ReadCommand(500)).isEmpty();)
      commands << command;
    EXPECT_EQ(commands, (QStringList{"INIT_DAMPR+DATALOGGER", "TESTLIST", "CANCEL_CALL"}));
  }
  EXPECT_FALSE(QFile::exists(dir.Path("x.dpr")));
}

TEST(CliDownload, UsageAndPortErrorsHaveTheirOwnStatus)
{
  TTempDir dir;
  const QString out = dir.Path("x.dpr");
  EXPECT_EQ(RunCli({"--port", "COM1", "--out", out}).ExitCode, 1);
  EXPECT_EQ(RunCli({"--port", "COM1", "--all", "--tests", "1", "--out", out}).ExitCode, 1);
  EXPECT_EQ(RunCli({"--port", "COM1", "--tests", "3-1", "--out", out}).ExitCode, 1);
  // Beyond the longest test list, so a long list of rows costs nothing.
  EXPECT_EQ(RunCli({"--port", "COM1", "--tests", "1-100001", "--out", out}).ExitCode, 1);
  EXPECT_EQ(RunCli({"--port", "COM1", "--all", "--out", out, "--method", "radio"}).ExitCode, 1);
  const TCliRun missing = RunCli({"--port", dir.Path("no-such-port"), "--all", "--out", out});
  EXPECT_EQ(missing.ExitCode, 32);
  EXPECT_TRUE(missing.Errors.contains("Failed to open serial port"));
  TSimulatedMeter meter({"--generate", "2"});
  EXPECT_EQ(RunCli({"--port", meter.DevicePath(), "--tests", "3", "--out", out}).ExitCode, 1);
  EXPECT_FALSE(QFile::exists(out));
}

TEST(CliDownload, AFinishedDownloadGoesIntoTheArchiveAndAFailingArchiveOnlyWarns)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("plain", "a file where a folder should be"));
  struct TCase {
    const char* Name;
    QStringList Options;
    QString Archive; // where the tests should be, empty: nowhere
    bool Warns;      // and the tests wait in the local spool, once
  };
  const QString chosen = "sqlite:" + dir.Path("chosen.sqlite");
  const QString environment = "sqlite:" + dir.Path("environment.sqlite");
  const TCase cases[] = {
      {"--no-archive", {"--no-archive"}, "", false}, // first: nothing archived yet
      {"--archive", {"--archive", chosen}, chosen, false},
      {"DAMPOLOG_ARCHIVE", {}, environment, false},
      {"an archive that cannot be written",
       {"--archive", "sqlite:" + dir.Path("plain/a.sqlite")},
       "",
       true},
  };
  qputenv("DAMPOLOG_ARCHIVE", environment.toLocal8Bit());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QFile::remove(dir.Path("x.dpr"));
    TSimulatedMeter meter({"--generate", "3"});
    const TCliRun run = RunCli(
        QStringList{"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")} + c.Options);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(QFile::exists(dir.Path("x.dpr")));
    EXPECT_EQ(run.Errors.contains("warning: the download was not archived. The archive \"" +
                                  dir.Path("plain/a.sqlite") + "\" cannot be opened"),
              c.Warns)
        << run.Errors.toStdString();
    if (c.Options.contains("--no-archive")) {
      EXPECT_FALSE(QFile::exists(dir.Path("environment.sqlite")));
    }
    if (c.Warns) {
      const QString url = c.Options.last();
      EXPECT_TRUE(run.Errors.contains("the download is kept in the local spool " +
                                      archivespool::SpoolPath(url)))
          << run.Errors.toStdString();
      EXPECT_EQ(archivespool::SpooledTestCount(url), 3);
    }
    if (c.Archive.isEmpty())
      continue;
    // The three tests come back out of the archive.
    TChildProcess exported(
        QString::fromLocal8Bit(DAMPOLOG_CLI_PATH),
        {"archive", "export", "--archive", c.Archive, "--id", "1,2,3", dir.Path("back.dpr")});
    EXPECT_EQ(exported.Wait(30000), 0) << exported.ErrorOutput().toStdString();
    TDAMPRTEST back;
    ASSERT_EQ(back.LoadFromFile(dir.Path("back.dpr")), lsOK);
    EXPECT_EQ(back.RecordCount, 3);
  }
  qunsetenv("DAMPOLOG_ARCHIVE");
}

TEST(CliDownload, LostLineAndLateInterruptEndWithoutAFile)
{
  TTempDir dir;
  {
    // The meter goes away in the middle of a wheel: noticed at once, said once.
    TSimulatedMeter meter({"--generate", "3", "--hangup-after", "5000"});
    const TCliRun run = RunCli({"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")});
    EXPECT_EQ(run.ExitCode, 31) << run.Errors.toStdString();
    EXPECT_EQ(run.Errors.count("was lost"), 1) << run.Errors.toStdString();
  }
  {
    // Ctrl+C while the mask goes out (about a millisecond per listed test), before the reply
    // starts: the interrupt is not cleared with the abort request.
    TSimulatedMeter meter({"--generate", "500", "--log-commands"});
    TChildProcess cli(
        QString::fromLocal8Bit(DAMPOLOG_CLI_PATH),
        {"download", "--port", meter.DevicePath(), "--tests", "1", "--out", dir.Path("x.dpr")});
    QString command;
    while (!(command = meter.ReadCommand(20000)).isEmpty() && command != "SELECTEDUPLOAD") {
    }
    ASSERT_EQ(command, "SELECTEDUPLOAD");
    cli.Signal(SIGINT);
    EXPECT_EQ(cli.Wait(60000), 31) << cli.ErrorOutput().toStdString();
    EXPECT_EQ(meter.ReadCommand(5000), "CANCEL_CALL");
  }
  EXPECT_FALSE(QFile::exists(dir.Path("x.dpr")));
}

TEST(CliDownload, ABreakKeepsTheWholeTestsInTheArchiveAndWithKeepPartialInTheFile)
{
  TTempDir dir;
  ASSERT_TRUE(dir.WriteFile("plain", "a file where a folder should be"));
  const QString unwritable = "sqlite:" + dir.Path("plain/a.sqlite");
  const QString archive = "sqlite:" + dir.Path("a.sqlite");
  const QString archive2 = "sqlite:" + dir.Path("b.sqlite");
  const struct {
    const char* Kind;
    QStringList Options;
    int InterruptAfterMs;
    int Exit;
    QString Says;
    bool File;
  } cases[] = {
      {"hangup",
       {"--archive", archive},
       -1,
       31,
       "2 of 4 tests were received before the line was lost; they are in the archive (IDs 1, 2).",
       false},
      {"stall",
       {"--archive", archive2, "--keep-partial", "--timeout", "1"},
       -1,
       31,
       "2 of 4 tests were received before the meter stopped answering; they are in the archive "
       "(IDs 1, 2); written to " +
           dir.Path("x.dpr"),
       true},
      // The same keeper as a whole download's: the spool, while the archive cannot be written.
      {"hangup",
       {"--archive", unwritable},
       -1,
       31,
       "2 of 4 tests were received before the line was lost; they wait in the local spool.",
       false},
      {"spoil",
       {"--no-archive"},
       -1,
       30,
       "2 of 4 tests were received before the meter sent invalid data; they were discarded.",
       false},
      // Ctrl+C while the meter is stuck half-way through test 3: the same tests, the same IDs.
      {"stall",
       {"--archive", archive2},
       4000,
       31,
       "2 of 4 tests were received before the download was cancelled; they are in the archive "
       "(IDs 1, 2).",
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Says.toStdString());
    QFile::remove(dir.Path("x.dpr"));
    TSimulatedMeter meter({"--generate", "4", "--break-in-test", "3", "--break-kind", c.Kind});
    const TCliRun run = RunCli(
        QStringList{"--port", meter.DevicePath(), "--all", "--out", dir.Path("x.dpr")} + c.Options,
        c.InterruptAfterMs);
    EXPECT_EQ(run.ExitCode, c.Exit);
    EXPECT_TRUE(run.Errors.contains(c.Says)) << run.Errors.toStdString();
    EXPECT_EQ(QFile::exists(dir.Path("x.dpr")), c.File);
    TDAMPRTEST kept;
    if (c.File && kept.LoadFromFile(dir.Path("x.dpr")) == lsOK) {
      EXPECT_EQ(kept.RecordCount, 2);
      EXPECT_EQ(kept.Tests.value(1).TestNumber, 2u);
    }
  }
  EXPECT_EQ(archivespool::SpooledTestCount(unwritable), 2);
}
