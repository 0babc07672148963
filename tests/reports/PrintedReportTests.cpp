// The printed report, rendered to PDF and read back as a viewer would.
#include "PdfText.h"
#include "PrintedReport.h"
#include "ReportFixture.h"
#include "TempDir.h"

#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// Word boxes include the font's ascent, so a top edge can sit a few points from the margin it was
// drawn at.
constexpr double Tolerance = 4.0; // points: a word's box includes its font's ascent

// Ok and Error come from Print, PageCount is what the report counted, and Pages is the PDF as
// pdftotext reads it.
struct TPrinted {
  bool Ok = false;
  int PageCount = 0;
  QString Error;
  QList<TPdfPage> Pages;
};

TPrinted PrintToPdf(const TDAMPRTEST& DataSet, TPrintRange Range, bool Landscape = false,
                    const QPageSize& Size = QPageSize(QPageSize::A4))
{
  TTempDir dir;
  const QString path = dir.Path("report.pdf");
  TPrinted printed;
  {
    QPdfWriter pdf(path);
    // Zero writer margins make the report's own margins, as fractions of the sheet, the ones the
    // tests measure.
    pdf.setPageLayout(QPageLayout(Size, Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0)));
    TPrintedReport report(DataSet);
    printed.Ok = report.Print(pdf, Range, printed.Error);
    printed.PageCount = report.PageCount();
  }
  // The writer has been destroyed at the end of the scope above, so the file is complete. It is
  // read before the temporary folder goes away.
  printed.Pages = ReadPdf(path);
  return printed;
}

// Words after Label on the same line, up to the line's end.
QString ValueRightOf(const TPdfPage& Page, const QString& Label)
{
  const TPdfWord* label = Page.Find(Label);
  if (!label)
    return {};
  QStringList words;
  for (const TPdfWord& word : Page.Words)
    if (qAbs(word.Box.top() - label->Box.top()) < 1 && word.Box.left() > label->Box.right())
      words << word.Text;
  return words.join(' ');
}

// The words on the line of Word, right of it.
QStringList RightOf(const TPdfPage& Page, const TPdfWord& Word)
{
  QStringList row;
  for (const TPdfWord& other : Page.Words)
    if (qAbs(other.Box.top() - Word.Box.top()) < 1 && other.Box.left() > Word.Box.left())
      row << other.Text;
  return row;
}

// The table row of a wheel: the words after its name on the table's line (the graphs' titles
// name the wheels too, higher up the page).
QStringList TableRow(const TPdfPage& Page, const QString& Position)
{
  // Searches from the last word backward, so the table row is found before the graph titles higher
  // up. For "Rear Left", a "Rear" followed by "Left Wheel" is taken, and the cells after it are
  // returned.
  for (auto it = Page.Words.crbegin(); it != Page.Words.crend(); ++it) {
    if (it->Text != Position.section(' ', 0, 0))
      continue;
    const QStringList row = RightOf(Page, *it);
    if (row.value(0) == Position.section(' ', 1, 1) && row.value(1) == "Wheel")
      return row.mid(2);
  }
  return {};
}

// The "Wheel" heading of the table.
const TPdfWord* TableHeading(const TPdfPage& Page)
{
  for (const TPdfWord& word : Page.Words)
    if (word.Text == "Wheel" && RightOf(Page, word).value(0) == "Damping")
      return &word;
  return nullptr;
}

} // namespace

TEST(PrintedReportLayout, PageGeometrySwapsMarginRatiosWithOrientation)
{
  // The left margin is 5% of the width and the top 2.5% of the height, truncated: 9917 × 0.05 =
  // 495.85 gives 495, and 14033 × 0.025 = 350.8 gives 350. Landscape swaps the ratios.
  const TPageGeometry portrait = PageGeometry(9917, 14033, false);
  EXPECT_EQ(portrait.Left, 495);
  EXPECT_EQ(portrait.Top, 350);
  EXPECT_EQ(portrait.Right, 9917 - 495);
  EXPECT_EQ(portrait.Bottom, 14033 - 350);
  // The printable height loses the top margin twice: 14033 − 2 × 350 = 13333.
  EXPECT_EQ(portrait.PrintableHeight(), 14033 - 700);
  const TPageGeometry landscape = PageGeometry(14033, 9917, true);
  EXPECT_EQ(landscape.Left, 350);
  EXPECT_EQ(landscape.Top, 495);
  EXPECT_EQ(landscape.Right, 14033 - 350);
}

