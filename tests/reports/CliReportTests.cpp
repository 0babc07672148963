// dampolog-cli report, run as a test station would run it.
#include "BuildTree.h"
#include "PdfText.h"
#include "ReportFixture.h"
#include "TempDir.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Status stays -1 when the process does not finish within the wait or does not exit normally. A
// hang or a crash therefore never matches an expected code such as 0, 1 or 40.
struct TRun {
  int Status = -1;
  QString Errors;
};

// Starts the CLI built at DAMPOLOG_CLI_PATH, waits for it to end, and only then takes its exit
// code and standard error. Standard output is not kept.
TRun RunCli(const QStringList& Arguments)
{
  QProcess process;
  process.start(QString::fromLocal8Bit(DAMPOLOG_CLI_PATH), Arguments);
  TRun run;
  // 120000 ms is two minutes. On a timeout or an abnormal exit the default TRun is returned:
  // Status -1 and no error text.
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
    return run;
  run.Status = process.exitCode();
  run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// A data file of Count tests written by the program's own writer.
QString DataFile(const TTempDir& Dir, int Count)
{
  TDAMPRTEST dataSet = ReportDataSet(Count);
  // The ampersand lets the PDF test check that the name reaches the page text as typed.
  dataSet.Tests[0].CustomerName = "Smith & Sons";
  const QString path = Dir.Path("tests.dpr");
  // EXPECT rather than ASSERT: a failed save is recorded, but the path is still returned, and the
  // run that uses it fails on its own.
  EXPECT_TRUE(dataSet.SaveToFile(path));
  return path;
}

} // namespace

TEST(CliReport, PdfOfARangeInPortraitAndLandscape)
{
  TTempDir dir;
  const QString file = DataFile(dir, 3);
  // Without --from or --to the whole file is printed in portrait, one page per test: three tests
  // give three pages.
  TRun run = RunCli({"report", "--pdf", dir.Path("all.pdf"), file});
  ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
  const QList<TPdfPage> all = ReadPdf(dir.Path("all.pdf"));
  ASSERT_EQ(all.size(), 3);
  EXPECT_LT(all[0].Size.width(), all[0].Size.height());
  EXPECT_TRUE(all[0].Text().contains("Smith & Sons"));

  // --from and --to are one-based and inclusive. Tests 2 and 3 take two pages each in landscape,
  // so Customer 103 starts on the third page.
  run = RunCli(
      {"report", "--pdf", dir.Path("two.pdf"), "--from", "2", "--to", "3", "--landscape", file});
  ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
  const QList<TPdfPage> two = ReadPdf(dir.Path("two.pdf"));
  // In landscape each test takes two pages: the wheel table follows on the next one.
  ASSERT_EQ(two.size(), 4);
  EXPECT_GT(two[0].Size.width(), two[0].Size.height());
  EXPECT_TRUE(two[0].Text().contains("Customer 102"));
  EXPECT_TRUE(two[2].Text().contains("Customer 103"));
  // The keywords list each printed vehicle, with the shared test date after the first one.
  EXPECT_EQ(ReadPdfInfo(dir.Path("two.pdf")).value("Keywords"), "AB-102-CD, 12/03/2026, AB-103-CD");
}

TEST(CliReport, HtmlPageOfTheChosenTestWithItsCharts)
{
  TTempDir dir;
  const QString file = DataFile(dir, 2);
  // The --html argument is used as a folder: output.html and chart1.png to chart4.png are written
  // inside it.
  const TRun run = RunCli({"report", "--html", dir.Path("page"), "--test", "2", file});
  ASSERT_EQ(run.Status, 0) << run.Errors.toStdString();
  const QByteArray page = dir.ReadFile("page/output.html");
  // Each value sits on its own line between its cells, and every line ends in a carriage return
  // and line feed.
  EXPECT_TRUE(page.contains("<td>\r\nCustomer 102\r\n</td></tr>\r\n"));
  for (int n = 1; n <= 4; ++n)
    EXPECT_TRUE(QFile::exists(dir.Path(QStringLiteral("page/chart%1.png").arg(n))));
}

TEST(CliReport, FailuresGiveTheirStatus)
{
  TTempDir dir;
  const QString file = DataFile(dir, 1);
  // Exit codes seen here: 11 when the data file is missing, 12 when it holds no data, 40 when the
  // report cannot be made or written, and 1 for usage errors.
  EXPECT_EQ(RunCli({"report", "--pdf", dir.Path("x.pdf"), dir.Path("missing.dpr")}).Status, 11);
  ASSERT_TRUE(dir.WriteFile("not-data.dpr", "just some text\n"));
  EXPECT_EQ(RunCli({"report", "--pdf", dir.Path("x.pdf"), dir.Path("not-data.dpr")}).Status, 12);
  const TRun noTest = RunCli({"report", "--html", dir.Path("page"), "--test", "5", file});
  EXPECT_EQ(noTest.Status, 40);
  EXPECT_FALSE(noTest.Errors.isEmpty());
  EXPECT_EQ(RunCli({"report", "--pdf", "/nonexistent-folder/x.pdf", file}).Status, 40);
  // No folder can be created under /proc, so the HTML output fails there even for a privileged
  // user.
  EXPECT_EQ(RunCli({"report", "--html", "/proc/no-such-folder", file}).Status, 40);
  // Usage errors.
  EXPECT_EQ(RunCli({"report", file}).Status, 1);
  // A range bound that is not a number is a usage error, not a missing test.
  EXPECT_EQ(RunCli({"report", "--pdf", dir.Path("x.pdf"), "--from", "two", file}).Status, 1);
  // --pdf and --html together are refused.
  EXPECT_EQ(RunCli({"report", "--pdf", dir.Path("x.pdf"), "--html", dir.Path("p"), file}).Status,
            1);
  // None of the refused runs left a PDF behind.
  EXPECT_FALSE(QFile::exists(dir.Path("x.pdf")));
}

// A range outside the file is refused as --html refuses a missing test: no blank report.
TEST(CliReport, PdfRangeOutsideTheFileIsRefused)
{
  TTempDir dir;
  const QString file = DataFile(dir, 5);
  const struct {
    QStringList Range;
    // Says is a prefix of the standard error text.
    const char* Says;
  } cases[] = {{{"--from", "9"}, "There is no test 9 in"},
               {{"--to", "6"}, "There is no test 6 in"},
               {{"--from", "0"}, "There is no test 0 in"},
               {{"--from", "4", "--to", "2"}, "There are no tests from 4 to 2."}};
  for (const auto& c : cases) {
    // Tags every failure in this pass with the range's arguments.
    SCOPED_TRACE(c.Range.join(' ').toStdString());
    const TRun run =
        RunCli(QStringList{"report", "--pdf", dir.Path("x.pdf")} + c.Range + QStringList{file});
    EXPECT_EQ(run.Status, 40);
    EXPECT_TRUE(run.Errors.startsWith(c.Says)) << run.Errors.toStdString();
    // A refused range writes no file, not even an empty one.
    EXPECT_FALSE(QFile::exists(dir.Path("x.pdf")));
  }
}
