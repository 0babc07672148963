// dampolog-cli archive as a user runs it, against both stores: the commands, an import killed
// halfway, and two imports at the same moment.
#include "ArchiveTestSupport.h"
#include "BuildTree.h"
#include "DataFileWriter.h"
#include "PostgresServer.h"
#include "SampleDataSet.h"

#include <QFile>
#include <QRegularExpression>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Fixture for running the CLI against the archive at FUrl: WriteFile puts data files into FDir,
// and Cli runs one archive command, for each store the test is instantiated for.
class TArchiveCli : public TArchiveStoreTest {
protected:
  // A data file of Tests tests numbered from First, from meter Serial.
  QString WriteFile(const QString& Name, int Tests, int First = 1, const QString& Serial = "S-1")
  {
    TDAMPRTEST d = MakeSampleDataSet({Tests, 30}, 11);
    d.SerialNumber = Serial;
    for (int i = 0; i < Tests; ++i) {
      // Numbering from First lets two files share tests; e.g. First 3 with 3 tests gives tests 3,
      // 4 and 5, and test 3 gets time "0:3" in both files.
      d.Tests[i].TestNumber = quint32(First + i);
      // Stored in upper case, yet the list case searching "reg 3" expects "REG 3", so the vehicle
      // search ignores case.
      d.Tests[i].VehicleRegistration = QStringLiteral("REG %1").arg(First + i);
      // The same number is the same test: same date and time.
      d.Tests[i].TestTime = QStringLiteral("%1:%2").arg((First + i) / 60).arg((First + i) % 60);
    }
    const QString path = FDir.Path(Name);
    EXPECT_TRUE(d.SaveToFile(path));
    return path;
  }
  TCliResult Cli(const QString& Command, const QStringList& Arguments)
  {
    // Each command is prefixed with "archive <Command> --archive FUrl", so a case lists only its
    // own arguments.
    return RunCli(QStringList{"archive", Command, "--archive", FUrl} + Arguments);
  }
};
// Instantiates every TEST_P of this fixture once per store.
DAMPOLOG_FOR_BOTH_STORES(TArchiveCli);

TEST_P(TArchiveCli, CommandsAndTheirExitStatus)
{
  const QString first = WriteFile("first.dpr", 3);
  // Tests 3 to 5, so importing it after first.dpr adds 2 and finds test 3 already there.
  const QString second = WriteFile("second.dpr", 3, 3);
  const QString broken = FDir.Path("broken.dpr");
  ASSERT_TRUE(FDir.WriteFile("broken.dpr", "not a data file\n"));

  struct TCase {
    const char* Command;
    QStringList Arguments;
    int ExitCode;
    QString Out; // a regular expression the standard output must match
  };
  // Expected exit codes, as the cases show: 0 on success, 12 when an import meets an unreadable
  // file but still imports the rest, 51 when a list or export matches nothing or any given id is
  // missing (1,999 fails although 1 exists), 20 when the export target cannot be written, and 1
  // for a bad date or an unknown command.
  const TCase cases[] = {
      {"import",
       {first, second},
       0,
       "^" + first + ": 3 added, 0 already there\n" + second + ": 2 added, 1 already there\n$"},
      {"import", {broken, first}, 12, ": 0 added, 3 already there\n$"},
      {"list", {"--vehicle", "reg 3"}, 0, "^\\d+\t07/12/2026 0:3\tREG 3\tCustomer 3\tEX2\tS-1\n$"},
      {"list", {"--vehicle", "REG", "--json"}, 0, "\"TestNumber\": 5\n.*\"TestNumber\": 1\n"},
      {"list", {"--vehicle", "nobody"}, 51, "^$"},
      {"list", {"--from", "2026-13-01"}, 1, "^$"},
      {"export", {"--id", "1,999", FDir.Path("x.dpr")}, 51, "^$"},
      {"export", {"--vehicle", "nobody", FDir.Path("x.dpr")}, 51, "^$"},
      {"export", {"--id", "1", "/nonexistent/x.dpr"}, 20, "^$"},
      {"compare", {"1", "999"}, 51, "^$"},
      {"compare", {"1", "2", "--json"}, 0, "\"Before\": \\{\n.*\"Position\": \"Rear Left\""},
      {"compare", {"1", "2"}, 0, "Before: ID 1, test #1 .*Front Left   "},
      {"frobnicate", {}, 1, "^$"},
  };
  for (const TCase& c : cases) {
    const TCliResult run = Cli(c.Command, c.Arguments);
    // Adds the command and its standard error to any failure below, since the regex only checks
    // standard output.
    SCOPED_TRACE(std::string(c.Command) + " " + c.Arguments.join(' ').toStdString() + "\n" +
                 run.Err.toStdString());
    EXPECT_EQ(run.ExitCode, c.ExitCode);
    // DotMatchesEverythingOption lets ".*" span the lines of the JSON output.
    EXPECT_TRUE(QRegularExpression(c.Out, QRegularExpression::DotMatchesEverythingOption)
                    .match(run.Out)
                    .hasMatch())
        << run.Out.toStdString();
  }

  // The tests of a file come back out as the program writes that file.
  const TCliResult exported = Cli("export", {"--vehicle", "reg", FDir.Path("all.dpr")});
  ASSERT_EQ(exported.ExitCode, 0) << exported.Err.toStdString();
  TDAMPRTEST all;
  ASSERT_EQ(all.LoadFromFile(FDir.Path("all.dpr")), lsOK);
  // Tests 1 to 5 from the two files, counted once each despite the shared test 3.
  EXPECT_EQ(all.RecordCount, 5);
  ASSERT_EQ(Cli("export", {"--id", "1,2,3", FDir.Path("first-again.dpr")}).ExitCode, 0);
  // Expects ids 1 to 3 to be first.dpr's tests and their export to rewrite that file byte for
  // byte.
  EXPECT_EQ(FDir.ReadFile("first-again.dpr"), FDir.ReadFile("first.dpr"));
}

