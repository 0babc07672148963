#include "HtmlReport.h"

#include "Evaluation.h"
#include "ReportTexts.h"
#include "WheelChart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace {

// Field texts are shown as typed: markup characters escaped, the rest of the text unchanged.
QString Escaped(const QString& Text)
{
  const QString escaped = Text.toHtmlEscaped();
  QString out;
  out.reserve(escaped.size());
  for (qsizetype i = 0; i < escaped.size(); ++i) {
    const QChar c = escaped.at(i);
    if (c.unicode() < 0x80) {
      out += c;
    } else if (c.isHighSurrogate() && i + 1 < escaped.size() &&
               escaped.at(i + 1).isLowSurrogate()) {
      out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, escaped.at(i + 1)));
      ++i;
    } else {
      out += QStringLiteral("&#%1;").arg(c.unicode());
    }
  }
  return out;
}

void AddField(QStringList& Lines, const QString& Label, const QString& Text)
{
  Lines << QStringLiteral("<tr><td>%1</td>").arg(Escaped(Label)) << "<td>" << Escaped(Text)
        << "</td></tr>";
}

// The report's texts, under the report's own name for the translations.
class THtmlReport {
  Q_DECLARE_TR_FUNCTIONS(THtmlReport)
};

// The page's opening tag: in another language than English it says which, for a reader's voice
// and hyphenation; the English page stays as it always was.
QString HtmlTag()
{
  //: The language code of this translation (de, fr), which the HTML report names.
  const QString language = THtmlReport::tr("en", "language code");
  return language == QLatin1String("en")
             ? QStringLiteral("<html>")
             : QStringLiteral("<html lang=\"%1\">").arg(Escaped(language));
}

// The image is named relative to the page, so the folder can be moved, mailed or served whole.
void AddChart(QStringList& Lines, const THtmlReportFiles& Files, const TReportTexts& Texts,
              int Wheel)
{
  const QString& Performance = Texts.Performance[Wheel];
  const QString name =
      QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(Files.Charts[Wheel]).fileName()));
  //: The picture's text: %1 is a wheel position such as Front Left, %2 its rating word.
  const QString alt = THtmlReport::tr("%1 Wheel: %2").arg(WheelPositionName(Wheel), Performance);
  Lines << "<td><center><img src=\"" + Escaped(name) + "\" alt=\"" + Escaped(alt) + "\">"
        //: %1 is the wheel's rating word.
        << "<br>" + Escaped(THtmlReport::tr("Performance: %1").arg(Performance))
        << "<br><br><br></center></td>";
}

// The damping ratio of the page's table: only for a wheel that was tested, and worked out
// afresh, a text that is no number counting as 0.
QString DampingRatioCell(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const TWheel wheel = ReportWheel(Test, Index);
  // The same display condition as the chart title: the text sorts above "0".
  if (!WheelTested(Test, Index) || !(wheel.DampingEfficiency > QLatin1String("0")))
    //: A wheel not tested.
    return THtmlReport::tr("N/A");
  return PercentText(DataSet.NumberOrZero(wheel.DampingEfficiency));
}

// The rating value beside it, under the same condition.
QString RatingValueCell(const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  if (!WheelTested(Test, Index) ||
      !(ReportWheel(Test, Index).DampingEfficiency > QLatin1String("0")))
    return THtmlReport::tr("N/A");
  return PercentText(DataSet.NumberOrZero(ReportWheel(Test, Index).RefRating));
}

bool WriteFile(const QString& Path, const QByteArray& Bytes, QString& Error)
{
  QSaveFile file(Path);
  if (file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit())
    return true;
  Error = WriteFailureMessage(Path);
  return false;
}

} // namespace

THtmlReportFiles HtmlReportFiles(const QString& Base)
{
  THtmlReportFiles files;
  files.Page = Base + "output.html";
  for (int n = 0; n < WheelCountFixed; ++n)
    files.Charts[n] = Base + QStringLiteral("chart%1.png").arg(n + 1);
  return files;
}

THtmlReportFiles SavedHtmlReportFiles(const QString& PagePath)
{
  const QFileInfo page(PagePath);
  THtmlReportFiles files;
  files.Page = PagePath;
  for (int n = 0; n < WheelCountFixed; ++n)
    files.Charts[n] =
        page.dir().filePath(page.completeBaseName() + QStringLiteral("-chart%1.png").arg(n + 1));
  return files;
}

