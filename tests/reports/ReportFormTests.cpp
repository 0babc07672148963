// The report form and the print dialog, with the user's answers and messages faked.
#include "Exportform.h"
#include "FakeUserDialogs.h"
#include "HtmlReport.h"
#include "PdfText.h"
#include "Printform.h"
#include "ReportFixture.h"
#include "Screenshot.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// A printer list of one that never touches the system's printers.
void Settle()
{
  // Runs five rounds of pending events, so work that show() posts, and anything that work posts in
  // turn, is done before the test checks the result.
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// Shows the dialog with one printer that writes a PDF to Path.
void ShowPrintingToPdf(TPrint& Dialog, const QString& Path)
{
  // The source has three parts here: a list of printer names, the default name, and a callback for
  // the chosen name that does nothing, so the PDF settings made next survive the selection that
  // show() makes.
  Dialog.SetPrinterSource({[] { return QStringList({"PDF"}); }, [] { return QString("PDF"); },
                           [](QPrinter&, const QString&) {}});
  // Set before show() so the dialog prints into this file instead of a real device.
  Dialog.Printer().setOutputFormat(QPrinter::PdfFormat);
  Dialog.Printer().setOutputFileName(Path);
  Dialog.show();
  Settle();
}

} // namespace

TEST(ExportForm, ShowingWritesThePageOfTheSelectedTestAndDisplaysIt)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  // The fixture numbers customers from 101; the second test gets HTML special characters so the
  // check below proves the page escapes them and the viewer shows them literally.
  TDAMPRTEST dataSet = ReportDataSet(2);
  dataSet.Tests[1].CustomerName = "Smith & <Sons>";
  int selected = 1;
  // The form reads the selected index through this lambda each time it shows a page, so changing
  // `selected` later switches the test.
  TExport form(dataSet, [&] { return selected; });
  EXPECT_EQ(form.windowTitle(), "HTML Report");
  // The base is a path prefix, not a folder: "dampolog" gives "dampologoutput.html" beside it, as
  // checked below.
  form.SetReportBase(dir.Path("dampolog"));
  form.show();
  Settle();
  // The fake dialogs record every message text; none means the write succeeded.
  EXPECT_TRUE(dialogs.Texts().isEmpty());
  EXPECT_EQ(form.PagePath(), dir.Path("dampologoutput.html"));
  EXPECT_TRUE(form.web->toPlainText().contains("Customer Name:"));
  EXPECT_TRUE(form.web->toPlainText().contains("Smith & <Sons>"));
  // The viewer finds the four chart images the page refers to.
  for (const QString& chart : HtmlReportFiles(dir.Path("dampolog")).Charts) {
    const QVariant image =
        form.web->document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(chart));
    EXPECT_TRUE(image.isValid() && !image.value<QImage>().isNull()) << chart.toStdString();
  }
  // Shown again for another test, it shows that test, not the cached page.
  form.hide();
  // Index 0 is the first test, Customer 101, so finding it proves the page was written again on
  // show.
  selected = 0;
  form.show();
  Settle();
  EXPECT_TRUE(form.web->toPlainText().contains("Customer 101"));
  EXPECT_TRUE(form.bbOpenInBrowser->isEnabled());
}

TEST(ExportForm, NoSelectedTestKeepsTheLastPage)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(1);
  int selected = 0;
  TExport form(dataSet, [&] { return selected; });
  form.SetReportBase(dir.Path("p"));
  form.DisplayReport();
  const QString shown = form.web->toPlainText();
  ASSERT_TRUE(shown.contains("Customer 101"));
  // Removing the written page lets the check at the end prove that no selection writes nothing.
  ASSERT_TRUE(QFile::remove(dir.Path("poutput.html")));
  // -1 stands for no selected test; the form keeps the text it already shows.
  selected = -1;
  form.DisplayReport();
  EXPECT_EQ(form.web->toPlainText(), shown);
  EXPECT_FALSE(QFile::exists(dir.Path("poutput.html")));
}

