#pragma once
// "Archive settings": where tests are kept (this PC's file or a shared PostgreSQL archive), a
// connection test that keeps the window answering, the shared archive's password into the
// desktop's keyring (or ~/.pgpass where no secret service runs), and the import of this PC's
// tests into the shared archive on request. Checking and testing are the archive's
// (ArchiveChoice, ArchiveConnectionTest); this form only shows them.
#include "ArchiveChoice.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TArchiveConnectionTest;
struct TConnectionReport;

class TArchiveSettings : public QDialog {
  Q_OBJECT
public:
  // Shows the archive the program uses now.
  explicit TArchiveSettings(QWidget* Parent = nullptr);
  ~TArchiveSettings() override;

  // The fields as they stand, for tests and for OK.
  TArchiveFields Fields() const;
  // The last connection test's text ("Testing..." while it runs).
  QString TestResult() const;

  void accept() override;

private:
  QFormLayout* ServerFields();
  void ShowLocation(const TArchiveLocation& Location);
  void UpdateControls();
  // The location the fields name, or false after saying why next to the buttons.
  bool CheckedLocation(TArchiveLocation& Location);
  void bbTestClick();
  void TestFinished(const TConnectionReport& Report);
  void bbImportClick();
  void bbOpenFolderClick();
  // Keeps the entered password; false when the examiner chose to go back to the dialog.
  bool KeepPassword(const TArchiveLocation& Location);

  std::unique_ptr<TArchiveConnectionTest> FTest;
  QString FKeptSslMode; // a weak mode (disable, allow, prefer) from the stored URL

  QRadioButton* rbLocal;
  QRadioButton* rbShared;
  QLabel* stLocalPath;
  QPushButton* bbOpenFolder;
  QLineEdit* leHost;
  QLineEdit* lePort;
  QLineEdit* leDatabase;
  QLineEdit* leUser;
  QLineEdit* lePassword;
  QCheckBox* chkSsl;
  QComboBox* cbSslMode;
  QLabel* stKeyring;
  QPushButton* bbTest;
  QPushButton* bbImport;
  QLabel* stResult;
  QLabel* stOverride;
};

// Shows the dialog; true when the examiner stored a choice.
bool ShowArchiveSettings(QWidget* Parent);
