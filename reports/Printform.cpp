/*
 * Lets the user pick a printer or a PDF file and a range of tests, then prints the report of that
 * range. The printer list comes from a replaceable TPrinterSource, and choosing an entry switches
 * the one QPrinter between native and PDF output. bbPrintClick reads the range boxes, asks for a
 * PDF name only after the range is valid, and optionally gathers history pages. It then hands the
 * printer to TPrintedReport and, for a PDF, writes document info into the file and emits
 * PdfWritten. showEvent refills the printer list and resets the range on every showing.
 */
#include "Printform.h"

#include "Exceptions.h"
#include "FileHistory.h"
#include "PdfDocumentInfo.h"
#include "PrintedReport.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The toolkit's integer conversion: surrounding blanks allowed, nothing else.
int RangeNumber(const QLineEdit& Box)
{
  // The text is trimmed first, so " 3 " gives 3, but "3a" or an empty box fails and throws; the
  // message quotes the box's untrimmed text.
  bool ok = false;
  const int value = Box.text().trimmed().toInt(&ok);
  if (!ok)
    //: %1 is the text typed in a page range box.
    throw EConvertError(TPrint::tr("'%1' is not a valid integer value").arg(Box.text()));
  return value;
}

// Paper size and orientation of a PDF file; true when the user confirmed them.
bool PdfPageSetup(QPrinter& Printer, QWidget* Parent)
{
  QDialog dialog(Parent);
  dialog.setWindowTitle(TPrint::tr("Page Setup"));
  auto* paper = new QComboBox(&dialog);
  // Only these sizes are offered. If the printer's current size is not among them, the combo keeps
  // its first item, A4, selected.
  const QPageSize::PageSizeId sizes[] = {QPageSize::A4, QPageSize::Letter, QPageSize::A3,
                                         QPageSize::Legal, QPageSize::A5};
  for (QPageSize::PageSizeId id : sizes) {
    paper->addItem(QPageSize::name(id), int(id));
    if (Printer.pageLayout().pageSize().id() == id)
      paper->setCurrentIndex(paper->count() - 1);
  }
  auto* orientation = new QComboBox(&dialog);
  orientation->addItems({TPrint::tr("Portrait"), TPrint::tr("Landscape")});
  // The bool converts to 0 or 1, which matches the order of the two items added just above.
  orientation->setCurrentIndex(Printer.pageLayout().orientation() == QPageLayout::Landscape);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout(&dialog);
  form->addRow(TPrint::tr("&Paper:"), paper);
  form->addRow(TPrint::tr("&Orientation:"), orientation);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  // The size id was stored as the item's int data when the item was added.
  Printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper->currentData().toInt())));
  Printer.setPageOrientation(orientation->currentIndex() == 1 ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
  return true;
}

} // namespace

// QT_TRANSLATE_NOOP only marks the text for translation, so the constant keeps the source text;
// LoadPrinterList translates it when it adds the entry.
const QString TPrint::PdfFileEntry = QString::fromUtf8(QT_TRANSLATE_NOOP("TPrint", "PDF file"));

