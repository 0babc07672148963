/*
 * Builds the archive settings window: a choice between a local archive file and a PostgreSQL
 * server, the server's fields, and buttons to test the connection, open the local folder and
 * import the local tests. The constructor reads the stored archive URL, or the default path when
 * it is empty or does not parse, and ShowLocation spreads it over the controls. Fields and
 * CheckedLocation turn the controls back into a location, which the test, the import and accept
 * all start from. The connection test runs through FTest and reports back through TestFinished,
 * while the import runs on a background worker as a nested event loop waits. Accepting keeps the
 * password, makes the settings file private, then stores the URL; a failing step leaves the dialog
 * open.
 */
#include "ArchiveSettingsDialog.h"

#include "ArchiveConnectionTest.h"
#include "ArchiveKeyring.h"
#include "ArchiveTransfer.h"
#include "BackgroundWorker.h"
#include "Pgpass.h"
#include "Registrysettings.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <atomic>

namespace {

// The modes that insist on encryption; the weaker ones are what "Use SSL" off means.
const QStringList InsistingSslModes{"require", "verify-ca", "verify-full"};

QLineEdit* Field(QWidget* Parent, const char* Name, const QString& Accessible)
{
  auto* edit = new QLineEdit(Parent);
  edit->setObjectName(QLatin1String(Name));
  edit->setAccessibleName(Accessible);
  return edit;
}

// Where the password will go, said before the examiner types it.
QString KeyringNote()
{
  // Decided once, when the fields are built; the note does not follow a secret service that starts
  // or stops while the dialog is open.
  return SecretServiceAvailable()
             ? TArchiveSettings::tr("The password is kept in the desktop's keyring, never in the "
                                    "settings file.")
             //: %1 is the password file's path.
             : TArchiveSettings::tr("No secret service (keyring) runs on this desktop: the "
                                    "password can be kept in %1, readable only by you.")
                   .arg(PgpassPath());
}

// The environment's archive wins over the settings; empty when none is set.
QString OverrideNote()
{
  const QString environment = qEnvironmentVariable("DAMPOLOG_ARCHIVE");
  if (environment.isEmpty())
    return QString();
  // The parse's success and error message are not checked; the note is built from whatever
  // location the parse fills in.
  TArchiveLocation overriding;
  QString ignored;
  ParseArchiveUrl(environment, overriding, ignored);
  //: DAMPOLOG_ARCHIVE is the name of an environment variable; %1 names an archive.
  return TArchiveSettings::tr("DAMPOLOG_ARCHIVE is set: while it is, this program keeps tests in "
                              "\"%1\", whatever is chosen here.")
      .arg(ArchiveShortName(overriding));
}

} // namespace

