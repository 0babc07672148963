#pragma once
// The document information of a printed report's PDF: who tested which vehicle when. Qt's PDF
// writer sets only the title and creator, so the rest is added to the finished file as an
// incremental update, the way PDF editors amend a document without rewriting it.
#include "PrintedReport.h"

#include <QString>

struct TPdfDocumentInfo {
  QString Author;   // the examiners
  QString Subject;  // the report, its vehicles and test dates
  QString Keywords; // the vehicle registrations and test dates
};

// From the tests of Range, as the printed report clips it: their distinct examiner IDs, vehicle
// registrations and test dates; entries stay empty where no test has the text.
TPdfDocumentInfo ReportDocumentInfo(const TDAMPRTEST& DataSet, TPrintRange Range);

// Adds Info's non-empty entries that the PDF file at Path does not have yet, keeping the entries
// it has. False, with Error set, when the file cannot be read or written or is not a PDF with a
// cross-reference table; the file is then unchanged.
bool AddPdfDocumentInfo(const QString& Path, const TPdfDocumentInfo& Info, QString& Error);
