// Rewriting one entry of a workbook's zip package: what cannot be rewritten stays as it was.
#include "SampleDataSet.h"
#include "TempDir.h"
#include "WorkbookExport.h"
#include "ZipEntry.h"

#include <gtest/gtest.h>

TEST(ZipEntry, RewritesOneEntryOrLeavesTheArchiveAsItWas)
{
  TTempDir dir;
  ASSERT_TRUE(WriteWorkbook(MakeSampleDataSet({2, 50}), dir.Path("book.xlsx")));
  const QByteArray book = dir.ReadFile("book.xlsx");
  const auto append = [](QByteArray& Xml) {
    Xml += "<!-- amended -->";
    return true;
  };
  const auto refuse = [](QByteArray&) { return false; };
  const struct {
    const char* Case;
    QByteArray Zip;
    QByteArray Name;
    std::function<bool(QByteArray&)> Edit;
    bool Rewritten;
  } cases[] = {
      {"an entry of the package", book, "docProps/app.xml", append, true},
      {"no such entry", book, "docProps/none.xml", append, false},
      {"the edit refuses", book, "docProps/app.xml", refuse, false},
      {"cut short", book.left(book.size() - 30), "docProps/app.xml", append, false},
      {"no archive", "PK\x05\x06 but nothing else", "docProps/app.xml", append, false},
  };
  for (const auto& c : cases) {
    QByteArray zip = c.Zip;
    EXPECT_EQ(RewriteZipEntry(zip, c.Name, c.Edit), c.Rewritten) << c.Case;
    if (!c.Rewritten) {
      EXPECT_EQ(zip, c.Zip) << c.Case;
      continue;
    }
    // Read back by the same code: the entry holds the edit, and a second pass finds it again.
    QByteArray seen;
    EXPECT_TRUE(RewriteZipEntry(zip, c.Name, [&](QByteArray& Xml) {
      seen = Xml;
      return true;
    })) << c.Case;
    EXPECT_TRUE(seen.endsWith("<!-- amended -->")) << c.Case;
  }
}
