// What every dampolog-cli command shares: its --help, the wording of an unknown option, a failed
// write to standard output, the parsed values beside the texts in JSON, and the message when
// the archive's SQL driver is not installed.
#include "BuildTree.h"
#include "SampleDataSet.h"
#include "TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Holds the result of one run: the exit status, stdout as raw bytes for JSON parsing and byte
// searches, and stderr decoded as UTF-8.
struct TRun {
  int Status = -1;
  QByteArray Out;
  QString Err;
};

class CliFrontEnd : public ::testing::Test {
protected:
  // Stdout "": captured; otherwise written to that file (/dev/full).
  TRun Cli(const QStringList& Arguments, const QString& Stdout = {},
           const QString& Program = DAMPOLOG_CLI)
  {
    QProcess process;
    // The data and runtime directories point into the temporary directory. The C.UTF-8 locale
    // keeps the compared messages in one wording. Removing DAMPOLOG_ARCHIVE keeps an inherited
    // value from changing what the commands open.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", FDir.Path("data"));
    environment.insert("XDG_RUNTIME_DIR", FDir.Path());
    environment.insert("LC_ALL", "C.UTF-8");
    environment.remove("DAMPOLOG_ARCHIVE");
    process.setProcessEnvironment(environment);
    if (!Stdout.isEmpty())
      process.setStandardOutputFile(Stdout);
    process.start(Program, Arguments);
    // Waits up to two minutes for the program to exit.
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
  }
  // Two tests with texts a script parses: numbers, a date, one text that is no number.
  QString DataFile()
  {
    TDAMPRTEST d = MakeSampleDataSet({2, 20}, 5);
    // Dates are day/month/year, so 01/11/2026 comes out as 2026-11-01 in the JSON test below.
    d.CalibrationDate = "01/11/2026";
    // This text is no date, so its parsed value is null.
    d.CalibrationDueDate = "not yet";
    d.Tests[0].TestDate = "07/12/2026";
    d.Tests[0].TestTime = "9:05";
    d.Tests[0].Wheels[0].DampingEfficiency = "33.64";
    // This text is no number, so DampingEfficiencyValue is null for this wheel.
    d.Tests[0].Wheels[1].DampingEfficiency = "n/a";
    const QString path = FDir.Path("tests.dpr");
    EXPECT_TRUE(d.SaveToFile(path));
    return path;
  }
  QString Archive() const { return "sqlite:" + FDir.Path("archive.sqlite"); }

  TTempDir FDir;
};

} // namespace

TEST_F(CliFrontEnd, EveryCommandPrintsItsOwnHelp)
{
  // Subcommands are checked as well. The last entry puts -h after a file argument and must still
  // print help.
  const QStringList commands[] = {
      {"info"},    {"convert"}, {"export"},          {"report"},        {"download"},
      {"archive"}, {"radio"},   {"archive", "list"}, {"radio", "info"}, {"info", "some.dpr", "-h"}};
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(' ').toStdString());
    const TRun run = Cli(command + QStringList{"--help"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.toStdString();
    // Help names the command by its first word, so archive list must print "dampolog-cli archive
    // ".
    EXPECT_TRUE(run.Out.contains("dampolog-cli " + command.first().toUtf8() + " "))
        << run.Out.constData();
  }
}

TEST_F(CliFrontEnd, AnUnknownOptionIsRefusedInOneWording)
{
  const struct {
    QStringList Arguments;
    const char* Help; // the command its hint names
  } cases[] = {{{"info", "a.dpr", "--bogus"}, "info"},
               {{"convert", "a", "b", "--bogus"}, "convert"},
               {{"export", "--bogus", "a", "b"}, "export"},
               {{"report", "--bogus", "a.dpr"}, "report"},
               {{"download", "--bogus"}, "download"},
               {{"download", "--radio", "x", "--bogus"}, "download"},
               {{"archive", "list", "--bogus"}, "archive"},
               {{"archive", "import", "--bogus", "a.dpr"}, "archive"},
               {{"radio", "info", "--bogus"}, "radio info"},
               {{"radio", "send", "--bogus"}, "radio send"},
               {{"radio", "receive", "--bogus"}, "radio receive"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arguments.join(' ').toStdString());
    const TRun run = Cli(c.Arguments);
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(run.Out.isEmpty());
    // QStringList::value gives an empty string when out of range, so a missing line fails the
    // comparison instead of crashing.
    const QStringList lines = run.Err.trimmed().split('\n');
    EXPECT_EQ(lines.value(0), "dampolog-cli: unknown option \"--bogus\"");
    EXPECT_EQ(lines.value(lines.size() - 1),
              QString("Try \"dampolog-cli %1 --help\".").arg(c.Help));
  }
}

