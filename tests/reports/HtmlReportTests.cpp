// The HTML report page, line by line, and the files it is written to.
#include "HtmlReport.h"
#include "ReportFixture.h"
#include "TempDir.h"
#include "Translations.h"
#include "WheelChart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The page uses only the file names of these paths in its image sources. That is why the expected
// page names "dampologchart1.png" and so on.
const THtmlReportFiles Files = HtmlReportFiles("/opt/velkor/dampolog");

// The note that the first test of ReportDataSet yields: one failed absorber, one doubtful, and a
// rear-axle difference over 15%.
const QString StandardNote =
    "There are 1 shock absorber(s) failed and 1 shock absorber(s) doubtful. The rating difference "
    "of the rear axle exceeds 15%.";
// Rating values in wheel index order: front left, front right, rear right, rear left.
const QStringList StandardValues{"52.4%", "47.0%", "20.0%", "81.0%"};

// The page's lines for a test whose fields and wheel texts are given; the rest is fixed. No
// rating values: the table has no such column; no note: the page has no note paragraph.
QStringList ExpectedPage(const QStringList& Fields, const QStringList& Performance,
                         const QStringList& Damping, const QStringList& Values = StandardValues,
                         const QString& Note = StandardNote)
{
  // In the same order as Fields: serial, download date, firmware, calibration date, test date and
  // time, examiner, customer, vehicle.
  const char* labels[] = {
      "Serial No.:",     "Download Date:", "Firmware:",      "Calibration Date:",
      "Test Date/Time:", "Examiner ID:",   "Customer Name:", "Vehicle Rego:"};
  QStringList page{"<!DOCTYPE html>",
                   "<html><head><meta charset=\"utf-8\"><title>Suspension Test</title></head>",
                   "<body>", "<h1>Ardelo Dampolog</h1>", "<table border=\"0\">"};
  // Each field takes four lines: the row start with its label cell, the opening cell, the value,
  // and the closing cell with the row end.
  for (int i = 0; i < 8; ++i)
    page << QStringLiteral("<tr><td>%1</td>").arg(labels[i]) << "<td>" << Fields[i] << "</td></tr>";
  page << "</table>";
  // An empty Note, as passed for chassis type 0, leaves out the paragraph entirely.
  if (!Note.isEmpty())
    page << "<p class=\"note\"><b>" + Note + "</b></p>";
  page << "<hr>"
       << "<table border=0>"
       << "<tr>";
  const char* names[] = {"Front Left", "Front Right", "Rear Right", "Rear Left"};
  // The image for chart n has alt text naming the wheel and its rating word, then the rating word
  // again below it.
  auto chart = [&](int n, int wheel) {
    page << QStringLiteral("<td><center><img src=\"dampologchart%1.png\" alt=\"%2 Wheel: %3\">")
                .arg(n)
                .arg(names[wheel], Performance[wheel])
         << "<br>Performance: " + Performance[wheel] << "<br><br><br></center></td>";
  };
  // The chart number is the wheel index plus one. The bottom row puts rear left (chart 4) before
  // rear right (chart 3), so the grid reads like the vehicle seen from above.
  chart(1, 0);
  chart(2, 1);
  page << "</tr>"
       << "<tr>";
  chart(4, 3);
  chart(3, 2);
  page << "</tr>"
       << "</table>"
       << "<table border=\"1\" align=\"center\">"
       << "<tr>"
       << QStringLiteral("<td><b>Wheel</b></td><td><b>Damping Ratio</b></td>%1"
                         "<td><b>Suspension Rating</b></td>")
              .arg(Values.isEmpty() ? "" : "<td><b>Rating Value</b></td>")
       << "</tr>";
  // The table rows follow wheel index order, not the grid's mirrored bottom row.
  for (int j = 0; j < 4; ++j) {
    page << "<tr>" << QStringLiteral("<td>%1 Wheel</td>").arg(names[j])
         << "<td>" + Damping[j] + "</td>";
    if (!Values.isEmpty())
      page << "<td>" + Values[j] + "</td>";
    page << "<td>" + Performance[j] + "</td>"
         << "</tr>";
  }
  page << "</table>"
       << "<br>"
       << "</body>"
       << "</html>";
  return page;
}