TEST(PrintedReportLayout, GraphAreaAndQuadrantsEndExactlyAtTheirEdges)
{
  // Left, top, right and bottom edges of a rectangle.
  auto edges = [](const QRect& R) {
    // Right and bottom as left plus width, because QRect::right() is one less than that.
    return std::array<int, 4>{R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
  };
  const TPageGeometry portrait = PageGeometry(9917, 14033, false); // P = 13333
  const QRect area = SectionGraphArea(portrait, 3000);
  // The area spans the margins and half the printable height: 3000 + 6666 = 9666.
  EXPECT_EQ(edges(area), (std::array<int, 4>{495, 3000, 9422, 3000 + 13333 / 2}));
  // Less than half the printable height left: the area reaches the bottom edge.
  EXPECT_EQ(edges(SectionGraphArea(portrait, 8000)), (std::array<int, 4>{495, 8000, 9422, 13683}));
  const TPageGeometry landscape = PageGeometry(14033, 9917, true);
  // In landscape the area runs to the bottom edge at 9422, though 2000 plus half of 8927 would end
  // near 6463.
  EXPECT_EQ(edges(SectionGraphArea(landscape, 2000)), (std::array<int, 4>{350, 2000, 13683, 9422}));

  // g = 123, mx = (495 + 9422) / 2 - g = 4835, my = (3000 + 9666) / 2 - g = 6210.
  const auto quadrants = GraphQuadrants(portrait, area);
  EXPECT_EQ(edges(quadrants[0]), (std::array<int, 4>{495, 3000, 4835, 6210}));  // front left
  EXPECT_EQ(edges(quadrants[1]), (std::array<int, 4>{5081, 3000, 9422, 6210})); // front right
  EXPECT_EQ(edges(quadrants[2]), (std::array<int, 4>{5081, 6456, 9422, 9666})); // rear right
  EXPECT_EQ(edges(quadrants[3]), (std::array<int, 4>{495, 6456, 4835, 9666}));  // rear left
}

TEST(PrintedReportLayout, RangeBoxesClipAndEmptyRanges)
{
  auto range = [](int From, int To, int Count) {
    const TPrintRange r = PrintRange(From, To, Count);
    // PrintRange turns one-based, inclusive From and To into zero-based First and a Last that is
    // excluded.
    return std::pair(r.First, r.Last);
  };
  EXPECT_EQ(range(1, 3, 5), std::pair(0, 3));
  EXPECT_EQ(range(2, 9, 5), std::pair(1, 5));  // To clipped to the number of tests
  EXPECT_EQ(range(-4, 2, 5), std::pair(0, 2)); // From below 1 taken as 1
  // Empty ranges are compared by length only.
  EXPECT_EQ(range(1, 0, 5).second - range(1, 0, 5).first, 0);
  EXPECT_EQ(range(4, 2, 5).second - range(4, 2, 5).first, 0);
  EXPECT_EQ(range(7, 9, 5).second - range(7, 9, 5).first, 0);
}

TEST(PrintedReportPdf, SingleTestIsOnePageWithoutFooter)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1));
  ASSERT_TRUE(printed.Ok) << printed.Error.toStdString();
  EXPECT_EQ(printed.PageCount, 1);
  ASSERT_EQ(printed.Pages.size(), 1);
  const TPdfPage& page = printed.Pages[0];
  EXPECT_TRUE(page.Text().startsWith("Ardelo Dampolog")) << page.Text().toStdString();
  EXPECT_EQ(page.Find("Page"), nullptr);

  EXPECT_EQ(ValueRightOf(page, "Downloaded:"), "12/03/2026 11:00:00");
  EXPECT_EQ(ValueRightOf(page, "Firmware:"), "2.14");
  // ValueRightOf matches one word, so a label of several words is found by its last word.
  EXPECT_EQ(ValueRightOf(page, "due:"), "01/02/2027");
  EXPECT_EQ(ValueRightOf(page, "date/time:"), "12/03/2026 10:15:00");
  EXPECT_EQ(ValueRightOf(page, "Registration:"), "AB-101-CD");
  EXPECT_TRUE(page.Text().contains("There are 1 shock absorber(s) failed and 1 shock absorber(s) "
                                   "doubtful."));
  // Rating words on the graphs, then the table with its rating value column.
  for (const char* word : {"GOOD", "SOFT", "POOR", "HARD"})
    EXPECT_EQ(page.Text().count(word), 2) << word;
  const TPdfWord* heading = TableHeading(page);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(RightOf(page, *heading),
            QStringList({"Damping", "Ratio", "Rating", "Value", "Suspension", "Rating"}));
  EXPECT_EQ(TableRow(page, "Front Left"), QStringList({"45.7%", "52.4%", "GOOD"}));
  EXPECT_EQ(TableRow(page, "Rear Left"), QStringList({"71.0%", "81.0%", "HARD"}));
}

