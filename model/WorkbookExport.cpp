#include "WorkbookExport.h"

#include "DataFileWriter.h"
#include "Evaluation.h"
#include "NumberText.h"
#include "ZipEntry.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>
#include <QTime>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <xlsxwriter.h>

namespace {

struct TFormats {
  lxw_format* Header;
  lxw_format* DateTime;
  lxw_format* Percent;
};

// The spreadsheet's paper codes: Letter where the user's locale measures in US units, else A4.
uint8_t PaperSize()
{
  constexpr uint8_t Letter = 1, A4 = 9;
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Letter : A4;
}

// Column titles (marked for translation, or symbols such as "MAG") and their least widths.
using TColumns = std::initializer_list<std::pair<const char*, double>>;

// One sheet being filled row by row; the first error is kept and ends the export.
class TSheet {
public:
  TSheet(lxw_worksheet* Sheet, const TFormats& Formats) : FSheet(Sheet), FFormats(Formats) {}

  bool Ok() const { return FSheet && FError == LXW_NO_ERROR; }

  void Header(TColumns Columns)
  {
    lxw_col_t col = 0;
    for (const auto& [title, width] : Columns) {
      const QString shown = QCoreApplication::translate("TWorkbook", title);
      Keep(worksheet_write_string(FSheet, 0, col, shown.toUtf8().constData(), FFormats.Header));
      // A title longer in another language widens its column by as much, rather than being cut.
      const double longer = std::max(1.0, double(shown.size()) / double(std::strlen(title)));
      Keep(worksheet_set_column(FSheet, col, col, width * longer, nullptr));
      ++col;
    }
    worksheet_freeze_panes(FSheet, 1, 0);
    // Printed, every page is one sheet wide and starts with the header row.
    worksheet_set_landscape(FSheet);
    worksheet_set_paper(FSheet, PaperSize());
    worksheet_fit_to_pages(FSheet, 1, 0);
    Keep(worksheet_repeat_rows(FSheet, 0, 0));
  }
  void NextRow()
  {
    if (FRow + 1 >= LXW_ROW_MAX)
      FError = LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE;
    ++FRow;
    FCol = 0;
  }
  void Text(const QString& Value)
  {
    const QByteArray utf8 = Value.toUtf8();
    Keep(Value.isEmpty() ? LXW_NO_ERROR
                         : worksheet_write_string(FSheet, FRow, FCol, utf8.constData(), nullptr));
    ++FCol;
  }
  void Number(double Value, lxw_format* Format = nullptr)
  {
    Keep(worksheet_write_number(FSheet, FRow, FCol++, Value, Format));
  }
  void Blank() { ++FCol; }
  void DateTime(const QDateTime& Value)
  {
    lxw_datetime cell{Value.date().year(), Value.date().month(),  Value.date().day(),
                      Value.time().hour(), Value.time().minute(), double(Value.time().second())};
    Keep(worksheet_write_datetime(FSheet, FRow, FCol++, &cell, FFormats.DateTime));
  }

private:
  void Keep(lxw_error Error)
  {
    if (FError == LXW_NO_ERROR)
      FError = Error;
  }