// The test object reaches TestFinished through a lambda holding this; as a unique_ptr member it is
// destroyed with the dialog.
TArchiveSettings::TArchiveSettings(QWidget* Parent)
    : QDialog(Parent), FTest(std::make_unique<TArchiveConnectionTest>(
                           [this](const TConnectionReport& Report) { TestFinished(Report); }))
{
  setObjectName(QStringLiteral("ArchiveSettings"));
  setWindowTitle(tr("Archive settings"));

  rbLocal = new QRadioButton(tr("&This PC only"), this);
  rbLocal->setObjectName(QStringLiteral("rbLocal"));
  stLocalPath = new QLabel(this);
  stLocalPath->setObjectName(QStringLiteral("stLocalPath"));
  stLocalPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  bbOpenFolder = new QPushButton(tr("Open &folder"), this);
  bbOpenFolder->setObjectName(QStringLiteral("bbOpenFolder"));
  rbShared = new QRadioButton(tr("&Shared archive on a PostgreSQL server"), this);
  rbShared->setObjectName(QStringLiteral("rbShared"));

  auto* local = new QHBoxLayout;
  local->addSpacing(24);
  local->addWidget(stLocalPath, 1);
  local->addWidget(bbOpenFolder);
  // ServerFields creates chkSsl and the other server widgets here, so it must run before the
  // connects below that use them.
  QFormLayout* server = ServerFields();

  bbTest = new QPushButton(tr("Test &connection"), this);
  bbTest->setObjectName(QStringLiteral("bbTest"));
  bbImport = new QPushButton(tr("&Import this PC's tests into the shared archive"), this);
  bbImport->setObjectName(QStringLiteral("bbImport"));
  stResult = new QLabel(this);
  stResult->setObjectName(QStringLiteral("stResult"));
  stResult->setWordWrap(true);
  stResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stOverride = new QLabel(this);
  stOverride->setObjectName(QStringLiteral("stOverride"));
  stOverride->setWordWrap(true);
  stOverride->setText(OverrideNote());
  // Hidden when DAMPOLOG_ARCHIVE is unset or empty, so no blank row takes space.
  stOverride->setVisible(!stOverride->text().isEmpty());
  auto* actions = new QHBoxLayout;
  actions->addWidget(bbTest);
  actions->addWidget(bbImport);
  actions->addStretch();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(rbLocal);
  layout->addLayout(local);
  layout->addSpacing(8);
  layout->addWidget(rbShared);
  layout->addLayout(server);
  layout->addLayout(actions);
  layout->addWidget(stResult);
  layout->addWidget(stOverride);
  layout->addStretch();
  layout->addWidget(buttons);
  resize(560, sizeHint().height());

  // rbLocal needs no connection of its own: the two radio buttons share a parent and exclude each
  // other, so checking rbLocal also toggles rbShared.
  connect(rbShared, &QRadioButton::toggled, this, &TArchiveSettings::UpdateControls);
  connect(chkSsl, &QCheckBox::toggled, this, &TArchiveSettings::UpdateControls);
  connect(bbOpenFolder, &QPushButton::clicked, this, &TArchiveSettings::bbOpenFolderClick);
  connect(bbTest, &QPushButton::clicked, this, &TArchiveSettings::bbTestClick);
  connect(bbImport, &QPushButton::clicked, this, &TArchiveSettings::bbImportClick);
  // OK goes to this class's accept, which can refuse to close; Cancel goes straight to
  // QDialog::reject.
  connect(buttons, &QDialogButtonBox::accepted, this, &TArchiveSettings::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  TArchiveLocation location;
  QString error;
  const QString stored = StoredArchiveUrl();
  // An empty or unparsable stored URL shows the default local file, and the parse's error message
  // is dropped.
  if (stored.isEmpty() || !ParseArchiveUrl(stored, location, error))
    location.Path = DefaultArchivePath();
  ShowLocation(location);
}

TArchiveSettings::~TArchiveSettings() = default;

// The shared archive's server, user, password and encryption.
QFormLayout* TArchiveSettings::ServerFields()
{
  leHost = Field(this, "leHost", tr("Host"));
  lePort = Field(this, "lePort", tr("Port", "network port of the server"));
  // Five characters hold the highest port number, 65535.
  lePort->setMaxLength(5);
  leDatabase = Field(this, "leDatabase", tr("Database"));
  leUser = Field(this, "leUser", tr("User"));
  lePassword = Field(this, "lePassword", tr("Password"));
  lePassword->setEchoMode(QLineEdit::Password);
  //: Shown in the empty password field: the password kept before stays.
  lePassword->setPlaceholderText(tr("unchanged"));
  chkSsl = new QCheckBox(tr("Use SS&L"), this);
  chkSsl->setObjectName(QStringLiteral("chkSsl"));
  cbSslMode = new QComboBox(this);
  cbSslMode->setObjectName(QStringLiteral("cbSslMode"));
  // Only the modes that insist on encryption are offered; a weaker stored mode is kept in
  // FKeptSslMode instead.
  cbSslMode->addItems(InsistingSslModes);
  cbSslMode->setAccessibleName(tr("SSL mode"));
  stKeyring = new QLabel(this);
  stKeyring->setObjectName(QStringLiteral("stKeyring"));
  stKeyring->setWordWrap(true);
  stKeyring->setText(KeyringNote());

  auto* ssl = new QHBoxLayout;
  ssl->addWidget(chkSsl);
  ssl->addWidget(cbSslMode);
  ssl->addStretch();
  auto* server = new QFormLayout;
  server->setContentsMargins(24, 0, 0, 0);
  server->addRow(tr("&Host:"), leHost);
  server->addRow(tr("P&ort:"), lePort);
  server->addRow(tr("&Database:"), leDatabase);
  server->addRow(tr("&User:"), leUser);
  server->addRow(tr("Pass&word:"), lePassword);
  server->addRow(QString(), ssl);
  server->addRow(QString(), stKeyring);
  return server;
}

void TArchiveSettings::ShowLocation(const TArchiveLocation& Location)
{
  const TArchiveFields fields = ArchiveFieldsOf(Location);
  rbShared->setChecked(fields.Shared);
  rbLocal->setChecked(!fields.Shared);
  // When a shared archive is stored, the local path label still shows the default file, so
  // switching back to the local choice offers that file.
  stLocalPath->setText(fields.Shared ? DefaultArchivePath() : Location.Path);
  leHost->setText(fields.Host);
  lePort->setText(fields.Port);
  leDatabase->setText(fields.Database);
  leUser->setText(fields.User);
  // A stored "verify-ca" ticks the box and selects that mode. "prefer" leaves the box unticked and
  // goes to FKeptSslMode, so Fields writes it back unchanged. An empty mode stays empty.
  const bool insisting = InsistingSslModes.contains(fields.SslMode);
  chkSsl->setChecked(insisting);
  if (insisting)
    cbSslMode->setCurrentText(fields.SslMode);
  FKeptSslMode = insisting ? QString() : fields.SslMode;
  UpdateControls();
}

void TArchiveSettings::UpdateControls()
{
  const bool shared = rbShared->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{leHost, lePort, leDatabase, leUser, lePassword,
                                                    chkSsl, stKeyring, bbTest, bbImport})
    w->setEnabled(shared);
  // The mode list also needs the box ticked, because an unticked box means the kept weak mode.
  cbSslMode->setEnabled(shared && chkSsl->isChecked());
  bbOpenFolder->setEnabled(!shared);
  // While a test runs, its button stays disabled whatever the choice, so a second test cannot
  // start over the first.
  if (FTest->Running())
    bbTest->setEnabled(false);
}