TEST(ExportForm, WriteFailureIsShownAndThePreviousPageStays)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(2);
  int selected = 0;
  TExport form(dataSet, [&] { return selected; });
  form.SetReportBase(dir.Path("p"));
  form.DisplayReport();
  ASSERT_TRUE(dialogs.Texts().isEmpty());
  // A base under folders that do not exist makes the write of the second test fail.
  form.SetReportBase(dir.Path("no/such/folder/p"));
  selected = 1;
  form.DisplayReport();
  // The failure produces exactly one message, and the viewer and PagePath stay on the first test's
  // page.
  ASSERT_EQ(dialogs.Texts().size(), 1);
  EXPECT_TRUE(dialogs.Texts()[0].startsWith("Failed to write to file \""));
  EXPECT_TRUE(form.web->toPlainText().contains("Customer 101"));
  EXPECT_EQ(form.PagePath(), dir.Path("poutput.html"));
}

TEST(ExportForm, DefaultBaseIsInThePerUserDataFolderNeverBesideTheProgram)
{
  const QString base = TExport::DefaultReportBase();
  const QFileInfo program(QCoreApplication::applicationFilePath());
  // The expected base is the per-user application data folder joined with the program's file name.
  EXPECT_EQ(base, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/" +
                      program.fileName());
  EXPECT_NE(QFileInfo(base).absolutePath(), program.absolutePath());
  // Reports can only be written if the folder holding the base can be written to.
  EXPECT_TRUE(QFileInfo(QFileInfo(base).absolutePath()).isWritable());
}

// Counts the browsers the form asks the desktop to start.
class TBrowserCounter : public QObject {
  Q_OBJECT
public:
  // Makes this object the handler for file URLs, so opening the page calls Open instead of
  // starting a browser; the destructor removes it so the next test gets the desktop's handler
  // back.
  TBrowserCounter() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  ~TBrowserCounter() override { QDesktopServices::unsetUrlHandler("file"); }
  QList<QUrl> Opened;
public slots:
  void Open(const QUrl& Url) { Opened << Url; }
};

TEST(ExportForm, EnterOpensNoBrowserAndOnePressOpensOne)
{
  TFakeUserDialogs dialogs;
  TBrowserCounter browsers;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(1);
  TExport form(dataSet, [] { return 0; });
  form.SetReportBase(dir.Path("p"));
  form.show();
  Settle();
  ASSERT_TRUE(form.bbOpenInBrowser->isEnabled());
  // Neither default nor auto-default, so a Return key in the form cannot press the button.
  EXPECT_FALSE(form.bbOpenInBrowser->isDefault());
  EXPECT_FALSE(form.bbOpenInBrowser->autoDefault());
  // Enter held down, on the page and on the button itself.
  for (QWidget* target :
       {static_cast<QWidget*>(form.web), static_cast<QWidget*>(form.bbOpenInBrowser)}) {
    target->setFocus();
    // Twenty-three presses, all but the first flagged as auto-repeat, to stand for a key held
    // down.
    for (int repeat = 0; repeat < 23; ++repeat) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), repeat > 0);
      QApplication::sendEvent(target, &press);
    }
  }
  EXPECT_TRUE(browsers.Opened.isEmpty());
  // Return did not close the form either.
  EXPECT_TRUE(form.isVisible());
  form.bbOpenInBrowser->click();
  // One click opens exactly one URL, the written page's own file.
  EXPECT_EQ(browsers.Opened, QList<QUrl>{QUrl::fromLocalFile(dir.Path("poutput.html"))});
}