  lxw_worksheet* FSheet;
  const TFormats& FFormats;
  lxw_row_t FRow = 0;
  lxw_col_t FCol = 0;
  lxw_error FError = LXW_NO_ERROR;
};

// The meter writes DD/MM/YYYY (older files DD/MM/YY, years of this century) and H:MM[:SS].
QDateTime MeterDateTime(const QString& Date, const QString& Time)
{
  QDate date = QDate::fromString(Date.trimmed(), QStringLiteral("d/M/yyyy"));
  if (!date.isValid())
    date = QDate::fromString(Date.trimmed(), QStringLiteral("d/M/yy")).addYears(100);
  QTime time = QTime::fromString(Time.trimmed(), QStringLiteral("H:m:s"));
  if (!time.isValid())
    time = QTime::fromString(Time.trimmed(), QStringLiteral("H:m"));
  if (!date.isValid() || !time.isValid())
    return {};
  return QDateTime(date, time);
}

// A meter text as a number cell when it is one, else as the text it is.
void NumberOrText(TSheet& Sheet, const TDAMPRTEST& DataSet, const QString& Text)
{
  double value = 0;
  if (DataSet.ParseNumber(Text, value))
    Sheet.Number(value);
  else
    Sheet.Text(Text);
}

void WriteResultRow(TSheet& Sheet, const TDAMPRTEST& DataSet, const TTest& Test, int Index,
                    const TFormats& Formats)
{
  Sheet.NextRow();
  Sheet.Number(Test.TestNumber);
  if (const QDateTime when = MeterDateTime(Test.TestDate, Test.TestTime); when.isValid())
    Sheet.DateTime(when);
  else
    Sheet.Text(Test.TestDate + " " + Test.TestTime);
  Sheet.Text(Test.VehicleRegistration);
  Sheet.Text(Test.CustomerName);
  Sheet.Text(Test.ExaminerID);
  Sheet.Text(WheelPositionName(Index));
  Sheet.Text(WheelRatingBox(DataSet, Test, Index).Text);
  if (!TDataFileWriter::WrittenAsTested(Test, Index))
    return;
  const TWheel& wheel = Test.Wheels[Index];
  // The same conditions as the chart title: a cell only where the window shows a percentage.
  if (DampingRatioText(DataSet, wheel) != NotAvailableText())
    Sheet.Number(DataSet.NumberOrZero(wheel.DampingEfficiency) / 100.0, Formats.Percent);
  else
    Sheet.Blank();
  if (RatingValueOffered(Test) && RatingValueText(DataSet, wheel) != NotAvailableText())
    Sheet.Number(DataSet.NumberOrZero(wheel.RefRating) / 100.0, Formats.Percent);
  else
    Sheet.Blank();
  NumberOrText(Sheet, DataSet, wheel.ResultCode);
  NumberOrText(Sheet, DataSet, wheel.FundamentalFreq);
  NumberOrText(Sheet, DataSet, wheel.NoOfRebounds);
  NumberOrText(Sheet, DataSet, wheel.SamplingRate);
}

void WriteSampleRows(TSheet& Sheet, const TDAMPRTEST& DataSet, const TTest& Test, int Index)
{
  const TWheel& wheel = Test.Wheels[Index];
  const qint32 count = TDataFileWriter::WrittenSampleCount(Test, Index);
  // The data file's time stamps: whole milliseconds per sample, truncated.
  const qint32 rate = TruncatedRate(DataSet.NumberOrZero(wheel.SamplingRate));
  const qint64 interval = rate > 0 ? 1000 / rate : 0;
  for (qint32 i = 0; i < count && Sheet.Ok(); ++i) {
    Sheet.NextRow();
    Sheet.Number(Test.TestNumber);
    Sheet.Text(WheelPositionName(Index));
    Sheet.Number(i);
    Sheet.Number(double(i * interval));
    // The written count never exceeds what any of the four series holds.
    for (const TDoubleDynArray* series : {&wheel.X, &wheel.Y, &wheel.Z, &wheel.MAG})
      Sheet.Number(series->at(i));
  }
}

// Adds a sheet under its header row and has WriteRows fill it test by test, wheel by wheel.
template <typename TWriteRows>
bool AddSheet(lxw_workbook* Workbook, const char* Name, const TFormats& Formats, TColumns Columns,
              const TDAMPRTEST& DataSet, TWriteRows WriteRows)
{
  TSheet sheet(workbook_add_worksheet(
                   Workbook, QCoreApplication::translate("TWorkbook", Name).toUtf8().constData()),
               Formats);
  if (!sheet.Ok())
    return false;
  sheet.Header(Columns);
  for (const TTest& test : DataSet.Tests)
    for (int j = 0; j < WheelCountFixed && sheet.Ok(); ++j)
      WriteRows(sheet, test, j);
  return sheet.Ok();
}

bool FillWorkbook(lxw_workbook* Workbook, const TDAMPRTEST& DataSet)
{
  TFormats formats{workbook_add_format(Workbook), workbook_add_format(Workbook),
                   workbook_add_format(Workbook)};
  format_set_bold(formats.Header);
  format_set_num_format(formats.DateTime, "dd/mm/yyyy hh:mm:ss");
  format_set_num_format(formats.Percent, "0.0%");

  return AddSheet(Workbook, QT_TRANSLATE_NOOP("TWorkbook", "Results"), formats,
                  {{QT_TRANSLATE_NOOP("TWorkbook", "Test No."), 9},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Test Date/Time"), 21},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Vehicle Reg."), 16},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Customer"), 24},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Examiner"), 14},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Wheel"), 12},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Rating"), 9},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Damping Ratio"), 14},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Rating Value"), 13},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Result Code"), 12},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Fundamental Freq. (Hz)"), 22},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Rebounds"), 10},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Sampling Rate (samples/s)"), 25}},
                  DataSet,
                  [&](TSheet& Sheet, const TTest& Test, int Index) {
                    WriteResultRow(Sheet, DataSet, Test, Index, formats);
                  }) &&
         AddSheet(Workbook, QT_TRANSLATE_NOOP("TWorkbook", "Samples"), formats,
                  {{QT_TRANSLATE_NOOP("TWorkbook", "Test No."), 9},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Wheel"), 12},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Sample"), 8},
                   {QT_TRANSLATE_NOOP("TWorkbook", "Time (ms)"), 10},
                   {"X", 10},
                   {"Y", 10},
                   {"Z", 10},
                   {"MAG", 10}},
                  DataSet, [&](TSheet& Sheet, const TTest& Test, int Index) {
                    WriteSampleRows(Sheet, DataSet, Test, Index);
                  });
}

