/*
 * Runs poppler's pdftotext and pdfinfo as child processes and turns their output into pages of
 * positioned words and a map of document fields. Each reader waits up to a minute. When the tool
 * fails or times out it returns an empty result, so a missing file and an unreadable one look
 * alike to callers.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

QString TPdfPage::Text() const
{
  QStringList words;
  for (const TPdfWord& word : Words)
    words << word.Text;
  return words.join(' ');
}

const TPdfWord* TPdfPage::Find(const QString& Text) const
{
  for (const TPdfWord& word : Words)
    if (word.Text == Text)
      return &word;
  return nullptr;
}

QList<TPdfPage> ReadPdf(const QString& Path)
{
  QProcess process;
  // With -bbox, pdftotext writes an HTML listing of each page's size and each word's box to
  // standard output ("-").
  process.start("pdftotext", {"-bbox", Path, "-"});
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return {};
  const QString html = QString::fromUtf8(process.readAllStandardOutput());
  // A match is either a page, which fills groups 1 and 2, or a word, which fills groups 3 to 7.
  // The attributes must appear in exactly this order to match.
  static const QRegularExpression tag(
      R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" )re"
      R"re(xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  QList<TPdfPage> pages;
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      pages.append(TPdfPage{QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
    } else if (!pages.isEmpty()) {
      const QPointF topLeft(m.captured(3).toDouble(), m.captured(4).toDouble());
      const QPointF bottomRight(m.captured(5).toDouble(), m.captured(6).toDouble());
      // Word texts come HTML-escaped. fromHtml turns "&amp;" back into "&", so "Smith & Sons"
      // reads as typed.
      pages.last().Words.append({QTextDocumentFragment::fromHtml(m.captured(7)).toPlainText(),
                                 QRectF(topLeft, bottomRight)});
    }
  }
  return pages;
}

QMap<QString, QString> ReadPdfInfo(const QString& Path)
{
  QProcess process;
  process.start("pdfinfo", {"-enc", "UTF-8", Path});
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return {};
  QMap<QString, QString> info;
  for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
    if (const qsizetype colon = line.indexOf(':'); colon > 0)
      info.insert(line.left(colon), line.mid(colon + 1).trimmed());
  return info;
}
