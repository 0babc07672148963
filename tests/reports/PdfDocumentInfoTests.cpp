// The printed report's PDF names its examiners, vehicles and test dates, read back by pdfinfo.
#include "PdfDocumentInfo.h"
#include "PdfText.h"
#include "ReportFixture.h"
#include "TempDir.h"

#include <QFile>
#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

// The report of Range written as the CLI and the print dialog write it, then amended.
QString AmendedReport(const TTempDir& Dir, const TDAMPRTEST& DataSet, TPrintRange Range)
{
  // The writer lives in an inner scope so the PDF is finished before AddPdfDocumentInfo amends the
  // file.
  const QString path = Dir.Path("report.pdf");
  {
    QPdfWriter pdf(path);
    // The title set here must survive the amendment.
    pdf.setTitle("garage - Ardelo Dampolog");
    QString error;
    EXPECT_TRUE(TPrintedReport(DataSet).Print(pdf, Range, error));
  }
  QString error;
  EXPECT_TRUE(AddPdfDocumentInfo(path, ReportDocumentInfo(DataSet, Range), error))
      << error.toStdString();
  return path;
}

} // namespace

TEST(PdfDocumentInfo, ExaminersVehiclesAndDatesOfThePrintedRange)
{
  const struct {
    const char* Case;
    // Range is zero-based with Last excluded: {1, 2} prints test 102 only.
    QStringList Examiners; // of tests 101, 102, 103
    TPrintRange Range;
    QString Author; // empty: pdfinfo shows none
    QString Subject;
    QString Keywords;
  } cases[] = {
      {"one examiner named once",
       {"EX-7", "EX-7", "EX-7"},
       {0, 3},
       "EX-7",
       "Suspension test report of AB-101-CD, AB-102-CD, AB-103-CD (12/03/2026)",
       "AB-101-CD, 12/03/2026, AB-102-CD, AB-103-CD"},
      {"only the printed tests",
       {"EX-7", QStringLiteral("Jürgen Öztürk"), "EX-9"},
       {1, 2},
       QStringLiteral("Jürgen Öztürk"),
       "Suspension test report of AB-102-CD (12/03/2026)",
       "AB-102-CD, 12/03/2026"},
      {"no examiner known",
       {"", " ", ""},
       {0, 2},
       "",
       "Suspension test report of AB-101-CD, AB-102-CD (12/03/2026)",
       "AB-101-CD, 12/03/2026, AB-102-CD"},
  };
  for (const auto& c : cases) {
    TDAMPRTEST dataSet = ReportDataSet(3);
    for (int t = 0; t < 3; ++t)
      dataSet.Tests[t].ExaminerID = c.Examiners[t];
    TTempDir dir;
    const QString path = AmendedReport(dir, dataSet, c.Range);
    const QMap<QString, QString> info = ReadPdfInfo(path);
    EXPECT_EQ(info.value("Author"), c.Author) << c.Case;
    EXPECT_EQ(info.value("Subject"), c.Subject) << c.Case;
    EXPECT_EQ(info.value("Keywords"), c.Keywords) << c.Case;
    // What the writer put there stays, and the pages still read.
    EXPECT_EQ(info.value("Title"), "garage - Ardelo Dampolog") << c.Case;
    // In portrait each test takes one page, so the page count is Last minus First.
    EXPECT_EQ(info.value("Pages").toInt(), c.Range.Last - c.Range.First) << c.Case;
    EXPECT_EQ(ReadPdf(path).size(), c.Range.Last - c.Range.First) << c.Case;
  }
}

TEST(PdfDocumentInfo, AFileThatIsNoReadablePdfIsLeftAsItWas)
{
  TTempDir dir;
  // The file has a PDF header and an end marker but no cross-reference table for the amendment to
  // work from.
  const QByteArray notPdf = "%PDF-1.4\nno cross-reference table\n%%EOF\n";
  ASSERT_TRUE(dir.WriteFile("broken.pdf", notPdf));
  TPdfDocumentInfo info;
  info.Author = "EX-7";
  for (const QString& path : {dir.Path("broken.pdf"), dir.Path("missing.pdf")}) {
    QString error;
    EXPECT_FALSE(AddPdfDocumentInfo(path, info, error)) << path.toStdString();
    EXPECT_FALSE(error.isEmpty()) << path.toStdString();
  }
  // A failed amendment leaves the broken file byte for byte as it was.
  EXPECT_EQ(dir.ReadFile("broken.pdf"), notPdf);
  // A missing path is not created by the failed attempt.
  EXPECT_FALSE(QFile::exists(dir.Path("missing.pdf")));
}
