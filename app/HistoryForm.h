#pragma once
// The "History" window: finds archived tests by vehicle registration, customer, examiner and
// date range as the examiner types, opens the chosen ones in the main window as a new data set,
// and compares two of them. The searching is the archive's; this form only shows it.
#include "Damprtest.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class TTestArchive;

class THistory : public QDialog {
  Q_OBJECT
public:
  // OnOpen shows tests in the main window; false when the examiner cancelled that.
  using TOpenTests = std::function<bool(const TDAMPRTEST& DataSet)>;
  explicit THistory(TOpenTests OnOpen, QWidget* Parent = nullptr);
  ~THistory() override;

  // Runs the search for what the fields say now (the fields run it themselves as they change).
  void Search();

protected:
  void showEvent(QShowEvent* Event) override;

private:
  void UpdateButtons();
  QList<qint64> SelectedIds() const; // oldest first
  bool LoadSelected(TDAMPRTEST& DataSet, const QList<qint64>& Ids);
  void bbOpenTestsClick();
  void bbCompareClick();
  void ShowFailure(const QString& Message);
  // The title names the archive in use (its path or user@host/database) and whether it answers.
  void ShowArchiveName(const QString& Url, bool Reachable);

  TOpenTests FOnOpen;
  std::unique_ptr<TTestArchive> FArchive;
  QString FArchiveUrl;
  QTimer* FSearchTimer;

  QLineEdit* leVehicle;
  QLineEdit* leCustomer;
  QLineEdit* leExaminer;
  QCheckBox* chkFrom;
  QDateEdit* deFrom;
  QCheckBox* chkTo;
  QDateEdit* deTo;
  QTreeWidget* lvResults;
  QLabel* stStatus;
  QCheckBox* chkArchiving;
  QPushButton* bbOpenTests;
  QPushButton* bbCompare;
};
