/*
 * Searches the chosen test archive and lists the matching tests, from which the user opens tests
 * in the main window, compares two of them or charts one vehicle's trend. Filter edits restart a
 * single-shot timer or search at once, and Search hands the query to a TArchiveReader, which
 * answers later through a callback on this window. ReadArchive and LoadSelected run the other
 * archive jobs the same way. They set FLoading while they wait, so the Open and Compare buttons
 * stay off and a second request is refused. Cancel and Retry take turns beside the status text
 * while a reading waits or after it fails.
 */
#include "HistoryForm.h"

#include "ArchiveReader.h"
#include "ArchiveSettingsDialog.h"
#include "ArchiveSpool.h"
#include "CompareForm.h"
#include "TestArchive.h"
#include "TrendForm.h"
#include "UserDialogs.h"
#include "VehicleHistory.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Enough for any one vehicle's history; a wider search says it shows only the newest.
constexpr int ResultLimit = 500;

// The locale's short date, with the year in full: a search reaches back over decades.
QString FourDigitYears(QString Format)
{
  // Only a two-digit year is widened: "dd/MM/yy" becomes "dd/MM/yyyy", while a format that already
  // holds "yyyy" is kept as it is.
  if (!Format.contains(QLatin1String("yyyy")))
    Format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  return Format;
}

QDateEdit* DateEdit(QWidget* Parent, const char* Name)
{
  // Starts at today and disabled; the check box beside it turns it on through
  // ConnectSearchTriggers.
  auto* edit = new QDateEdit(QDate::currentDate(), Parent);
  edit->setObjectName(QLatin1String(Name));
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
  edit->setEnabled(false);
  return edit;
}

} // namespace