// What ReportDataSet(1) shows in the page's fields for its first test.
const QStringList StandardFields{
    "SN-004711", "12/03/2026 11:00:00", "2.14",     "01/02/2026", "12/03/2026 10:15:00",
    "EX-7",      "Customer 101",        "AB-101-CD"};

} // namespace

TEST(HtmlReportPage, AllWheelsMeasured)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  // Damping ratios appear with one decimal and a percent sign, in wheel index order.
  EXPECT_EQ(HtmlReportLines(dataSet, dataSet.Tests[0], Files),
            ExpectedPage(StandardFields, {"GOOD", "SOFT", "POOR", "HARD"},
                         {"45.7%", "38.3%", "12.5%", "71.0%"}));
}

TEST(HtmlReportPage, UntestedWheelAndZeroDampingShowNotAvailable)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  // With wheel 2 untested, the note drops the failed absorber and the rear-axle difference,
  // leaving one doubtful.
  SetUntested(dataSet.Tests[0], 2);                   // neither damping nor rating
  dataSet.Tests[0].Wheels[1].DampingEfficiency = "0"; // no damping, but its rating word
  // An empty damping text, like "0", gives N/A for both damping and rating value, while the rating
  // word HARD stays.
  dataSet.Tests[0].Wheels[3].DampingEfficiency = "";
  EXPECT_EQ(HtmlReportLines(dataSet, dataSet.Tests[0], Files),
            ExpectedPage(StandardFields, {"GOOD", "SOFT", "N/A", "HARD"},
                         {"45.7%", "N/A", "N/A", "N/A"}, {"52.4%", "N/A", "N/A", "N/A"},
                         "There are 1 shock absorber(s) doubtful."));
}

TEST(HtmlReportPage, DampingRatioIsWorkedOutAfreshUnderTheTextCondition)
{
  // A text that sorts above "0" but is no number counts as 0; one that sorts below "0" (a sign
  // or a blank first) is not shown at all.
  TDAMPRTEST dataSet = ReportDataSet(1);
  // Worked cases: "abc" sorts above "0" and shows 0.0%. "-12.5" and " 45" sort below and show N/A,
  // with N/A rating values too. "1234" shows as 1.23E+3%: three significant digits in exponent
  // form.
  dataSet.Tests[0].Wheels[0].DampingEfficiency = "abc";
  dataSet.Tests[0].Wheels[1].DampingEfficiency = "-12.5";
  dataSet.Tests[0].Wheels[2].DampingEfficiency = " 45";
  dataSet.Tests[0].Wheels[3].DampingEfficiency = "1234";
  EXPECT_EQ(HtmlReportLines(dataSet, dataSet.Tests[0], Files),
            ExpectedPage(StandardFields, {"GOOD", "SOFT", "POOR", "HARD"},
                         {"0.0%", "N/A", "N/A", "1.23E+3%"}, {"52.4%", "N/A", "N/A", "81.0%"}));
}

TEST(HtmlReportPage, PresentFlagDecidesEvenWhenTheWheelHasData)
{
  // A wheel whose present flag is not exactly 1 gets no damping ratio.
  TDAMPRTEST dataSet = ReportDataSet(1);
  // The present flag is 2: the wheel has data, but the flag is not exactly 1.
  dataSet.Tests[0].WheelPresent[0] = 2;
  const QStringList lines = HtmlReportLines(dataSet, dataSet.Tests[0], Files);
  // The damping cell is the line after the row's wheel-name cell.
  const int row = int(lines.indexOf("<td>Front Left Wheel</td>"));
  ASSERT_GT(row, 0);
  EXPECT_EQ(lines[row + 1], "<td>N/A</td>");
}