TEST_P(TArchiveCli, AnExportWritesWhatLoadingItsTestsGivesOrKeepsTheOldFile)
{
  // Two meters' tests; the second meter's are the newest, whose meter block heads an export.
  ASSERT_EQ(Cli("import", {WriteFile("a.dpr", 3), WriteFile("b.dpr", 2, 4, "S-2")}).ExitCode, 0);
  const auto archive = Open();
  const QList<qint64> ids = ArchivedIds(*archive);
  ASSERT_EQ(ids.size(), 5);
  // Covers reversed order, both meters with the newest one first, a repeated id, and a single
  // test.
  const QList<QList<qint64>> exports = {
      {ids[4], ids[0]}, {ids[0], ids[4], ids[3]}, {ids[1], ids[1]}, {ids[2]}};
  for (const QList<qint64>& chosen : exports) {
    QStringList listed;
    for (const qint64 id : chosen)
      listed << QString::number(id);
    SCOPED_TRACE(listed.join(',').toStdString());
    const TCliResult run = Cli("export", {"--id", listed.join(','), FDir.Path("out.dpr")});
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    TDAMPRTEST loaded;
    ASSERT_TRUE(archive->Load(chosen, loaded));
    // The CLI's output must equal what the library produces when it loads the same id list.
    EXPECT_EQ(FDir.ReadFile("out.dpr"), DataFileBytes(loaded));
  }
  // A damaged test found halfway leaves the file that was there.
  Execute("UPDATE wheels SET m1 = m1 + 1 WHERE test_id = ? AND position = 0", {ids[3]});
  ASSERT_TRUE(FDir.WriteFile("kept.dpr", "kept\n"));
  const TCliResult damaged = Cli(
      "export", {"--id", QStringLiteral("%1,%2").arg(ids[0]).arg(ids[3]), FDir.Path("kept.dpr")});
  EXPECT_EQ(damaged.ExitCode, 50);
  EXPECT_TRUE(damaged.Err.contains("is damaged")) << damaged.Err.toStdString();
  EXPECT_EQ(FDir.ReadFile("kept.dpr"), "kept\n");
}

TEST_P(TArchiveCli, AnImportKilledHalfwayLeavesNothingAndTheNextOneEverything)
{
  const QString file = WriteFile("hundred.dpr", 100);
  // The importer stops itself after 50 tests, inside its transaction; then it is killed.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Makes the importer stop itself after 50 tests; waitpid with WUNTRACED below reports that
    // stop.
    setenv("DAMPOLOG_ARCHIVE_STOP_AFTER", "50", 1);
    const QByteArray url = FUrl.toLocal8Bit(), path = file.toLocal8Bit();
    execl(DAMPOLOG_CLI_PATH, "dampolog-cli", "archive", "import", "--archive", url.constData(),
          path.constData(), nullptr);
    // Only reached if execl fails.
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, WUNTRACED), pid);
  // If the importer exits instead of stopping, the kill below would test nothing.
  ASSERT_TRUE(WIFSTOPPED(status)) << "the importer ended with status " << status;
  // SIGKILL ends a stopped process too, so the transaction is never committed.
  kill(pid, SIGKILL);
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));

  // None of the 50 tests written before the kill may be visible.
  EXPECT_EQ(Open()->TestCount(), 0);
  const TCliResult again = Cli("import", {file});
  EXPECT_EQ(again.ExitCode, 0) << again.Err.toStdString();
  EXPECT_TRUE(again.Out.endsWith(": 100 added, 0 already there\n")) << again.Out.toStdString();
  EXPECT_EQ(Open()->TestCount(), 100);
}

TEST_P(TArchiveCli, TwoImportsAtOnceLoseNothing)
{
  // Overlapping files from two meters, into an archive that neither has created yet.
  const QStringList files[] = {
      {WriteFile("a1.dpr", 60, 1), WriteFile("a2.dpr", 40, 200, "S-2")},
      {WriteFile("b1.dpr", 60, 31), WriteFile("b2.dpr", 40, 220, "S-2")},
  };
  // Both runs are set up before either is waited for, so the two imports can overlap.
  std::unique_ptr<TProgramRun> importers[2];
  for (int i = 0; i < 2; ++i)
    importers[i] = std::make_unique<TProgramRun>(
        DAMPOLOG_CLI_PATH, QStringList{"archive", "import", "--archive", FUrl} + files[i]);
  int added = 0;
  for (const auto& p : importers) {
    EXPECT_EQ(p->Wait(), 0) << p->Err().toStdString();
    for (const QString& line : QString::fromUtf8(p->Out()).split('\n', Qt::SkipEmptyParts))
      added += QRegularExpression(": (\\d+) added").match(line).captured(1).toInt();
  }
  // Each shared test is counted as added by only one of the importers.
  EXPECT_EQ(added, 90 + 60);
  EXPECT_EQ(Open()->TestCount(), 90 + 60);
}

} // namespace
