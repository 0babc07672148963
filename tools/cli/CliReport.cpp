// dampolog-cli report: the printed report as a PDF, or the HTML report page with its charts.
#include "CliCommand.h"
#include "CliDataFile.h"
#include "Damprtest.h"
#include "HtmlReport.h"
#include "PdfDocumentInfo.h"
#include "PrintedReport.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <optional>

namespace {

// Declared ahead so the command registration below can name it.
int RunReport(const QStringList& Arguments);

// This synopsis is what UsageError prints after a parse error's message.
DAMPOLOG_CLI_COMMAND(ReportCommand, "report",
                     "report (--pdf OUT.pdf [--from N] [--to M] [--landscape] | --html DIR "
                     "[--test N]) FILE",
                     RunReport)

struct TReportOptions {
  // After a successful parse, exactly one of Pdf and Html is non-empty.
  QString Pdf;
  QString Html;
  // Unset means the whole file for the PDF range and test 1 for HTML. A set value outside the file
  // is refused later by HasTest, not here.
  std::optional<int> From;
  std::optional<int> To;
  std::optional<int> Test;
  bool Landscape = false;
  QString File;
};

// Parses the arguments; an empty text on success, else what is wrong.
QString ParseOptions(const QStringList& Arguments, TReportOptions& Options)
{
  // Each value or number call advances i past the option's value, so that value is never taken as
  // the data file.
  for (int i = 0; i < Arguments.size(); ++i) {
    const QString& arg = Arguments[i];
    auto value = [&](QString& Into) {
      // An option given as the last argument, such as a trailing "--pdf", has no value and is
      // reported.
      if (i + 1 >= Arguments.size())
        //: %1 is an option
        return TCli::tr("%1 needs a value").arg(arg);
      Into = Arguments[++i];
      return QString();
    };
    auto number = [&](std::optional<int>& Into) {
      QString text;
      if (QString error = value(text); !error.isEmpty())
        return error;
      bool ok = false;
      // toInt accepts a sign, and the value is taken even when it starts with "-". So "--from -3"
      // parses here and HasTest refuses it later.
      const int n = text.toInt(&ok);
      if (!ok)
        //: %1 is an option, %2 the value given to it
        return TCli::tr("%1 needs a whole number, not \"%2\"").arg(arg, text);
      Into = n;
      return QString();
    };
    QString error;
    if (arg == "--pdf")
      error = value(Options.Pdf);
    else if (arg == "--html")
      error = value(Options.Html);
    else if (arg == "--from")
      error = number(Options.From);
    else if (arg == "--to")
      error = number(Options.To);
    else if (arg == "--test")
      error = number(Options.Test);
    else if (arg == "--landscape")
      Options.Landscape = true;
    else if (arg.startsWith("-") && arg != "-")
      error = cli::UnknownOptionText(arg);
    else if (Options.File.isEmpty())
      Options.File = arg;
    else
      error = TCli::tr("more than one data file given");
    if (!error.isEmpty())
      return error;
  }
  if (Options.File.isEmpty())
    return TCli::tr("no data file given");
  // Both missing or both given are equally refused.
  if (Options.Pdf.isEmpty() == Options.Html.isEmpty())
    return TCli::tr("give either --pdf or --html");
  if (!Options.Pdf.isEmpty() && Options.Test)
    return TCli::tr("--test belongs to --html");
  if (!Options.Html.isEmpty() && (Options.From || Options.To || Options.Landscape))
    return TCli::tr("--from, --to and --landscape belong to --pdf");
  return QString();
}

// True when the file holds test Number; otherwise says so.
bool HasTest(const TDAMPRTEST& DataSet, int Number, const QString& File)
{
  // Tests are numbered from 1, so 0 or anything above the file's count fails.
  if (Number >= 1 && Number <= DataSet.Tests.size())
    return true;
  //: %1 is the test number asked for, %2 the data file's path; %n counts its tests
  cli::Err() << TCli::tr("There is no test %1 in \"%2\"; it holds %n test(s).", nullptr,
                         int(DataSet.Tests.size()))
                    .arg(QString::number(Number), File)
             << Qt::endl;
  return false;
}

int WritePdf(const TDAMPRTEST& DataSet, const TReportOptions& Options)
{
  // A range outside the file would print a blank page and pass for a report.
  const int count = int(DataSet.Tests.size());
  // With 12 tests and neither option, the range is 1 to 12; "--to 5" alone gives 1 to 5. A file
  // with no tests gives to = 0, and the check on from = 1 refuses it.
  const int from = Options.From.value_or(1), to = Options.To.value_or(count);
  if (!HasTest(DataSet, from, Options.File) || !HasTest(DataSet, to, Options.File))
    return cli::esReportFailed;
  // Both ends exist but are reversed, as with "--from 8 --to 3".
  if (from > to) {
    //: %1 and %2 are test numbers
    cli::Err() << TCli::tr("There are no tests from %1 to %2.").arg(from).arg(to) << Qt::endl;
    return cli::esReportFailed;
  }
  QPdfWriter pdf(Options.Pdf);
  // The job name the printer would get: the main window's caption.
  pdf.setTitle(QFileInfo(Options.File).completeBaseName() + " - Ardelo Dampolog");
  pdf.setCreator("Ardelo Dampolog");
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                Options.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
  const TPrintRange range = PrintRange(from, to, count);
  TPrintedReport report(DataSet);
  QString error;
  if (!report.Print(pdf, range, error)) {
    cli::Err() << WriteFailureMessage(Options.Pdf) << Qt::endl;
    return cli::esReportFailed;
  }
  // This runs on the PDF file already written at Options.Pdf. A failure here is reported with its
  // own text and fails the command.
  if (!AddPdfDocumentInfo(Options.Pdf, ReportDocumentInfo(DataSet, range), error)) {
    cli::Err() << error << Qt::endl;
    return cli::esReportFailed;
  }
  return cli::esSuccess;
}

int WriteHtml(const TDAMPRTEST& DataSet, const TReportOptions& Options)
{
  const int number = Options.Test.value_or(1);
  if (!HasTest(DataSet, number, Options.File))
    return cli::esReportFailed;
  // Creates any missing parent folders as well.
  QDir().mkpath(Options.Html);
  const QString base = QDir(Options.Html).absolutePath() + "/";
  QString error;
  // Number is 1-based, while Tests is indexed from 0.
  if (!WriteHtmlReport(DataSet, DataSet.Tests[number - 1], base, error)) {
    cli::Err() << error << Qt::endl;
    return cli::esReportFailed;
  }
  return cli::esSuccess;
}

int RunReport(const QStringList& Arguments)
{
  TReportOptions options;
  if (const QString error = ParseOptions(Arguments, options); !error.isEmpty())
    return cli::UsageError(ReportCommand, error);

  TDAMPRTEST dataSet;
  // Any failure status from reading the data file is returned as it is.
  if (const int status = cli::ReadDataFile(options.File, dataSet); status != cli::esSuccess)
    return status;
  // Parsing has already ensured exactly one output was chosen, so an empty Pdf means HTML.
  return options.Pdf.isEmpty() ? WriteHtml(dataSet, options) : WritePdf(dataSet, options);
}

} // namespace