// Document properties name the program that wrote the workbook and the meter it came from; the
// texts are kept until the workbook is closed.
class TDocumentProperties {
public:
  explicit TDocumentProperties(const TDAMPRTEST& DataSet)
  {
    FProgram = (QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion())
                   .trimmed();
    //: The workbook's title; %1 is the meter's serial number
    FTitle = QCoreApplication::translate("TWorkbook", "Suspension tests of Ardelo meter %1")
                 .arg(DataSet.SerialNumber)
                 .toUtf8();
    FAuthor = FProgram.toUtf8();
    //: %1 is the program's name and version
    FComments = QCoreApplication::translate("TWorkbook", "Exported by %1").arg(FProgram).toUtf8();
  }

  // The writer library names itself as the application in the closed workbook at Path; this
  // names the program instead. False only when the file could not be rewritten; a workbook of
  // an unexpected shape is left as it is.
  bool NameApplication(const QString& Path) const
  {
    QFile file(Path);
    if (!file.open(QIODevice::ReadWrite))
      return false;
    QByteArray zip = file.readAll();
    const QByteArray application =
        "<Application>" + FProgram.toHtmlEscaped().toUtf8() + "</Application>";
    const bool named = RewriteZipEntry(zip, "docProps/app.xml", [&](QByteArray& Xml) {
      const qsizetype start = Xml.indexOf("<Application>");
      const qsizetype end = Xml.indexOf("</Application>", start);
      if (start < 0 || end < 0)
        return false;
      Xml.replace(start, end + 14 - start, application);
      return true;
    });
    if (!named)
      return true;
    return file.seek(0) && file.write(zip) == zip.size() && file.resize(zip.size()) && file.flush();
  }

  bool Apply(lxw_workbook* Workbook)
  {
    lxw_doc_properties properties{};
    properties.title = FTitle.data();
    properties.subject = FSubject.data();
    properties.author = FAuthor.data();
    properties.comments = FComments.data();
    return workbook_set_properties(Workbook, &properties) == LXW_NO_ERROR;
  }

private:
  QString FProgram;
  QByteArray FTitle, FAuthor, FComments;
  QByteArray FSubject =
      QCoreApplication::translate("TWorkbook", "Suspension test results and samples").toUtf8();
};

// The spreadsheet's XML needs a dot in every number, but the library prints them with the C
// library's formatting, which follows the user's decimal comma. So this thread formats numbers
// in the C locale while the workbook is written; other threads keep theirs.
class TCNumbersInThisThread {
public:
  TCNumbersInThisThread()
      : FC(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))),
        FPrevious(FC ? uselocale(FC) : nullptr)
  {
  }
  ~TCNumbersInThisThread()
  {
    if (FC) {
      uselocale(FPrevious);
      freelocale(FC);
    }
  }
  TCNumbersInThisThread(const TCNumbersInThisThread&) = delete;
  TCNumbersInThisThread& operator=(const TCNumbersInThisThread&) = delete;

private:
  locale_t FC;
  locale_t FPrevious;
};

} // namespace

TExportFormat ExportFormatForPath(const QString& Path)
{
  return Path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? TExportFormat::Workbook
                                                                    : TExportFormat::DataFileText;
}

bool WriteWorkbook(const TDAMPRTEST& DataSet, const QString& Path)
{
  // Written beside the target under a fresh name, then renamed over it in one step.
  const QFileInfo target(Path);
  QString scratch;
  {
    QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".export-XXXXXX.xlsx")));
    reserve.setAutoRemove(false);
    // An export is an ordinary document, readable like the files Save As writes.
    if (!reserve.open() ||
        !reserve.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ReadGroup | QFileDevice::ReadOther))
      return false;
    scratch = reserve.fileName();
  }
  const QByteArray nativeScratch = QFile::encodeName(scratch);
  TDocumentProperties properties(DataSet);
  bool filled = false;
  lxw_error closed = LXW_ERROR_MEMORY_MALLOC_FAILED;
  const TCNumbersInThisThread cNumbers;
  if (lxw_workbook* workbook = workbook_new(nativeScratch.constData())) {
    filled = properties.Apply(workbook) && FillWorkbook(workbook, DataSet);
    closed = workbook_close(workbook);
  }
  if (!filled || closed != LXW_NO_ERROR || !properties.NameApplication(scratch) ||
      std::rename(nativeScratch.constData(), QFile::encodeName(target.absoluteFilePath())) != 0) {
    QFile::remove(scratch);
    return false;
  }
  return true;
}

bool ExportDataSet(TDAMPRTEST& DataSet, const QString& Path)
{
  if (ExportFormatForPath(Path) == TExportFormat::Workbook)
    return WriteWorkbook(DataSet, Path);
  return DataSet.SaveToFile(Path);
}