TEST(HtmlReportPage, ChassisTypeZeroDropsTheRatingValuesAndTheNote)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  // Chassis type "0" removes both the rating value column and the note, so both are passed empty.
  dataSet.Tests[0].ChassisType = "0";
  EXPECT_EQ(HtmlReportLines(dataSet, dataSet.Tests[0], Files),
            ExpectedPage(StandardFields, {"GOOD", "SOFT", "POOR", "HARD"},
                         {"45.7%", "38.3%", "12.5%", "71.0%"}, {}, {}));
}

TEST(HtmlReportPage, FieldTextsShowAsTypedWhateverTheyHold)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  TTest& test = dataSet.Tests[0];
  // Markup characters are escaped as entities. Characters outside ASCII become decimal references:
  // ü becomes &#252;, and the character beyond the basic plane becomes one reference, &#128663;,
  // rather than two surrogate halves.
  test.CustomerName = "Smith & Sons <b>Ltd</b>";
  test.VehicleRegistration = "M\u00fcller \"XY\"";
  test.ExaminerID = "<script>alert(1)</script>";
  dataSet.SerialNumber = "\U0001F697 1";
  // The base path has "&" and "#" in it. Its folder is dropped from the image source, and the file
  // name is percent-encoded: & as %26, # as %23.
  const QStringList lines = HtmlReportLines(dataSet, test, HtmlReportFiles("/tmp/a&b/x&#y"));
  QStringList fields = StandardFields;
  fields[0] = "&#128663; 1";
  fields[5] = "&lt;script&gt;alert(1)&lt;/script&gt;";
  fields[6] = "Smith &amp; Sons &lt;b&gt;Ltd&lt;/b&gt;";
  fields[7] = "M&#252;ller &quot;XY&quot;";
  QStringList expected =
      ExpectedPage(fields, {"GOOD", "SOFT", "POOR", "HARD"}, {"45.7%", "38.3%", "12.5%", "71.0%"});
  // Images by file name alone, encoded as a web address: "#" would end it.
  expected.replaceInStrings("src=\"dampolog", "src=\"x%26%23y");
  EXPECT_EQ(lines, expected);
}

TEST(HtmlReportPage, FileIsAsciiWithCarriageReturnLineFeedAfterEveryLine)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  dataSet.Tests[0].CustomerName = "J\u00f6rg \u00c5berg";
  const QStringList lines = HtmlReportLines(dataSet, dataSet.Tests[0], Files);
  const QByteArray bytes = HtmlReportBytes(lines);
  EXPECT_TRUE(bytes.endsWith("</html>\r\n"));
  // The number of carriage return and line feed pairs equals the number of line feeds, which
  // equals the line count. So the last line is terminated too, and no line feed stands alone.
  EXPECT_EQ(bytes.count("\r\n"), lines.size());
  EXPECT_EQ(bytes.count('\n'), lines.size()) << "no bare line feeds";
  for (char c : bytes)
    ASSERT_EQ(uchar(c) & 0x80, 0);
  // ö and Å come out as &#246; and &#197;, which keeps every byte below 0x80.
  EXPECT_TRUE(bytes.contains("J&#246;rg &#197;berg"));
}

TEST(HtmlReportFiles, NamesAreAppendedToTheBasePath)
{
  const THtmlReportFiles files = HtmlReportFiles("/usr/bin/dampolog");
  // Names are appended without a separator: "dampolog" plus "output.html".
  EXPECT_EQ(files.Page, "/usr/bin/dampologoutput.html");
  EXPECT_EQ(files.Charts[0], "/usr/bin/dampologchart1.png");
  EXPECT_EQ(files.Charts[3], "/usr/bin/dampologchart4.png");
}