TEST(PrintedReportPdf, UntestedWheelRowIsNotAvailableAndChassisZeroDropsRatingValue)
{
  TDAMPRTEST dataSet = ReportDataSet(2);
  // A due date of a single space prints as N/A.
  dataSet.CalibrationDueDate = " "; // a file without a due date
  SetUntested(dataSet.Tests[0], 2);
  dataSet.Tests[1].ChassisType = "0";
  dataSet.Tests[1].Wheels[1].DampingEfficiency = "";
  // A damping of "0" prints as 0.0% here, while an empty one prints N/A.
  dataSet.Tests[1].Wheels[3].DampingEfficiency = "0"; // printed as a number, unlike the page
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 2, 2));
  ASSERT_EQ(printed.Pages.size(), 2);
  const TPdfPage& first = printed.Pages[0];
  EXPECT_EQ(TableRow(first, "Rear Right"), QStringList({"N/A", "N/A", "N/A"}));
  EXPECT_EQ(ValueRightOf(first, "due:"), "N/A");
  EXPECT_TRUE(first.Text().contains("Rating Value"));

  const TPdfPage& second = printed.Pages[1];
  EXPECT_FALSE(second.Text().contains("Rating Value"));
  EXPECT_FALSE(second.Text().contains("shock absorber")) << "no note for chassis type 0";
  EXPECT_EQ(TableRow(second, "Front Right"), QStringList({"N/A", "SOFT"}));
  EXPECT_EQ(TableRow(second, "Rear Left"), QStringList({"0.0%", "HARD"}));
  // The rating column follows the damping column directly.
  const TPdfWord* heading = TableHeading(second);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(RightOf(second, *heading), QStringList({"Damping", "Ratio", "Suspension", "Rating"}));
}

TEST(PrintedReportPdf, NumbersUseTheUsersDecimalSeparator)
{
  // Set before the data set is built. The locale is reset to English (United States) right after
  // printing, before any assertion can return early.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TDAMPRTEST dataSet = ReportDataSet(1); // built under the comma locale
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_EQ(printed.Pages.size(), 1);
  EXPECT_EQ(TableRow(printed.Pages[0], "Front Left"), QStringList({"45,7%", "52,4%", "GOOD"}));
}

TEST(PrintedReportPdf, EveryPageHasHeaderAndNumberedFooterWhenMoreThanOne)
{
  const TDAMPRTEST dataSet = ReportDataSet(3);
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 3, 3));
  EXPECT_EQ(printed.PageCount, 3);
  ASSERT_EQ(printed.Pages.size(), 3);
  for (int n = 0; n < 3; ++n) {
    const TPdfPage& page = printed.Pages[n];
    EXPECT_TRUE(page.Text().startsWith("Ardelo Dampolog"));
    EXPECT_TRUE(page.Text().contains(QStringLiteral("Customer %1").arg(101 + n)));
    EXPECT_TRUE(page.Text().endsWith(QStringLiteral("Page %1").arg(n + 1)))
        << page.Text().toStdString();
    // The footer ends at the right edge, at the very bottom of the sheet.
    ASSERT_FALSE(page.Words.isEmpty());
    const TPdfWord* number = &page.Words.last();
    // The page number's right edge sits at 95% of the width, within a point, and its bottom within
    // 8 points of the sheet's foot.
    EXPECT_NEAR(number->Box.right(), page.Size.width() * 0.95, 1.0);
    EXPECT_GT(number->Box.bottom(), page.Size.height() - 8);
  }
  // The first page's body starts under the title, later ones under the logo.
  const double logoHeight = 312.0 / 600 * 72;
  const double top = printed.Pages[0].Size.height() * 0.025;
  EXPECT_LT(printed.Pages[0].Find("Serial")->Box.top(), top + logoHeight);
  EXPECT_GT(printed.Pages[1].Find("Serial")->Box.top(), top + logoHeight);
}

TEST(PrintedReportPdf, EmptyRangeGivesOnePageWithTheHeaderAlone)
{
  const TDAMPRTEST dataSet = ReportDataSet(3);
  // From 3 to 2 is empty. The print still succeeds and gives one page with only the header.
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(3, 2, 3));
  ASSERT_TRUE(printed.Ok);
  ASSERT_EQ(printed.Pages.size(), 1);
  EXPECT_EQ(printed.Pages[0].Text(), "Ardelo Dampolog");
}

TEST(PrintedReportPdf, MarginsInPortraitAndLandscape)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  for (bool landscape : {false, true}) {
    const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1), landscape);
    ASSERT_FALSE(printed.Pages.isEmpty());
    const TPdfPage& page = printed.Pages[0];
    // The same ratios as PageGeometry: for A4 portrait, 595.28 × 0.05 is about 29.8 points left
    // and 841.89 × 0.025 about 21 points top.
    const double left = page.Size.width() * (landscape ? 0.025 : 0.05);
    const double top = page.Size.height() * (landscape ? 0.05 : 0.025);
    const TPdfWord* title = page.Find("Ardelo");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->Box.left(), left, 0.5) << landscape;
    EXPECT_NEAR(title->Box.top(), top, Tolerance) << landscape;
    EXPECT_NEAR(page.Find("Serial")->Box.left(), left, 0.5);
    // The table is inset by half the margin on both sides.
    const TPdfWord* wheel = TableHeading(page);
    // In landscape the table moves to the next page, so it may be missing here.
    if (wheel) {
      EXPECT_GT(wheel->Box.left(), left * 1.5);
    }
  }
}