QStringList HtmlReportLines(const TDAMPRTEST& DataSet, const TTest& Test,
                            const THtmlReportFiles& Files)
{
  const TReportTexts texts = ReportTexts(DataSet, Test);
  QStringList lines;
  lines << "<!DOCTYPE html>"
        << HtmlTag() + "<head><meta charset=\"utf-8\"><title>" +
               Escaped(THtmlReport::tr("Suspension Test")) + "</title></head>"
        << "<body>"
        << "<h1>Ardelo Dampolog</h1>"
        << "<table border=\"0\">";
  AddField(lines, THtmlReport::tr("Serial No.:"), texts.SerialNo);
  AddField(lines, THtmlReport::tr("Download Date:"), texts.DownloadDate);
  AddField(lines, THtmlReport::tr("Firmware:"), texts.Firmware);
  AddField(lines, THtmlReport::tr("Calibration Date:"), texts.CalDate);
  AddField(lines, THtmlReport::tr("Test Date/Time:"), texts.TestDateTime);
  AddField(lines, THtmlReport::tr("Examiner ID:"), texts.ExaminerID);
  AddField(lines, THtmlReport::tr("Customer Name:"), texts.CustomerName);
  AddField(lines, THtmlReport::tr("Vehicle Rego:"), texts.VehicleRegistration);
  lines << "</table>";
  // The one sentence the window and the printed report show under the fields.
  const QString note = DataSet.BuildSummaryNote(Test);
  if (!note.isEmpty())
    lines << "<p class=\"note\"><b>" + Escaped(note) + "</b></p>";
  lines << "<hr>"
        << "<table border=0>"
        << "<tr>";
  AddChart(lines, Files, texts, 0);
  AddChart(lines, Files, texts, 1);
  lines << "</tr>"
        << "<tr>";
  // The lower row shows rear left before rear right, as the main window does.
  AddChart(lines, Files, texts, 3);
  AddChart(lines, Files, texts, 2);
  lines << "</tr>"
        << "</table>";
  // The rating value column only where the chassis type offers one, as on the printed report.
  const bool ratingValues = RatingValueOffered(Test);
  lines << "<table border=\"1\" align=\"center\">"
        << "<tr>"
        << QStringLiteral("<td><b>%1</b></td><td><b>%2</b></td>%3<td><b>%4</b></td>")
               .arg(Escaped(THtmlReport::tr("Wheel")), Escaped(THtmlReport::tr("Damping Ratio")),
                    ratingValues ? QStringLiteral("<td><b>%1</b></td>")
                                       .arg(Escaped(THtmlReport::tr("Rating Value")))
                                 : QString(),
                    Escaped(THtmlReport::tr("Suspension Rating")))
        << "</tr>";
  for (int j = 0; j < WheelCountFixed; ++j) {
    lines << "<tr>"
          //: %1 is a wheel position such as Front Left.
          << "<td>" + Escaped(THtmlReport::tr("%1 Wheel").arg(WheelPositionName(j))) + "</td>"
          << "<td>" + Escaped(DampingRatioCell(DataSet, Test, j)) + "</td>";
    if (ratingValues)
      lines << "<td>" + Escaped(RatingValueCell(DataSet, Test, j)) + "</td>";
    lines << "<td>" + Escaped(texts.Performance[j]) + "</td>"
          << "</tr>";
  }
  lines << "</table>"
        << "<br>"
        << "</body>"
        << "</html>";
  return lines;
}

QByteArray HtmlReportBytes(const QStringList& Lines)
{
  QByteArray bytes;
  for (const QString& line : Lines) {
    bytes += line.toLatin1(); // every line is ASCII after escaping
    bytes += "\r\n";
  }
  return bytes;
}

bool WriteHtmlReport(const TDAMPRTEST& DataSet, const TTest& Test, const QString& Base,
                     QString& Error)
{
  return WriteHtmlReport(DataSet, Test, HtmlReportFiles(Base), Error);
}

bool WriteHtmlReport(const TDAMPRTEST& DataSet, const TTest& Test, const THtmlReportFiles& Files,
                     QString& Error)
{
  for (int n = 0; n < WheelCountFixed; ++n) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    WheelChartToImage(DataSet, Test, n, DefaultWheelChartImageSize()).save(&buffer, "PNG");
    if (!WriteFile(Files.Charts[n], png, Error))
      return false;
  }
  return WriteFile(Files.Page, HtmlReportBytes(HtmlReportLines(DataSet, Test, Files)), Error);
}