TArchiveFields TArchiveSettings::Fields() const
{
  TArchiveFields fields;
  fields.Shared = rbShared->isChecked();
  fields.Host = leHost->text();
  fields.Port = lePort->text();
  fields.Database = leDatabase->text();
  fields.User = leUser->text();
  fields.Password = lePassword->text();
  // An unticked box gives the weak mode from the stored URL, or empty, rather than a default.
  fields.SslMode = chkSsl->isChecked() ? cbSslMode->currentText() : FKeptSslMode;
  return fields;
}

QString TArchiveSettings::TestResult() const
{
  return stResult->text();
}

bool TArchiveSettings::CheckedLocation(TArchiveLocation& Location)
{
  QString error;
  if (!ArchiveLocationFromFields(Fields(), Location, error)) {
    stResult->setText(error);
    return false;
  }
  // A local location takes its path from the label, not from the fields, so it names the file the
  // dialog shows.
  if (Location.Kind == TArchiveKind::SQLite)
    Location.Path = stLocalPath->text();
  return true;
}

void TArchiveSettings::bbTestClick()
{
  TArchiveLocation location;
  if (!CheckedLocation(location))
    return;
  stResult->setText(
      //: %1 names the archive.
      tr("Testing the connection to %1...").arg(ArchiveShortName(location)));
  // UpdateControls right after Start sees the test running and disables its button; TestFinished
  // later puts the report in place of the "Testing" text.
  FTest->Start(location);
  UpdateControls();
}

void TArchiveSettings::TestFinished(const TConnectionReport& Report)
{
  stResult->setText(Report.Message);
  UpdateControls();
}

