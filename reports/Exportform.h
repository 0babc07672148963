#pragma once
// The HTML report form: writes the page of the test selected in the main window with its four
// chart images, and shows it.
#include "Damprtest.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTextBrowser;

class TExport : public QDialog {
  Q_OBJECT

public:
  // SelectedTest gives the index of the main window's selected test, or -1 when none.
  TExport(const TDAMPRTEST& DataSet, std::function<int()> SelectedTest, QWidget* Parent = nullptr);

  // Writes and shows the page; does nothing when no test is selected. A failed write is shown
  // as an error and the previous page stays.
  void DisplayReport();

  // The path the report's file names are appended to: the program's file name in the per-user
  // data folder (on Windows the program's own path while its folder can be written).
  static QString DefaultReportBase();
  QString ReportBase() const { return FReportBase; }
  void SetReportBase(const QString& Base) { FReportBase = Base; }
  // The page last written and shown; empty before the first.
  QString PagePath() const { return FPagePath; }
  // Asks for a page name and writes the shown test's page there with its images beside it.
  void SaveReportAs();

  QTextBrowser* web;
  QPushButton* bbOpenInBrowser;
  QPushButton* bbSaveReportAs;
  QLabel* lPageLocation;

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void OpenInBrowser();

  const TDAMPRTEST& FDataSet;
  std::function<int()> FSelectedTest;
  int FShownTest = -1;
  QString FReportBase;
  QString FPagePath;
};
