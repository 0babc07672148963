#pragma once
// Reads a PDF the way a customer's viewer would: through poppler's pdftotext and pdfinfo.
#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>
#include <QStringList>

struct TPdfWord {
  QString Text;
  QRectF Box; // in points, origin at the page's top left
};

struct TPdfPage {
  QSizeF Size; // in points
  QList<TPdfWord> Words;
  QString Text() const; // the words joined by blanks
  // The first word equal to Text, or nullptr.
  const TPdfWord* Find(const QString& Text) const;
};

// Every page with its words; empty when the file cannot be read.
QList<TPdfPage> ReadPdf(const QString& Path);
// The document information pdfinfo shows ("Title", "Author", ...); empty when it cannot read it.
QMap<QString, QString> ReadPdfInfo(const QString& Path);