THistory::THistory(TOpenTests OnOpen, QWidget* Parent)
    : QDialog(Parent), FOnOpen(std::move(OnOpen)), FReader(std::make_unique<TArchiveReader>()),
      FSearchTimer(new QTimer(this))
{
  setObjectName(QStringLiteral("History"));
  setWindowTitle(tr("History"));
  resize(760, 520);

  QFormLayout* fields = CreateFilterFields();
  lvResults = new QTreeWidget(this);
  lvResults->setObjectName(QStringLiteral("lvResults"));
  lvResults->setRootIsDecorated(false);
  lvResults->setUniformRowHeights(true);
  // Several rows can be chosen: Open merges them into one data set, and Compare needs exactly two.
  lvResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvResults->setHeaderLabels({tr("Test date"), tr("Time"), tr("Vehicle registration"),
                              tr("Customer"), tr("Examiner ID"), tr("Serial number"),
                              tr("Test #")});
  lvResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lvResults->setAccessibleName(tr("Archived tests"));

  stStatus = new QLabel(this);
  stStatus->setObjectName(QStringLiteral("stStatus"));
  stStatus->setWordWrap(true);
  chkArchiving =
      new QCheckBox(tr("&Keep every download and opened data file in the archive"), this);
  chkArchiving->setObjectName(QStringLiteral("chkArchiving"));
  // Reads and stores the archiving choice directly; it takes no part in the search.
  chkArchiving->setChecked(ArchivingEnabled());
  connect(chkArchiving, &QCheckBox::toggled, this, [](bool On) { SetArchivingEnabled(On); });

  // Must follow the creation of lvResults, because CreateButtons connects the Trend button to the
  // list's current-item signal.
  QDialogButtonBox* buttons = CreateButtons();
  auto* status = new QHBoxLayout;
  status->addWidget(stStatus, 1);
  // Cancel and Retry sit beside the status text; they stay hidden until a reading waits or has
  // failed.
  status->addWidget(bbCancel);
  status->addWidget(bbRetry);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(lvResults, 1);
  layout->addLayout(status);
  layout->addWidget(chkArchiving);
  layout->addWidget(buttons);

  ConnectSearchTriggers();
  connect(lvResults, &QTreeWidget::itemSelectionChanged, this, &THistory::UpdateButtons);
  connect(lvResults, &QTreeWidget::itemActivated, this, &THistory::bbOpenTestsClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Sets Open and Compare to off, since the list is empty before the first search.
  UpdateButtons();
}

QFormLayout* THistory::CreateFilterFields()
{
  leVehicle = new QLineEdit(this);
  leVehicle->setObjectName(QStringLiteral("leVehicle"));
  leCustomer = new QLineEdit(this);
  leCustomer->setObjectName(QStringLiteral("leCustomer"));
  leExaminer = new QLineEdit(this);
  leExaminer->setObjectName(QStringLiteral("leExaminer"));
  chkFrom = new QCheckBox(tr("&From:"), this);
  chkFrom->setObjectName(QStringLiteral("chkFrom"));
  deFrom = DateEdit(this, "deFrom");
  deFrom->setDate(QDate::currentDate().addYears(-1));
  deFrom->setAccessibleName(tr("From date"));
  chkTo = new QCheckBox(tr("&To:"), this);
  chkTo->setObjectName(QStringLiteral("chkTo"));
  deTo = DateEdit(this, "deTo");
  deTo->setAccessibleName(tr("To date"));

  auto* fields = new QFormLayout;
  fields->addRow(tr("Vehicle &registration:"), leVehicle);
  fields->addRow(tr("C&ustomer:"), leCustomer);
  fields->addRow(tr("E&xaminer ID:"), leExaminer);
  auto* dates = new QHBoxLayout;
  dates->addWidget(chkFrom);
  dates->addWidget(deFrom);
  dates->addSpacing(16);
  dates->addWidget(chkTo);
  dates->addWidget(deTo);
  dates->addStretch();
  fields->addRow(tr("Test date:"), dates);
  return fields;
}

QDialogButtonBox* THistory::CreateButtons()
{
  const auto button = [this](const QString& Text, const char* Name, const QString& Tip) {
    auto* b = new QPushButton(Text, this);
    b->setObjectName(QLatin1String(Name));
    b->setToolTip(Tip);
    // Enter in a field searches at once; it never closes the window or opens by surprise.
    b->setAutoDefault(false);
    return b;
  };
  bbOpenTests = button(tr("&Open"), "bbOpenTests", tr("Open the chosen tests in the main window"));
  bbCompare =
      button(tr("&Compare"), "bbCompare", tr("Compare the two chosen tests wheel by wheel"));
  bbCancel = button(tr("C&ancel"), "bbCancel", tr("Stop waiting for the archive"));
  bbCancel->setVisible(false);
  bbRetry = button(tr("&Retry"), "bbRetry", tr("Ask the archive again"));
  bbRetry->setVisible(false);
  QPushButton* settings = button(tr("Archive &settings..."), "bbArchiveSettings",
                                 tr("Choose the archive: this PC's file or a shared server"));
  QPushButton* trend =
      button(tr("Tre&nd"), "bbTrend", tr("Chart every archived test of the chosen test's vehicle"));
  // Trend follows whether the list has a current item, not the selection, because it charts the
  // one vehicle of that row.
  trend->setEnabled(false);

  connect(bbOpenTests, &QPushButton::clicked, this, &THistory::bbOpenTestsClick);
  connect(bbCompare, &QPushButton::clicked, this, &THistory::bbCompareClick);
  connect(bbCancel, &QPushButton::clicked, this, &THistory::bbCancelClick);
  connect(bbRetry, &QPushButton::clicked, this, &THistory::bbRetryClick);
  connect(settings, &QPushButton::clicked, this, [this] {
    // A new search runs only when ShowArchiveSettings returns true.
    if (ShowArchiveSettings(this))
      Search();
  });
  connect(trend, &QPushButton::clicked, this, &THistory::bbTrendClick);
  connect(lvResults, &QTreeWidget::currentItemChanged, trend,
          [trend](QTreeWidgetItem* Item) { trend->setEnabled(Item != nullptr); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(settings, QDialogButtonBox::ResetRole);
  buttons->addButton(trend, QDialogButtonBox::ActionRole);
  buttons->addButton(bbOpenTests, QDialogButtonBox::ActionRole);
  buttons->addButton(bbCompare, QDialogButtonBox::ActionRole);
  // Close is also kept from being the default, so Enter in a field never closes the window.
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  return buttons;
}

// Typing waits for a short pause before searching; Enter, a date or its check box at once.
void THistory::ConnectSearchTriggers()
{
  FSearchTimer->setSingleShot(true);
  FSearchTimer->setInterval(150);
  connect(FSearchTimer, &QTimer::timeout, this, &THistory::Search);
  for (QLineEdit* edit : {leVehicle, leCustomer, leExaminer}) {
    // Each key restarts the 150 ms timer, so typing "AB12" quickly searches once, 150 ms after the
    // last key. Enter calls Search at once, which stops the pending timer.
    connect(edit, &QLineEdit::textChanged, FSearchTimer, qOverload<>(&QTimer::start));
    connect(edit, &QLineEdit::returnPressed, this, &THistory::Search);
  }
  for (auto [check, date] : {std::pair{chkFrom, deFrom}, std::pair{chkTo, deTo}}) {
    // The check box turns its date on and off and, like a change of date, schedules a search
    // through the same timer, since it adds or removes that bound from the filter.
    connect(check, &QCheckBox::toggled, date, &QWidget::setEnabled);
    connect(check, &QCheckBox::toggled, FSearchTimer, qOverload<>(&QTimer::start));
    connect(date, &QDateEdit::dateChanged, FSearchTimer, qOverload<>(&QTimer::start));
  }
}

THistory::~THistory() = default;

void THistory::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  leVehicle->setFocus();
  leVehicle->selectAll();
  Search(); // the archive may have grown since the window was last shown
}

bool THistory::Busy() const
{
  return FReader->Busy();
}

void THistory::SetBusy(const QString& Doing)
{
  // Does not set FLoading: ReadArchive sets it before calling this, while Search leaves it as it
  // is.
  stStatus->setText(Doing);
  bbCancel->setVisible(true);
  bbRetry->setVisible(false);
  UpdateButtons();
}

void THistory::ShowArchiveName(const QString& Url, bool Reachable, int Spooled)
{
  TArchiveLocation location;
  QString ignored;
  // A URL that ParseArchiveUrl rejects shows as "?"; its error text is not used.
  const QString name =
      ParseArchiveUrl(Url, location, ignored) ? ArchiveShortName(location) : QStringLiteral("?");
  //: %1 names the archive.
  QString title = tr("History - %1");
  // One of four titles is chosen: an unreachable archive with 3 spooled tests gives "History -
  // name (unreachable, 3 tests in the local spool)". tr fills %n with the count, and arg below
  // fills %1.
  if (!Reachable && Spooled > 0)
    //: %1 names the archive.
    title = tr("History - %1 (unreachable, %n tests in the local spool)", nullptr, Spooled);
  else if (!Reachable)
    //: %1 names the archive.
    title = tr("History - %1 (unreachable)");
  else if (Spooled > 0)
    //: %1 names the archive.
    title = tr("History - %1 (%n tests in the local spool)", nullptr, Spooled);
  setWindowTitle(title.arg(name));
}

void THistory::ShowFailure(const QString& Message)
{
  // Empties the list, since its rows no longer answer a filter, ends any waiting load and offers
  // Retry.
  FLoading = false;
  lvResults->clear();
  lvResults->setEnabled(true);
  stStatus->setText(Message);
  bbCancel->setVisible(false);
  bbRetry->setVisible(true);
  UpdateButtons();
}

void THistory::bbCancelClick()
{
  FReader->Cancel();
  // The rows of an earlier search do not answer the filter as it is now.
  if (!FLoading)
    lvResults->clear();
  // When a waiting load for Open, Compare or Trend is cancelled, the rows from the last finished
  // search stay and become choosable again.
  FLoading = false;
  lvResults->setEnabled(true);
  bbCancel->setVisible(false);
  bbRetry->setVisible(true);
  stStatus->setText(tr("Stopped waiting for the archive."));
  UpdateButtons();
}

void THistory::bbRetryClick()
{
  Search();
}

void THistory::Search()
{
  // Stops the pending timer, so a search started by Enter or a button does not run a second time.
  FSearchTimer->stop();
  TArchiveFilter filter;
  filter.Vehicle = leVehicle->text();
  filter.Customer = leCustomer->text();
  filter.Examiner = leExaminer->text();
  if (chkFrom->isChecked())
    filter.From = deFrom->date();
  if (chkTo->isChecked())
    filter.To = deTo->date();
  // Asks for one row more than is shown: getting 501 rows tells ShowRows that more than the 500
  // listed have matched.
  filter.Limit = ResultLimit + 1;
  const QString url = ChosenArchiveUrl();
  // Filled on the reader's thread, read here once it has answered.
  auto rows = std::make_shared<QList<TArchivedTestRow>>();
  auto spooled = std::make_shared<int>(0);
  auto notice = std::make_shared<QString>();
  SetBusy(tr("Searching the archive..."));
  // The rows shown answer an earlier filter: greyed out until the archive has answered.
  lvResults->setEnabled(false);
  FReader->Run(
      url,
      [filter, url, rows, spooled, notice](TTestArchive& Archive) {
        try {
          *spooled = archivespool::SpooledTestCount(url);
        } catch (const EArchive&) {
          *spooled = 0; // a spool that cannot be read holds nothing that could move
        }
        *rows = Archive.Search(filter);
        *notice = Archive.Notice();
      },
      [this, url, rows, spooled, notice](const QString& Failure) {
        // The title and FOnArchiveState take reachability from whether Failure is empty, and they
        // also get the spool count on failure; if the job never set the count, it stays 0.
        ShowArchiveName(url, Failure.isEmpty(), *spooled);
        if (FOnArchiveState)
          FOnArchiveState(Failure.isEmpty(), *spooled);
        if (Failure.isEmpty())
          ShowRows(*rows, *spooled, *notice);
        else
          ShowFailure(*spooled > 0 ? Failure + tr("\n%n tests wait in the local spool until it "
                                                  "can be written.",
                                                  nullptr, *spooled)
                                   : Failure);
      });
}

void THistory::ShowRows(const QList<TArchivedTestRow>& Found, int Spooled, const QString& Notice)
{
  FLoading = false; // a newer search may have replaced a reading that waited
  bbCancel->setVisible(false);
  lvResults->setEnabled(true);
  // 501 found gives more, 500 rows and "The newest 500 matching tests."; 42 found gives "42
  // tests.".
  const bool more = Found.size() > ResultLimit;
  const QList<TArchivedTestRow> rows = Found.mid(0, ResultLimit);
  lvResults->clear();
  QList<QTreeWidgetItem*> items;
  int damaged = 0;
  for (const TArchivedTestRow& row : rows) {
    auto* item = new QTreeWidgetItem(
        QStringList{row.TestDate, row.TestTime, row.VehicleRegistration, row.CustomerName,
                    row.ExaminerID, row.SerialNumber, QString::number(row.TestNumber)});
    // The archive ID is kept in column 0's user data, where SelectedIds reads it back.
    item->setData(0, Qt::UserRole, row.ID);
    if (row.Damaged) {
      ++damaged;
      item->setForeground(2, Qt::red);
      item->setToolTip(2, tr("Damaged in the archive: this test cannot be opened."));
    }
    items << item;
  }
  lvResults->addTopLevelItems(items);
  if (!items.isEmpty())
    lvResults->setCurrentItem(items.constFirst(), 0, QItemSelectionModel::NoUpdate);
  QString text = rows.isEmpty() ? tr("No archived test matches.")
                 : more         ? tr("The newest %n matching tests.", nullptr, ResultLimit)
                                : tr("%n tests.", nullptr, int(rows.size()));
  if (damaged > 0)
    text += tr(" %n of them damaged in the archive (shown in red); they cannot be opened.", nullptr,
               damaged);
  if (Spooled > 0)
    text +=
        tr(" %n more wait in the local spool until the archive can be written.", nullptr, Spooled);
  if (!Notice.isEmpty())
    text += u' ' + Notice;
  stStatus->setText(text);
  UpdateButtons();
}

void THistory::UpdateButtons()
{
  // Open needs at least one chosen row and Compare exactly two; both stay off while FLoading is
  // set.
  const int chosen = int(lvResults->selectedItems().size());
  bbOpenTests->setEnabled(chosen > 0 && !FLoading);
  bbCompare->setEnabled(chosen == 2 && !FLoading);
}

QList<qint64> THistory::SelectedIds() const
{
  // The list is newest first; a data set lists its tests oldest first, as the meter does.
  QList<QPair<int, qint64>> chosen;
  for (QTreeWidgetItem* item : lvResults->selectedItems())
    chosen.append({lvResults->indexOfTopLevelItem(item), item->data(0, Qt::UserRole).toLongLong()});
  // Sorting by falling row index puts the lowest, oldest row first: with rows 0 and 3 chosen, row
  // 3's ID comes before row 0's.
  std::sort(chosen.begin(), chosen.end(), [](auto a, auto b) { return a.first > b.first; });
  QList<qint64> ids;
  for (const auto& c : chosen)
    ids << c.second;
  return ids;
}

void THistory::ReadArchive(const QString& Doing, std::function<void(TTestArchive&)> Job,
                           std::function<void()> Then)
{
  // Set before SetBusy, so the UpdateButtons call inside it already turns Open and Compare off.
  FLoading = true;
  SetBusy(Doing);
  FReader->Run(
      ChosenArchiveUrl(), std::move(Job), [this, Then = std::move(Then)](const QString& Failure) {
        FLoading = false;
        bbCancel->setVisible(false);
        stStatus->clear();
        UpdateButtons();
        // On failure the message box is shown and Then is skipped; the status text is cleared
        // either way.
        if (!Failure.isEmpty())
          UserDialogs().MessageBox(this, Failure, windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
        else
          Then();
      });
}

void THistory::LoadSelected(const QList<qint64>& Ids, bool Apart,
                            std::function<void(const QList<TDAMPRTEST>&)> Then)
{
  auto loaded = std::make_shared<QList<TDAMPRTEST>>();
  auto missing = std::make_shared<bool>(false);
  ReadArchive(
      tr("Reading the chosen tests..."),
      [Ids, Apart, loaded, missing](TTestArchive& Archive) {
        // Apart gives one Load per ID, so IDs 7 and 9 make two data sets for Compare; otherwise
        // all IDs go to a single Load and make one data set.
        QList<QList<qint64>> groups;
        if (Apart)
          for (const qint64 id : Ids)
            groups.append(QList<qint64>{id});
        else
          groups.append(Ids);
        for (const QList<qint64>& group : groups) {
          TDAMPRTEST d;
          if (!Archive.Load(group, d)) {
            *missing = true;
            // The first group the archive cannot load ends the job; the user is then warned, and
            // Then is not called.
            return;
          }
          loaded->append(std::move(d));
        }
      },
      [this, loaded, missing, Then = std::move(Then)] {
        if (*missing)
          UserDialogs().MessageBox(this, tr("The chosen tests are no longer in the archive."),
                                   windowTitle(), TMsgIcon::Warning, TMsgButtons::OK);
        else
          Then(*loaded);
      });
}

void THistory::bbTrendClick()
{
  QTreeWidgetItem* item = lvResults->currentItem();
  // Refused while another load waits.
  if (!item || FLoading)
    return;
  // Column 2 holds the registration; the trend is read by that text, not by the row's ID.
  const QString registration = item->text(2);
  auto trend = std::make_shared<TVehicleTrend>();
  ReadArchive(
      tr("Reading the archive..."),
      [registration, trend](TTestArchive& Archive) {
        *trend = ReadVehicleTrend(Archive, registration);
      },
      [this, registration, trend] {
        TTrend window(registration, *trend, this);
        window.exec();
      });
}

void THistory::bbOpenTestsClick()
{
  const QList<qint64> ids = SelectedIds();
  if (ids.isEmpty() || FLoading)
    return;
  LoadSelected(ids, false, [this](const QList<TDAMPRTEST>& Loaded) {
    // The merged data set goes to FOnOpen; the dialog closes only if FOnOpen is set and returns
    // true.
    if (FOnOpen && FOnOpen(Loaded.constFirst()))
      accept();
  });
}

void THistory::bbCompareClick()
{
  const QList<qint64> ids = SelectedIds();
  if (ids.size() != 2 || FLoading)
    return;
  LoadSelected(ids, true, [this](const QList<TDAMPRTEST>& Loaded) {
    // SelectedIds ordered the tests oldest first, so the older one is passed as Before and the
    // newer one as After.
    TCompare compare(Loaded[0], Loaded[1], this);
    compare.exec();
  });
}