TEST(ExportForm, MovedFolderStillShowsItsImagesWhateverItsName)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(1);
  // The folder and file names hold spaces and '#', which would start a URL fragment unless the
  // page encodes them.
  ASSERT_TRUE(QDir().mkpath(dir.Path("report #1")));
  QString error;
  ASSERT_TRUE(WriteHtmlReport(dataSet, dataSet.Tests[0], dir.Path("report #1/a #b"), error));
  // Renaming the folder after writing proves the page refers to its images by relative paths.
  ASSERT_TRUE(QDir().rename(dir.Path("report #1"), dir.Path("moved elsewhere")));
  const QString page = dir.Path("moved elsewhere/a #boutput.html");
  EXPECT_TRUE(QFile(page).open(QIODevice::ReadOnly));
  QTextBrowser viewer;
  viewer.setSource(QUrl::fromLocalFile(page));
  QTextDocument* document = viewer.document();
  int images = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
          image.isValid()) {
        // Each image name is resolved against the page's URL, the way the viewer resolves a
        // relative source.
        const QVariant loaded = document->resource(QTextDocument::ImageResource,
                                                   viewer.source().resolved(QUrl(image.name())));
        EXPECT_FALSE(loaded.value<QImage>().isNull()) << image.name().toStdString();
        ++images;
      }
  // Four images, one per chart.
  EXPECT_EQ(images, 4);
}

TEST(PrintDialog, NoPrinterSaysSoAndClosesItself)
{
  TFakeUserDialogs dialogs;
  const TDAMPRTEST dataSet = ReportDataSet(1);
  TPrint dialog(dataSet);
  // No printers and no default name; the dialog must report this itself when shown.
  dialog.SetPrinterSource({[] { return QStringList(); }, [] { return QString(); }, {}, false});
  dialog.show();
  Settle();
  EXPECT_EQ(dialogs.Texts(), QStringList({"There is no printer configured on this computer."}));
  EXPECT_FALSE(dialog.isVisible());
  // Closed by rejection, so a caller sees the print as not done.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(PrintDialog, ShowingListsPrintersAndResetsTheRange)
{
  TFakeUserDialogs dialogs;
  const TDAMPRTEST dataSet = ReportDataSet(4);
  TPrint dialog(dataSet);
  QStringList selected;
  dialog.SetPrinterSource({[] {
                             return QStringList({"Office", "Workshop"});
                           },
                           [] { return QString("Workshop"); },
                           [&](QPrinter&, const QString& Name) { selected << Name; }});
  // A stale From value, to prove that showing resets the range.
  dialog.txtPrintFrom->setText("3");
  dialog.show();
  Settle();
  EXPECT_TRUE(dialog.isVisible());
  // Two printers plus the "PDF file" entry, which is always last.
  EXPECT_EQ(dialog.cbPrinterList->count(), 3);
  EXPECT_EQ(dialog.cbPrinterList->itemText(2), "PDF file");
  EXPECT_EQ(dialog.cbPrinterList->currentText(), "Workshop");
  // Showing picks the default printer and passes it to the callback exactly once.
  EXPECT_EQ(selected, QStringList({"Workshop"}));
  EXPECT_EQ(dialog.txtPrintFrom->text(), "1");
  // The range is reset to the whole data set: tests 1 to 4.
  EXPECT_EQ(dialog.txtPrintTo->text(), "4");
  EXPECT_TRUE(dialogs.Texts().isEmpty());
  dialog.reject();
}

TEST(PrintDialog, PrintsTheRangeToThePrinterAndCloses)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(4);
  TPrint dialog(dataSet);
  ShowPrintingToPdf(dialog, dir.Path("job.pdf"));
  dialog.txtPrintFrom->setText("2");
  // Spaces around the number are accepted.
  dialog.txtPrintTo->setText(" 3 ");
  dialog.bbPrintClick();
  EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join('\n').toStdString();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const QList<TPdfPage> pages = ReadPdf(dir.Path("job.pdf"));
  // The one-based range 2 to 3 prints tests at index 1 and 2, one page each, hence Customers 102
  // and 103.
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].Text().contains("Customer 102"));
  EXPECT_TRUE(pages[1].Text().contains("Customer 103"));
}