TEST(HtmlReportWrite, PageAndItsFourImagesAreWrittenAndReferenced)
{
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(2);
  const QString base = dir.Path("prog");
  QString error;
  // Writes the second test. The page must equal the bytes built from HtmlReportFiles of the same
  // base.
  ASSERT_TRUE(WriteHtmlReport(dataSet, dataSet.Tests[1], base, error)) << error.toStdString();
  const THtmlReportFiles files = HtmlReportFiles(base);
  const QByteArray page = dir.ReadFile("progoutput.html");
  EXPECT_EQ(page, HtmlReportBytes(HtmlReportLines(dataSet, dataSet.Tests[1], files)));
  EXPECT_TRUE(page.contains("Customer 102"));
  for (const QString& chart : files.Charts) {
    EXPECT_TRUE(
        page.contains(("<img src=\"" + QFileInfo(chart).fileName() + "\" alt=").toLatin1()));
    QImage image;
    EXPECT_TRUE(image.load(chart)) << chart.toStdString(); // PNG content under its own name
    // Each chart is written as an image of the default chart size.
    EXPECT_EQ(image.size(), DefaultWheelChartImageSize());
  }
}

TEST(HtmlReportWrite, FailureReportsThePathAndKeepsThePreviousPage)
{
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(2);
  const QString base = dir.Path("prog");
  QString error;
  ASSERT_TRUE(WriteHtmlReport(dataSet, dataSet.Tests[0], base, error));
  const QByteArray before = dir.ReadFile("progoutput.html");
  // A folder where an image must go makes the write fail, even for a privileged user.
  ASSERT_TRUE(QFile::remove(base + "chart2.png"));
  ASSERT_TRUE(QDir().mkdir(base + "chart2.png"));
  // The failure comes for a different test, so an unchanged output.html shows that the page was
  // kept, not rewritten.
  EXPECT_FALSE(WriteHtmlReport(dataSet, dataSet.Tests[1], base, error));
  EXPECT_TRUE(error.startsWith("Failed to write to file \"" + base + "chart2.png\""))
      << error.toStdString();
  EXPECT_EQ(dir.ReadFile("progoutput.html"), before);

  // A base inside folders that do not exist also fails, and the error names the path.
  EXPECT_FALSE(WriteHtmlReport(dataSet, dataSet.Tests[0], dir.Path("missing/folder/prog"), error));
  EXPECT_TRUE(error.contains("missing/folder/prog")) << error.toStdString();
}

// The page names its language where it is not English, and its words are that language's.
TEST(HtmlReportPage, APageInAnotherLanguageSaysWhichAndReadsInIt)
{
  const struct {
    const char* Language;
    const char* Opening;
    const char* FirstField;
    const char* Wheel;
  } cases[] = {
      {"en", "<html><head>", "<tr><td>Serial No.:</td>", "<td>%1 Wheel</td>"},
      {"de", "<html lang=\"de\"><head>", "<tr><td>Seriennr.:</td>", "<td>Rad %1</td>"},
      {"fr", "<html lang=\"fr\"><head>", "<tr><td>N&#176; de s&#233;rie&#160;:</td>",
       "<td>Roue %1</td>"},
  };
  const TDAMPRTEST dataSet = ReportDataSet(1);
  const QLocale before;
  for (const auto& c : cases) {
    // InstallTranslations returns the language it installed. The assertion stops the loop if a
    // language is not available.
    ASSERT_EQ(InstallTranslations(c.Language), c.Language);
    const QStringList lines = HtmlReportLines(dataSet, dataSet.Tests[0], Files);
    // The second line is the html opening tag, which carries a lang attribute only for languages
    // other than English.
    EXPECT_TRUE(lines.value(1).startsWith(c.Opening)) << lines.value(1).toStdString();
    EXPECT_TRUE(lines.contains(c.FirstField)) << c.Language;
    // The wheel row's wording comes from the translated position name and pattern, such as "Rad
    // %1" in German.
    EXPECT_TRUE(lines.contains(QString::fromLatin1(c.Wheel).arg(WheelPositionName(0))))
        << c.Language;
    // Deleting the installed translators lets the next case start from English alone.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
      delete translator;
  }
  // Restores the default locale captured before the loop, so later tests format numbers as before.
  QLocale::setDefault(before);
}