TEST(PrintedReportPdf, PortraitGraphsTakeAtMostHalfThePageAndTheTableFollowsThem)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1));
  ASSERT_EQ(printed.Pages.size(), 1);
  const TPdfPage& page = printed.Pages[0];
  // For A4 portrait, 841.89 × 0.95 is about 799.8 points, so the gap must fall between about 399.9
  // and 459.9.
  const double printable = page.Size.height() * 0.95;
  const TPdfWord* registration = page.Find("Registration:");
  const TPdfWord* header = TableHeading(page);
  ASSERT_TRUE(registration && header);
  // From the graphs' top (after the blank line and note) to the table: half the printable
  // height plus the table's inset.
  const double gap = header->Box.top() - registration->Box.bottom();
  EXPECT_LT(gap, printable / 2 + 60);
  EXPECT_GT(gap, printable / 2);
}

TEST(PrintedReportPdf, LandscapeTableGoesToTheNextPageInsteadOfOffTheSheet)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1), true);
  ASSERT_EQ(printed.Pages.size(), 2);
  EXPECT_TRUE(printed.Pages[0].Text().contains("GOOD"));
  EXPECT_FALSE(printed.Pages[0].Text().contains("Suspension Rating"));
  EXPECT_TRUE(printed.Pages[0].Text().endsWith("Page 1"));
  const TPdfPage& second = printed.Pages[1];
  EXPECT_TRUE(second.Text().startsWith("Ardelo Dampolog Wheel Damping Ratio"))
      << second.Text().toStdString();
  EXPECT_TRUE(second.Text().endsWith("Page 2"));
  // The last two words are the footer's "Page" and its number, which sit below the bottom margin.
  for (const TPdfWord& word : second.Words.mid(0, second.Words.size() - 2)) // all but the footer
    EXPECT_LT(word.Box.bottom(), second.Size.height() * 0.95 + 1) << word.Text.toStdString();
}

TEST(PrintedReportPdf, GraphsMoveToTheNextPageWhenTheBlocksLeaveTooLittleRoom)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  // A short sheet: the text blocks leave less than a third of the printable height.
  const QPageSize shortSheet(QSizeF(100, 120), QPageSize::Millimeter, "short",
                             QPageSize::ExactMatch);
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1), false, shortSheet);
  ASSERT_GE(printed.Pages.size(), 2);
  EXPECT_TRUE(printed.Pages[0].Text().contains("Registration:"));
  EXPECT_FALSE(printed.Pages[0].Text().contains("GOOD"));
  const TPdfPage& second = printed.Pages[1];
  EXPECT_TRUE(second.Text().startsWith("Ardelo Dampolog"));
  EXPECT_TRUE(second.Text().contains("GOOD"));
  // The second page repeats only the header above the graphs.
  EXPECT_FALSE(second.Text().contains("Serial")) << "the text blocks are not repeated";
}

TEST(PrintedReportPdf, LongNoteWrapsWithinTheMargins)
{
  TDAMPRTEST dataSet = ReportDataSet(1);
  TTest& test = dataSet.Tests[0];
  // Wheels 2 and 3 are the rear pair: 60 against 10.
  test.Wheels[0].RefRating = "90"; // both axles differ by more than 15
  test.Wheels[2].RefRating = "60";
  test.Wheels[3].RefRating = "10";
  const TPrinted printed = PrintToPdf(dataSet, PrintRange(1, 1, 1));
  ASSERT_EQ(printed.Pages.size(), 1);
  const TPdfPage& page = printed.Pages[0];
  EXPECT_TRUE(page.Text().contains("The rating difference of the rear axle exceeds 15%."));
  for (const TPdfWord& word : page.Words)
    EXPECT_LT(word.Box.right(), page.Size.width() * 0.95 + 1) << word.Text.toStdString();
}

TEST(PrintedReportPdf, DeviceThatCannotBePaintedReportsFailure)
{
  const TDAMPRTEST dataSet = ReportDataSet(1);
  // A path in a folder that does not exist cannot be opened, so painting on this writer fails.
  QPdfWriter pdf("/nonexistent-folder/report.pdf");
  TPrintedReport report(dataSet);
  QString error;
  EXPECT_FALSE(report.Print(pdf, PrintRange(1, 1, 1), error));
  EXPECT_FALSE(error.isEmpty());
  // A failed print counts no pages.
  EXPECT_EQ(report.PageCount(), 0);
}