TEST_F(CliFrontEnd, AFailedWriteToStandardOutputIsAFailure)
{
  const QString file = DataFile();
  // Importing the tests first gives list and compare something to print.
  ASSERT_EQ(Cli({"archive", "import", "--archive", Archive(), file}).Status, 0);
  const QStringList commands[] = {{"info", file},
                                  {"info", "--json", file},
                                  {"archive", "list", "--archive", Archive(), "--json"},
                                  {"archive", "compare", "--archive", Archive(), "1", "2"},
                                  {"info", "--help"}};
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(' ').toStdString());
    // Every write to /dev/full fails with ENOSPC, which each command, --help included, must report
    // with status 20.
    const TRun run = Cli(command, "/dev/full");
    EXPECT_EQ(run.Status, 20);
    EXPECT_EQ(run.Err.trimmed(),
              "dampolog-cli: writing standard output failed: No space left on device");
  }
}

TEST_F(CliFrontEnd, JsonHasParsedValuesBesideTheTexts)
{
  const QString file = DataFile();
  const TRun info = Cli({"info", "--json", file});
  ASSERT_EQ(info.Status, 0) << info.Err.toStdString();
  const QJsonObject top = QJsonDocument::fromJson(info.Out).object();
  EXPECT_EQ(top["CalibrationDate"].toString(), "01/11/2026");
  EXPECT_EQ(top["CalibrationDateValue"].toString(), "2026-11-01");
  // QJsonObject yields Undefined, not Null, for a missing key, so this check requires the key to
  // be present with a JSON null.
  EXPECT_TRUE(top["CalibrationDueDateValue"].isNull());
  const QJsonObject test = top["Tests"][0].toObject();
  EXPECT_EQ(test["TestDate"].toString(), "07/12/2026");
  // Date and time combine into one ISO stamp, with 9:05 padded to 09:05:00.
  EXPECT_EQ(test["TestDateTime"].toString(), "2026-12-07T09:05:00");
  const QJsonArray wheels = test["Wheels"].toArray();
  EXPECT_EQ(wheels[0]["DampingEfficiency"].toString(), "33.64");
  EXPECT_TRUE(wheels[0]["DampingEfficiencyValue"].isDouble());
  EXPECT_EQ(wheels[0]["DampingEfficiencyValue"].toDouble(), 33.64);
  EXPECT_TRUE(wheels[1]["DampingEfficiencyValue"].isNull());
  // The parsed value comes right after its text.
  const qsizetype text = info.Out.indexOf("\"DampingEfficiency\""),
                  value = info.Out.indexOf("\"DampingEfficiencyValue\"");
  EXPECT_LT(text, value);
  // The value must also come before the next field, FundamentalFreq, so it sits between its text
  // and that field.
  EXPECT_LT(value, info.Out.indexOf("\"FundamentalFreq\""));

  ASSERT_EQ(Cli({"archive", "import", "--archive", Archive(), file}).Status, 0);
  const TRun list = Cli({"archive", "list", "--archive", Archive(), "--json"});
  ASSERT_EQ(list.Status, 0) << list.Err.toStdString();
  const QJsonArray rows = QJsonDocument::fromJson(list.Out).array();
  // Both tests of the data file become rows.
  ASSERT_EQ(rows.size(), 2);
  QStringList stamps;
  for (const QJsonValue& row : rows)
    stamps << row["TestDateTime"].toString();
  EXPECT_TRUE(stamps.contains("2026-12-07T09:05:00")) << stamps.join(' ').toStdString();
}

// Without Qt's SQLite driver the message names the package that installs it.
TEST_F(CliFrontEnd, AMissingSqlDriverNamesItsPackage)
{
  // A private copy of the program lets a qt.conf beside it redirect the plugin path without
  // affecting other runs.
  const QString program = FDir.Path("dampolog-cli");
  ASSERT_TRUE(QFile::copy(DAMPOLOG_CLI, program));
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
  // Only the platform plugins: no SQL drivers.
  ASSERT_TRUE(QFile::link(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms",
                          FDir.Path("platforms")));
  // qt.conf makes the temporary directory the plugin root, where only the platforms link exists,
  // so no sqldrivers directory is found.
  ASSERT_TRUE(FDir.WriteFile("qt.conf", "[Paths]\nPlugins=" + FDir.Path().toUtf8() + "\n"));
  const TRun run = Cli({"archive", "list", "--archive", Archive()}, {}, program);
  // The missing driver makes the program exit with status 50.
  EXPECT_EQ(run.Status, 50);
  EXPECT_TRUE(run.Err.contains("Qt's QSQLITE driver is not installed (package libqt6sql6-sqlite)"))
      << run.Err.toStdString();
}
