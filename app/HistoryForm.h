#pragma once
// The "History" window: finds archived tests by vehicle registration, customer, examiner and
// date range as the examiner types, opens the chosen ones in the main window as a new data set,
// and compares two of them. The searching is the archive's; this form only shows it, and never
// waits for it: the archive is read on a thread of its own, with a busy state and Cancel.
#include "Damprtest.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QFormLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class TArchiveReader;
class TTestArchive;
struct TArchivedTestRow;

class THistory : public QDialog {
  Q_OBJECT
public:
  // OnOpen shows tests in the main window; false when the examiner cancelled that.
  using TOpenTests = std::function<bool(const TDAMPRTEST& DataSet)>;
  explicit THistory(TOpenTests OnOpen, QWidget* Parent = nullptr);
  ~THistory() override;

  // Starts the search for what the fields say now (the fields start it themselves as they
  // change); the list shows the result once the archive has answered.
  void Search();
  // Whether the archive is being asked something.
  bool Busy() const;
  // Called after each search's answer: whether the archive answered, and how many tests wait
  // in the local spool for it (for a title or a status line).
  void SetOnArchiveState(std::function<void(bool Reachable, int Spooled)> Handler)
  {
    FOnArchiveState = std::move(Handler);
  }

protected:
  void showEvent(QShowEvent* Event) override;

private:
  QFormLayout* CreateFilterFields();
  QDialogButtonBox* CreateButtons();
  void ConnectSearchTriggers();
  void UpdateButtons();
  QList<qint64> SelectedIds() const; // oldest first
  // Runs Job on the reader, saying Doing with Cancel meanwhile, then Then unless it failed (a
  // failure is told in a message box).
  void ReadArchive(const QString& Doing, std::function<void(TTestArchive&)> Job,
                   std::function<void()> Then);
  // Loads the tests Ids name (each its own data set when Apart) on the reader, then Then.
  void LoadSelected(const QList<qint64>& Ids, bool Apart,
                    std::function<void(const QList<TDAMPRTEST>&)> Then);
  void ShowRows(const QList<TArchivedTestRow>& Rows, int Spooled, const QString& Notice);
  void SetBusy(const QString& Doing);
  void bbOpenTestsClick();
  void bbCompareClick();
  // Charts the chosen test's vehicle, its values read on the reader.
  void bbTrendClick();
  void bbCancelClick();
  void bbRetryClick();
  void ShowFailure(const QString& Message);
  // The title names the archive in use (its path or user@host/database), whether it answers and
  // how many tests wait for it in the local spool.
  void ShowArchiveName(const QString& Url, bool Reachable, int Spooled);

  TOpenTests FOnOpen;
  std::unique_ptr<TArchiveReader> FReader;
  QTimer* FSearchTimer;
  bool FLoading = false; // the chosen tests are being read
  std::function<void(bool Reachable, int Spooled)> FOnArchiveState;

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
  QPushButton* bbCancel;
  QPushButton* bbRetry;
};