TEST(PrintDialog, PdfFileAsksForANameAndPrintsTheSameReportWithoutAnyPrinter)
{
  TTempDir dir, settings;
  // The folder the file was named in is remembered: in a private store.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.Path());
  const TDAMPRTEST dataSet = ReportDataSet(3);
  const struct {
    QStringList Printers;
    QString Answer; // of the file dialog; empty cancels
    bool Printed;
  } cases[] = {
      {{}, dir.Path("none.pdf"), true},
      {{}, "", false},
      {{"Office"}, dir.Path("office.pdf"), true},
  };
  for (const auto& c : cases) {
    TFakeUserDialogs dialogs;
    // The answer the fake save dialog gives next; an empty one stands for Cancel.
    dialogs.SavePaths << c.Answer;
    TPrint dialog(dataSet);
    QStringList selected;
    // The lambdas capture the case by reference; it outlives the dialog, which is destroyed at the
    // end of each pass.
    dialog.SetPrinterSource({[&] { return c.Printers; }, [&] { return c.Printers.value(0); },
                             [&](QPrinter&, const QString& Name) { selected << Name; }});
    dialog.show();
    Settle();
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << "no printer is no dead end";
    // Every case, even with no printer, lists the "PDF file" entry.
    EXPECT_EQ(dialog.cbPrinterList->count(), c.Printers.size() + 1);
    if (!c.Printers.isEmpty()) {
      // Setting the index alone does not emit activated, which Qt sends only for user choices, so
      // the test emits it to act as the user would.
      dialog.cbPrinterList->setCurrentIndex(dialog.cbPrinterList->count() - 1);
      emit dialog.cbPrinterList->activated(dialog.cbPrinterList->count() - 1);
    }
    EXPECT_EQ(dialog.cbPrinterList->currentText(), "PDF file");
    // Printing tests 1 to 2 gives the two pages checked below.
    dialog.txtPrintTo->setText("2");
    QSignalSpy written(&dialog, &TPrint::PdfWritten);
    dialog.bbPrintClick();
    // The main window hears where the file went.
    EXPECT_EQ(written.size(), c.Printed ? 1 : 0);
    if (c.Printed && !written.isEmpty()) {
      EXPECT_EQ(written[0][0].toString(), c.Answer);
    }
    // The save dialog opens once in every case, cancelled or not, and suggests the pdf suffix.
    ASSERT_EQ(dialogs.SaveDialogs.size(), 1);
    EXPECT_EQ(dialogs.SaveDialogs[0].DefaultSuffix, "pdf");
    // A written PDF closes the dialog; a cancelled name leaves it open.
    EXPECT_EQ(dialog.isVisible(), !c.Printed);
    if (c.Printed) {
      const QList<TPdfPage> pages = ReadPdf(c.Answer);
      ASSERT_EQ(pages.size(), 2) << c.Answer.toStdString();
      EXPECT_TRUE(pages[0].Text().contains("Ardelo Dampolog"));
      EXPECT_TRUE(pages[1].Text().contains("Customer 102"));
      EXPECT_EQ(ReadPdfInfo(c.Answer).value("Author"), "EX-7");
    }
    // With no printers the callback is never called; with "Office" it is called once on show and
    // not again when "PDF file" is picked.
    EXPECT_EQ(selected, c.Printers) << "only the printer shown first was chosen";
    dialog.reject();
  }
}

TEST(PrintDialog, HistoryPagesFollowTheTestsOnePerVehicleWhenAskedFor)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  TDAMPRTEST dataSet = ReportDataSet(3);
  // Test 1 has test 0's registration plus a trailing space, so the asked list below shows
  // registrations trimmed and merged: three tests, two vehicles.
  dataSet.Tests[1].VehicleRegistration = dataSet.Tests[0].VehicleRegistration + " ";
  TPrint dialog(dataSet);
  // The history check box stays hidden until a history source is set.
  EXPECT_TRUE(dialog.chkHistory->isHidden()) << "no archive, no offer";
  QStringList asked;
  // The source gets the registrations to look up and appends one trend per registration; returning
  // true reports success.
  dialog.SetHistorySource([&](const QStringList& Registrations, QList<TVehicleTrend>& Trends) {
    asked << Registrations;
    TDAMPRTEST tests = ReportDataSet(2);
    tests.Tests[1].TestDate = "12/09/2026";
    for (qsizetype i = 0; i < Registrations.size(); ++i)
      Trends << VehicleTrend(tests);
    return true;
  });
  ShowPrintingToPdf(dialog, dir.Path("history.pdf"));
  dialog.txtPrintTo->setText("3");
  dialog.chkHistory->setChecked(true);
  Screenshot(dialog, "print");
  dialog.bbPrintClick();
  EXPECT_EQ(asked, QStringList({"AB-101-CD", "AB-103-CD"}));
  const QList<TPdfPage> pages = ReadPdf(dir.Path("history.pdf"));
  // Three test pages followed by two history pages, one per vehicle, in the order asked.
  ASSERT_EQ(pages.size(), 5);
  EXPECT_TRUE(pages[3].Text().contains("History of AB-101-CD"));
  EXPECT_TRUE(pages[4].Text().contains("Rear Left Wheel"));
}