void TArchiveSettings::bbOpenFolderClick()
{
  // The folder is the archive file's parent directory. Before the first test is kept it may not
  // exist, hence the note instead of opening it.
  const QString folder = QFileInfo(stLocalPath->text()).absolutePath();
  if (!QDir(folder).exists()) {
    stResult->setText(tr("The folder is made when the first test is kept there."));
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void TArchiveSettings::bbImportClick()
{
  TArchiveLocation target;
  if (!CheckedLocation(target))
    return;
  TArchiveLocation source;
  source.Path = stLocalPath->text();
  if (!QFileInfo::exists(source.Path)) {
    stResult->setText(tr("This PC has no archived tests to import."));
    return;
  }
  // A range of 0 to 0 makes the bar a busy indicator until the first progress report sets a real
  // maximum.
  QProgressDialog progress(
      //: %1 names the archive.
      tr("Importing this PC's tests into %1...").arg(ArchiveShortName(target)), tr("Cancel"), 0, 0,
      this);
  progress.setObjectName(QStringLiteral("ImportProgress"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // Shared with the job, which captures nothing of this window's.
  const auto cancelled = std::make_shared<std::atomic<bool>>(false);
  connect(&progress, &QProgressDialog::canceled, this, [cancelled] { *cancelled = true; });
  // loop.exec below holds this function while events keep being handled, so the window stays live
  // and Cancel reaches the flag. Only the worker's success and failure callbacks quit the loop.
  QEventLoop loop;
  QString outcome;
  TBackgroundWorker<> worker;
  // Both archives are connections of the worker: each is used on the thread that made it.
  worker.Run(
      [source, target, cancelled, bar = &progress](TNoResources&) {
        TTestArchive from(source), to(target);
        const TArchiveImport result = TransferArchive(from, to, [&](int Done, int Total) {
          // Delivered while the worker lives, and it goes before the progress window.
          TWorkerThread::Deliver([bar, Done, Total] {
            bar->setMaximum(Total);
            bar->setValue(Done);
          });
          // Once Cancel is pressed, returning false asks the transfer to stop; the same flag then
          // picks the "stopped on request" sentence.
          return !cancelled->load();
        });
        //: %n tests were added to the archive, %1 were in it before.
        return (cancelled->load()
                    ? tr("%n tests imported, %1 already there (stopped on request).", nullptr,
                         result.Added)
                    : tr("%n tests imported, %1 already there.", nullptr, result.Added))
            .arg(result.AlreadyThere);
      },
      [&](const QString& Text) {
        // Both callbacks store the text to show and end the wait; outcome is read only after
        // loop.exec returns.
        outcome = Text;
        loop.quit();
      },
      [&](const Exception& Failure) {
        outcome = Failure.Message();
        loop.quit();
      });
  loop.exec();
  *cancelled = true; // a loop ended by the application's end stops the import too
  // Closes the progress window before the outcome appears.
  progress.reset();
  stResult->setText(outcome);
}

bool TArchiveSettings::KeepPassword(const TArchiveLocation& Location)
{
  // An empty field means "unchanged": nothing is stored and the earlier password stays.
  if (Location.Password.isEmpty())
    return true;
  const TKeyringAnswer answer = StoreArchivePassword(Location, Location.Password);
  if (answer.Status == TKeyringStatus::Done)
    return true;
  // Failed is reported and keeps the dialog open. A status other than Done or Failed is taken as
  // no secret service and leads to the question below.
  if (answer.Status == TKeyringStatus::Failed) {
    UserDialogs().MessageBox(
        //: %1 is the keyring's reason.
        this, tr("The keyring did not keep the password: %1").arg(answer.Error), windowTitle(),
        TMsgIcon::Error, TMsgButtons::OK);
    return false;
  }
  const TMsgResult choice = UserDialogs().MessageBox(
      this,
      //: %1 is the password file's path; PGPASSWORD is an environment variable.
      tr("No secret service (keyring) runs on this desktop, so the password cannot be kept "
         "there.\n\nKeep it in %1, readable only by you?\n(No: it is not kept; the archive then "
         "needs PGPASSWORD.)")
          .arg(PgpassPath()),
      windowTitle(), TMsgIcon::Question, TMsgButtons::YesNoCancel);
  // Cancel returns to the dialog. No continues without keeping the password. Yes writes the pgpass
  // entry, and only a failed write returns to the dialog.
  if (choice == TMsgResult::Cancel)
    return false;
  QString error;
  if (choice == TMsgResult::Yes && !StorePgpassEntry(Location, Location.Password, error)) {
    UserDialogs().MessageBox(this, tr("The password was not kept: %1").arg(error), windowTitle(),
                             TMsgIcon::Error, TMsgButtons::OK);
    return false;
  }
  return true;
}

void TArchiveSettings::accept()
{
  TArchiveLocation location;
  // The password is kept before anything is written, so a refused or failed keep leaves the stored
  // URL as it was.
  if (!CheckedLocation(location) || !KeepPassword(location))
    return;
  // The setting names a server and a user: never kept in a file others can read.
  if (const QString reason = MakeSettingsPrivate(); !reason.isEmpty()) {
    UserDialogs().MessageBox(this, SettingsNotPrivateText(reason), windowTitle(), TMsgIcon::Error,
                             TMsgButtons::OK);
    return;
  }
  // The default file is what an empty setting means; another file is kept by name.
  StoreArchiveUrl(location.Kind == TArchiveKind::SQLite && location.Path == DefaultArchivePath()
                      ? QString()
                      : ArchiveUrlOf(location));
  // Reached only after every step succeeded; each earlier return keeps the dialog open with the
  // fields as typed.
  QDialog::accept();
}

bool ShowArchiveSettings(QWidget* Parent)
{
  TArchiveSettings dialog(Parent);
  // exec returns Accepted only after accept got through all its steps.
  return dialog.exec() == QDialog::Accepted;
}
