#pragma once
// The one-page HTML report of a test: the page text and the four chart images beside it. Usable
// without windows (dampolog-cli and tests); the report form shows what this writes.
#include "Damprtest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

// The report's files, all named by appending to one base path (the program's own path, so
// "/opt/dampolog/dampolog" gives "/opt/dampolog/dampologoutput.html").
struct THtmlReportFiles {
  QString Page;                                // Base + "output.html"
  std::array<QString, WheelCountFixed> Charts; // Base + "chart1.png" .. "chart4.png"
};
THtmlReportFiles HtmlReportFiles(const QString& Base);
// The files of a page saved under a name of the user's: the page itself, and its images beside
// it named after it ("report.html" gives "report-chart1.png" .. "report-chart4.png").
THtmlReportFiles SavedHtmlReportFiles(const QString& PagePath);

// The page's lines, without line ends. Chart n of Files shows wheel n - 1; the page names each
// image by its file name alone, relative to the page, with the wheel and rating as its alt text.
QStringList HtmlReportLines(const TDAMPRTEST& DataSet, const TTest& Test,
                            const THtmlReportFiles& Files);
// The lines as the file holds them: each ends with CR LF. Inserted texts are escaped, and
// characters beyond ASCII are written as character references, so the bytes read the same in
// any code page.
QByteArray HtmlReportBytes(const QStringList& Lines);

// Writes the four chart images (PNG content) and then the page, each replacing its file only
// when completely written. False and Error (the write-failure message) on the first failure;
// the page is then left as it was.
bool WriteHtmlReport(const TDAMPRTEST& DataSet, const TTest& Test, const QString& Base,
                     QString& Error);
bool WriteHtmlReport(const TDAMPRTEST& DataSet, const TTest& Test, const THtmlReportFiles& Files,
                     QString& Error);