TEST(ExportForm, SaveReportAsWritesThePageAndItsImagesUnderTheChosenName)
{
  TFakeUserDialogs dialogs;
  TTempDir dir, settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.Path());
  const TDAMPRTEST dataSet = ReportDataSet(2);
  TExport form(dataSet, [] { return 1; });
  form.SetReportBase(dir.Path("viewer"));
  // Save As is disabled until a page has been shown.
  EXPECT_FALSE(form.bbSaveReportAs->isEnabled());
  form.show();
  Settle();
  ASSERT_TRUE(QDir().mkpath(dir.Path("customer")));
  Screenshot(form, "htmlreport");
  dialogs.SavePaths << dir.Path("customer/AB 102.html");
  form.bbSaveReportAs->click();
  ASSERT_EQ(dialogs.SaveDialogs.size(), 1);
  // The suggested name comes from the selected test's registration, test 1 here.
  EXPECT_EQ(dialogs.SaveDialogs[0].FileName, "AB-102-CD.html");
  const QByteArray page = dir.ReadFile("customer/AB 102.html");
  EXPECT_TRUE(page.contains("Customer 102"));
  for (int n = 1; n <= 4; ++n) {
    // Images are referenced relative to the chosen name, with the space percent-encoded, and
    // written beside the page.
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"AB%20102-chart%1.png\"").arg(n).toLatin1()));
    EXPECT_FALSE(QImage(dir.Path(QStringLiteral("customer/AB 102-chart%1.png").arg(n))).isNull());
  }
  EXPECT_TRUE(dialogs.Texts().isEmpty());
}

TEST(PrintDialog, RangeThatIsNotAnIntegerPrintsNothingAndStaysOpen)
{
  TFakeUserDialogs dialogs;
  TTempDir dir;
  const TDAMPRTEST dataSet = ReportDataSet(2);
  TPrint dialog(dataSet);
  ShowPrintingToPdf(dialog, dir.Path("job.pdf"));
  dialog.txtPrintTo->setText("2a");
  dialog.bbPrintClick();
  // The message quotes the text exactly as typed.
  EXPECT_EQ(dialogs.Texts(), QStringList({"'2a' is not a valid integer value"}));
  EXPECT_TRUE(dialog.isVisible());
  // Nothing is printed, not even a partial file.
  EXPECT_FALSE(QFile::exists(dir.Path("job.pdf")));
  dialog.reject();
}

TEST(PrintDialog, PrinterThatCannotStartIsReportedAndTheDialogStays)
{
  TFakeUserDialogs dialogs;
  const TDAMPRTEST dataSet = ReportDataSet(1);
  TPrint dialog(dataSet);
  // An output file in a folder that does not exist, so the print job cannot begin.
  ShowPrintingToPdf(dialog, "/nonexistent-folder/job.pdf");
  dialog.bbPrintClick();
  ASSERT_EQ(dialogs.Texts().size(), 1);
  // The message says the printer could not be started, and the dialog stays open for another try.
  EXPECT_TRUE(dialogs.Texts()[0].contains("could not be started"));
  EXPECT_TRUE(dialog.isVisible());
  dialog.reject();
}

#include "ReportFormTests.moc"