TPrint::TPrint(const TDAMPRTEST& DataSet, QWidget* Parent)
    : QDialog(Parent), FDataSet(DataSet), FPrinter(QPrinter::HighResolution)
{
  setWindowTitle(tr("Print"));
  // By default the real system printers are used. SetPrinterSource replaces these functions, so
  // tests can avoid touching an installed printer.
  FPrinterSource.Names = [] { return QPrinterInfo::availablePrinterNames(); };
  FPrinterSource.Default = [] { return QPrinterInfo::defaultPrinterName(); };
  FPrinterSource.Select = [](QPrinter& Printer, const QString& Name) {
    Printer.setPrinterName(Name);
  };

  auto* gbPrinter = new QGroupBox(tr(" Printer "), this);
  auto* lPrinterName = new QLabel(tr("&Name:"), gbPrinter);
  cbPrinterList = new QComboBox(gbPrinter);
  cbPrinterList->setObjectName("cbPrinterList");
  cbPrinterList->setMinimumWidth(260);
  lPrinterName->setBuddy(cbPrinterList);
  bbPrinterSetup = new QPushButton(tr("&Setup"), gbPrinter);
  bbPrinterSetup->setObjectName("bbPrinterSetup");
  auto* printerRow = new QHBoxLayout(gbPrinter);
  printerRow->addWidget(lPrinterName);
  printerRow->addWidget(cbPrinterList, 1);
  printerRow->addWidget(bbPrinterSetup);

  auto* gbContentSelection = new QGroupBox(tr("Options"), this);
  txtPrintFrom = new QLineEdit("1", gbContentSelection);
  txtPrintFrom->setObjectName("txtPrintFrom");
  txtPrintTo = new QLineEdit("1", gbContentSelection);
  txtPrintTo->setObjectName("txtPrintTo");
  for (QLineEdit* box : {txtPrintFrom, txtPrintTo}) {
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(60);
  }
  auto* range = new QHBoxLayout(gbContentSelection);
  range->addWidget(new QLabel(tr("Print Range"), gbContentSelection));
  range->addSpacing(12);
  range->addWidget(new QLabel(tr("From:"), gbContentSelection));
  range->addWidget(txtPrintFrom);
  range->addWidget(new QLabel(tr("To:"), gbContentSelection));
  range->addWidget(txtPrintTo);
  range->addWidget(new QLabel(tr("Tests"), gbContentSelection));
  range->addStretch(1);

  chkHistory = new QCheckBox(tr("Add each vehicle's &history page (from the archive)"), this);
  chkHistory->setObjectName("chkHistory");
  // It stays hidden until SetHistorySource supplies a source.
  chkHistory->hide();

  bbPrint = new QPushButton(tr("&Print"), this);
  bbPrint->setObjectName("bbPrint");
  bbPrint->setDefault(true);
  bbCancel = new QPushButton(tr("&Cancel"), this);
  bbCancel->setObjectName("bbCancel");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(bbPrint);
  buttons->addWidget(bbCancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(gbPrinter);
  layout->addWidget(gbContentSelection);
  layout->addWidget(chkHistory);
  layout->addLayout(buttons);
  // With a fixed size constraint, the dialog resizes to its contents, including when the history
  // box is shown or hidden.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(bbPrinterSetup, &QPushButton::clicked, this, &TPrint::bbPrinterSetupClick);
  connect(cbPrinterList, &QComboBox::activated, this, &TPrint::cbPrinterListSelect);
  connect(bbPrint, &QPushButton::clicked, this, &TPrint::bbPrintClick);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrint::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  // Centres the dialog over the parent's top-level window.
  if (parentWidget())
    move(parentWidget()->window()->geometry().center() - rect().center());
  // The list is rebuilt on each showing, so printers added since the last showing appear.
  LoadPrinterList();
  if (QWidget* focused = focusWidget())
    focused->clearFocus();
  // Each showing resets the range to all tests, 1 to RecordCount.
  txtPrintFrom->setText("1");
  txtPrintTo->setText(QString::number(FDataSet.RecordCount));
}

void TPrint::SetHistorySource(THistorySource Source)
{
  FHistorySource = std::move(Source);
  chkHistory->setVisible(bool(FHistorySource));
}

bool TPrint::LoadPrinterList()
{
  cbPrinterList->clear();
  QStringList names = FPrinterSource.Names ? FPrinterSource.Names() : QStringList();
  if (names.isEmpty() && !FPrinterSource.OfferPdf) {
    UserDialogs().MessageBox(this, tr("There is no printer configured on this computer."),
                             QCoreApplication::applicationName(), TMsgIcon::Warning,
                             TMsgButtons::OK);
    // The reject is queued, so the dialog closes after the current call, such as showEvent, has
    // returned.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return false;
  }
  if (FPrinterSource.OfferPdf)
    names << tr(PdfFileEntry.toUtf8().constData());
  cbPrinterList->addItems(names);
  // The printer in use stays chosen; otherwise the system's default, or the first entry (the
  // file when there is no printer).
  QString current = FCurrentPrinter;
  if (!names.contains(current) && FPrinterSource.Default)
    current = FPrinterSource.Default();
  // indexOf gives -1 when no entry matches, and qMax turns that into 0. For example, with no
  // default printer and names {"PDF file"}, index 0 selects the file entry.
  const int index = qMax(0, int(names.indexOf(current)));
  cbPrinterList->setCurrentIndex(index);
  // Called directly because setCurrentIndex does not emit activated, and the printer must be set
  // to the chosen entry.
  cbPrinterListSelect(index);
  return true;
}

void TPrint::cbPrinterListSelect(int Index)
{
  if (Index < 0 || Index >= cbPrinterList->count())
    return;
  const bool wasPdf = FPdfChosen;
  FCurrentPrinter = cbPrinterList->itemText(Index);
  // The entry is the list's last; a printer may be called the same.
  FPdfChosen = FPrinterSource.OfferPdf && Index == cbPrinterList->count() - 1;
  if (FPdfChosen) {
    FPrinter.setOutputFormat(QPrinter::PdfFormat);
    return;
  }
  // Coming back from the file entry, the output name is cleared and native output restored, so the
  // job goes to the printer and not the last PDF path.
  if (wasPdf) {
    FPrinter.setOutputFileName(QString());
    FPrinter.setOutputFormat(QPrinter::NativeFormat);
  }
  if (FPrinterSource.Select)
    FPrinterSource.Select(FPrinter, FCurrentPrinter);
}

bool TPrint::AskPdfFileName()
{
  TFileDialogOptions options;
  options.Title = tr("Print to PDF File");
  //: File dialog filter: keep the pattern in brackets.
  options.Filter = tr("PDF file (*.pdf)");
  options.DefaultSuffix = QStringLiteral("pdf");
  options.Folder = StartFolder(FDataSet.FileName);
  if (!FDataSet.FileName.isEmpty())
    options.FileName = QFileInfo(FDataSet.FileName).completeBaseName() + ".pdf";
  QString path;
  if (!UserDialogs().SaveFile(this, options, path))
    return false;
  RememberFolder(path);
  FPrinter.setOutputFileName(path);
  return true;
}

void TPrint::bbPrinterSetupClick()
{
  // The system's page setup serves printers only; a PDF file gets its paper and orientation here.
  if (FPdfChosen) {
    PdfPageSetup(FPrinter, this);
    return;
  }
  QPageSetupDialog setup(&FPrinter, this);
  // Reloading keeps FCurrentPrinter chosen when it is still listed, and Select is applied to it
  // again.
  if (setup.exec() == QDialog::Accepted)
    LoadPrinterList();
}

void TPrint::bbPrintClick()
{
  TPrintRange range;
  try {
    const int from = RangeNumber(*txtPrintFrom);
    const int to = RangeNumber(*txtPrintTo);
    // For example, From 2 and To 99 with 5 tests give First 1 and Last 5, so tests 1 to 4 are
    // printed.
    range = PrintRange(from, to, int(FDataSet.Tests.size()));
  } catch (const Exception& error) {
    UserDialogs().ShowException(this, error.Message());
    return;
  }
  // The file name is asked only after the range boxes have parsed, so a bad number never opens the
  // file dialog.
  if (FPdfChosen && !AskPdfFileName())
    return;
  // The job's name is the main window's title, or the application name when there is no parent.
  FPrinter.setDocName(parentWidget() ? parentWidget()->window()->windowTitle()
                                     : QCoreApplication::applicationName());
  TPrintedReport report(FDataSet);
  if (FHistorySource && chkHistory->isChecked()) {
    // One page per vehicle of the range, in the order the range first names it.
    QStringList registrations;
    // Registrations are compared case-insensitively, so "ab1" and "AB1" give one page under the
    // first spelling met. Blank registrations are skipped.
    for (int t = range.First; t < range.Last; ++t) {
      const QString registration = FDataSet.Tests[t].VehicleRegistration.trimmed();
      if (!registration.isEmpty() && !registrations.contains(registration, Qt::CaseInsensitive))
        registrations << registration;
    }
    QList<TVehicleTrend> trends;
    // With no registrations the source is not called and no history pages are added.
    if (!registrations.isEmpty() && !FHistorySource(registrations, trends))
      return;
    QList<TPrintedReport::THistoryPage> pages;
    // Pages are paired by index and stop at the shorter of the two lists.
    for (qsizetype i = 0; i < registrations.size() && i < trends.size(); ++i)
      pages.append({registrations[i], trends[i]});
    report.SetHistoryPages(pages);
  }
  QString error;
  if (!report.Print(FPrinter, range, error)) {
    // The dialog stays open so another printer can be chosen.
    UserDialogs().MessageBox(this, error, QCoreApplication::applicationName(), TMsgIcon::Error,
                             TMsgButtons::OK);
    return;
  }
  // A printer error is reported only after painting has finished; the dialog still closes, as in
  // every branch below.
  if (FPrinter.printerState() == QPrinter::Error)
    UserDialogs().MessageBox(this,
                             tr("The printer reported an error; the report may be incomplete."),
                             QCoreApplication::applicationName(), TMsgIcon::Error, TMsgButtons::OK);
  else if (FPdfChosen && !AddPdfDocumentInfo(FPrinter.outputFileName(),
                                             ReportDocumentInfo(FDataSet, range), error))
    UserDialogs().MessageBox(this, error, QCoreApplication::applicationName(), TMsgIcon::Error,
                             TMsgButtons::OK);
  else if (FPdfChosen)
    emit PdfWritten(FPrinter.outputFileName());
  // Each path that got past a successful Print ends here, whether or not a later step reported an
  // error.
  accept();
}
