#include "PdfDocumentInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <optional>

namespace {

// The document information's words, for the translations.
class TPdfTexts {
  Q_DECLARE_TR_FUNCTIONS(TPdfDocumentInfo)
};

// Distinct non-empty texts in the order they first appear, joined by ", ".
QString JoinDistinct(const QStringList& Texts)
{
  QStringList distinct;
  for (const QString& text : Texts)
    if (const QString trimmed = text.trimmed(); !trimmed.isEmpty() && !distinct.contains(trimmed))
      distinct << trimmed;
  return distinct.join(QStringLiteral(", "));
}

// A PDF text string: UTF-16BE after a byte order mark, hex-coded, so no character needs escaping.
QByteArray PdfText(const QString& Text)
{
  QByteArray out = "<FEFF";
  for (const QChar c : Text)
    out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  return out + '>';
}

// What an incremental update needs from the file's last trailer.
struct TTrailer {
  qint64 Xref = -1; // offset of the cross-reference table
  qint64 Size = 0;  // number of object slots
  QByteArray Root;  // "n g R"
  qint64 InfoNumber = -1;
};

std::optional<TTrailer> LastTrailer(const QByteArray& Pdf)
{
  TTrailer trailer;
  const qsizetype start = Pdf.lastIndexOf("startxref");
  if (start < 0)
    return std::nullopt;
  bool ok = false;
  trailer.Xref = Pdf.mid(start + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
  // A cross-reference stream (PDF 1.5 and later) is not read here.
  if (!ok || trailer.Xref < 0 || !Pdf.mid(trailer.Xref, 4).startsWith("xref"))
    return std::nullopt;
  const qsizetype dictionary = Pdf.indexOf("trailer", trailer.Xref);
  if (dictionary < 0 || dictionary > start)
    return std::nullopt;
  const QString text = QString::fromLatin1(Pdf.mid(dictionary, start - dictionary));
  const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(text);
  const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(text);
  const auto info = QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+\\d+\\s+R")).match(text);
  if (!size.hasMatch() || !root.hasMatch())
    return std::nullopt;
  trailer.Size = size.captured(1).toLongLong();
  trailer.Root = root.captured(1).toLatin1();
  if (info.hasMatch())
    trailer.InfoNumber = info.captured(1).toLongLong();
  return trailer;
}

// The offset of object Number from the cross-reference table at Xref, or -1.
qint64 ObjectOffset(const QByteArray& Pdf, qint64 Xref, qint64 Number)
{
  const qsizetype end = Pdf.indexOf("trailer", Xref);
  const QList<QByteArray> tokens = Pdf.mid(Xref + 4, end - Xref - 4).simplified().split(' ');
  qsizetype i = 0;
  while (i + 1 < tokens.size()) {
    const qint64 first = tokens[i].toLongLong();
    const qint64 count = tokens[i + 1].toLongLong();
    i += 2;
    if (count < 0 || i + 3 * count > tokens.size())
      return -1;
    if (Number >= first && Number < first + count) {
      const qsizetype entry = i + 3 * (Number - first);
      return tokens[entry + 2] == "n" ? tokens[entry].toLongLong() : -1;
    }
    i += 3 * count;
  }
  return -1;
}

// The entries of the dictionary of the object at Offset, without its "<<" and ">>".
QByteArray DictionaryEntries(const QByteArray& Pdf, qint64 Offset)
{
  const qsizetype end = Pdf.indexOf("endobj", Offset);
  const qsizetype open = Pdf.indexOf("<<", Offset);
  const qsizetype close = Pdf.lastIndexOf(">>", end);
  if (Offset < 0 || end < 0 || open < 0 || close < open || close > end)
    return {};
  return Pdf.mid(open + 2, close - open - 2).trimmed();
}

} // namespace

TPdfDocumentInfo ReportDocumentInfo(const TDAMPRTEST& DataSet, TPrintRange Range)
{
  QStringList examiners, vehicles, dates, keywords;
  const int last = qMin(Range.Last, int(DataSet.Tests.size()));
  for (int t = qMax(Range.First, 0); t < last; ++t) {
    const TTest& test = DataSet.Tests[t];
    examiners << test.ExaminerID;
    vehicles << test.VehicleRegistration;
    dates << test.TestDate;
    keywords << test.VehicleRegistration << test.TestDate;
  }
  TPdfDocumentInfo info;
  info.Author = JoinDistinct(examiners);
  info.Keywords = JoinDistinct(keywords);
  const QString vehicleList = JoinDistinct(vehicles);
  const QString dateList = JoinDistinct(dates);
  if (vehicleList.isEmpty() && dateList.isEmpty())
    info.Subject = TPdfTexts::tr("Suspension test report");
  else if (dateList.isEmpty())
    //: The PDF's subject; %1 lists the vehicles' registrations.
    info.Subject = TPdfTexts::tr("Suspension test report of %1").arg(vehicleList);
  else if (vehicleList.isEmpty())
    //: The PDF's subject; %1 lists the tests' dates.
    info.Subject = TPdfTexts::tr("Suspension test report (%1)").arg(dateList);
  else
    //: The PDF's subject; %1 lists the vehicles' registrations, %2 the tests' dates.
    info.Subject = TPdfTexts::tr("Suspension test report of %1 (%2)").arg(vehicleList, dateList);
  return info;
}

bool AddPdfDocumentInfo(const QString& Path, const TPdfDocumentInfo& Info, QString& Error)
{
  QFile in(Path);
  if (!in.open(QIODevice::ReadOnly)) {
    Error = in.errorString();
    return false;
  }
  QByteArray pdf = in.readAll();
  in.close();
  const std::optional<TTrailer> trailer = LastTrailer(pdf);
  if (!pdf.startsWith("%PDF-") || !trailer) {
    Error = QStringLiteral("\"%1\" is not a PDF file this program can amend.").arg(Path);
    return false;
  }
  QByteArray entries;
  if (trailer->InfoNumber >= 0)
    entries = DictionaryEntries(pdf, ObjectOffset(pdf, trailer->Xref, trailer->InfoNumber));
  for (const auto& [key, value] :
       {std::pair{"/Author", Info.Author}, std::pair{"/Subject", Info.Subject},
        std::pair{"/Keywords", Info.Keywords}})
    if (!value.isEmpty() && !entries.contains(key))
      entries += '\n' + QByteArray(key) + ' ' + PdfText(value);

  // A new information dictionary in a new object, and a trailer that points to it and back to
  // the previous cross-reference table.
  if (!pdf.endsWith('\n'))
    pdf += '\n';
  const qint64 number = trailer->Size;
  const qint64 object = pdf.size();
  pdf += QByteArray::number(number) + " 0 obj\n<<\n" + entries + "\n>>\nendobj\n";
  const qint64 xref = pdf.size();
  pdf += "xref\n" + QByteArray::number(number) + " 1\n" +
         QByteArray::number(object).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<<\n/Size " + QByteArray::number(number + 1) + "\n/Root " + trailer->Root +
         "\n/Info " + QByteArray::number(number) + " 0 R\n/Prev " +
         QByteArray::number(trailer->Xref) + "\n>>\nstartxref\n" + QByteArray::number(xref) +
         "\n%%EOF\n";

  QSaveFile out(Path);
  if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit()) {
    Error = out.errorString();
    return false;
  }
  return true;
}
