#pragma once
// The print dialog: a printer, a range of tests, and the printed report of that range.
#include "Damprtest.h"
#include "VehicleTrend.h"

#include <QDialog>
#include <QPrinter>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TPrint : public QDialog {
  Q_OBJECT

public:
  // Printing reads the tests from DataSet and never moves the main window's selection.
  explicit TPrint(const TDAMPRTEST& DataSet, QWidget* Parent = nullptr);

  // The installed printers' names, the default printer's, and how one becomes the printer in
  // use; tests replace them so that no real printer is ever chosen.
  struct TPrinterSource {
    std::function<QStringList()> Names;
    std::function<QString()> Default;
    std::function<void(QPrinter&, const QString&)> Select;
    // The list ends with "PDF file", which prints into a file the user names.
    bool OfferPdf = true;
  };
  static const QString PdfFileEntry;
  // Where the vehicles' trends come from for the history pages, one for each registration in
  // order; without one the dialog offers none. False: nothing is printed (it was cancelled, or
  // the source has told what failed).
  using THistorySource =
      std::function<bool(const QStringList& Registrations, QList<TVehicleTrend>& Trends)>;
  void SetHistorySource(THistorySource Source);
  void SetPrinterSource(TPrinterSource Source) { FPrinterSource = std::move(Source); }
  // The printer a job goes to (tests send it to a PDF file).
  QPrinter& Printer() { return FPrinter; }

  // Fills the printer list; with no printer and no PDF file entry it says so and closes the
  // dialog. False then.
  bool LoadPrinterList();
  // Prints the range in the boxes and closes; a box that is not an integer prints nothing. For
  // "PDF file" it first asks for the file's name; cancelling that prints nothing either.
  void bbPrintClick();

  QComboBox* cbPrinterList;
  QPushButton* bbPrinterSetup;
  QLineEdit* txtPrintFrom;
  QLineEdit* txtPrintTo;
  QCheckBox* chkHistory;
  QPushButton* bbPrint;
  QPushButton* bbCancel;

signals:
  // A report was printed into the PDF file at Path.
  void PdfWritten(const QString& Path);

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void bbPrinterSetupClick();
  void cbPrinterListSelect(int Index);
  bool AskPdfFileName();

  const TDAMPRTEST& FDataSet;
  QPrinter FPrinter;
  TPrinterSource FPrinterSource;
  QString FCurrentPrinter;
  bool FPdfChosen = false;
  THistorySource FHistorySource;
};
