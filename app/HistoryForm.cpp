#include "HistoryForm.h"

#include "CompareForm.h"
#include "TestArchive.h"
#include "TrendForm.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Enough for any one vehicle's history; a wider search says it shows only the newest.
constexpr int ResultLimit = 500;

QDateEdit* DateEdit(QWidget* Parent, const char* Name)
{
  auto* edit = new QDateEdit(QDate::currentDate(), Parent);
  edit->setObjectName(QLatin1String(Name));
  edit->setCalendarPopup(true);
  edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  edit->setEnabled(false);
  return edit;
}

} // namespace

THistory::THistory(TOpenTests OnOpen, QWidget* Parent)
    : QDialog(Parent), FOnOpen(std::move(OnOpen)), FSearchTimer(new QTimer(this))
{
  setObjectName(QStringLiteral("History"));
  setWindowTitle(QStringLiteral("History"));
  resize(760, 520);

  leVehicle = new QLineEdit(this);
  leVehicle->setObjectName(QStringLiteral("leVehicle"));
  leCustomer = new QLineEdit(this);
  leCustomer->setObjectName(QStringLiteral("leCustomer"));
  leExaminer = new QLineEdit(this);
  leExaminer->setObjectName(QStringLiteral("leExaminer"));
  chkFrom = new QCheckBox(QStringLiteral("&From:"), this);
  chkFrom->setObjectName(QStringLiteral("chkFrom"));
  deFrom = DateEdit(this, "deFrom");
  deFrom->setDate(QDate::currentDate().addYears(-1));
  chkTo = new QCheckBox(QStringLiteral("&To:"), this);
  chkTo->setObjectName(QStringLiteral("chkTo"));
  deTo = DateEdit(this, "deTo");
  deFrom->setAccessibleName(QStringLiteral("From date"));
  deTo->setAccessibleName(QStringLiteral("To date"));

  auto* fields = new QFormLayout;
  fields->addRow(QStringLiteral("Vehicle &registration:"), leVehicle);
  fields->addRow(QStringLiteral("C&ustomer:"), leCustomer);
  fields->addRow(QStringLiteral("E&xaminer ID:"), leExaminer);
  auto* dates = new QHBoxLayout;
  dates->addWidget(chkFrom);
  dates->addWidget(deFrom);
  dates->addSpacing(16);
  dates->addWidget(chkTo);
  dates->addWidget(deTo);
  dates->addStretch();
  fields->addRow(QStringLiteral("Test date:"), dates);

  lvResults = new QTreeWidget(this);
  lvResults->setObjectName(QStringLiteral("lvResults"));
  lvResults->setRootIsDecorated(false);
  lvResults->setUniformRowHeights(true);
  lvResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lvResults->setHeaderLabels({"Test date", "Time", "Vehicle registration", "Customer",
                              "Examiner ID", "Serial number", "Test #"});
  lvResults->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  lvResults->setAccessibleName(QStringLiteral("Archived tests"));

  stStatus = new QLabel(this);
  stStatus->setObjectName(QStringLiteral("stStatus"));
  stStatus->setWordWrap(true);

  chkArchiving = new QCheckBox(
      QStringLiteral("&Keep every download and opened data file in the archive"), this);
  chkArchiving->setObjectName(QStringLiteral("chkArchiving"));
  chkArchiving->setChecked(ArchivingEnabled());
  connect(chkArchiving, &QCheckBox::toggled, this, [](bool On) { SetArchivingEnabled(On); });

  bbOpenTests = new QPushButton(QStringLiteral("&Open"), this);
  bbOpenTests->setObjectName(QStringLiteral("bbOpenTests"));
  bbOpenTests->setToolTip(QStringLiteral("Open the chosen tests in the main window"));
  bbCompare = new QPushButton(QStringLiteral("&Compare"), this);
  bbCompare->setObjectName(QStringLiteral("bbCompare"));
  bbCompare->setToolTip(QStringLiteral("Compare the two chosen tests wheel by wheel"));
  auto* trend = new QPushButton(QStringLiteral("Tre&nd"), this);
  trend->setObjectName(QStringLiteral("bbTrend"));
  trend->setToolTip(QStringLiteral("Chart every archived test of the chosen test's vehicle"));
  connect(trend, &QPushButton::clicked, this, [this] {
    if (QTreeWidgetItem* item = lvResults->currentItem())
      ShowVehicleTrend(this, item->text(2));
  });
  connect(lvResults, &QTreeWidget::currentItemChanged, trend,
          [trend](QTreeWidgetItem* Item) { trend->setEnabled(Item != nullptr); });
  trend->setEnabled(false);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->addButton(trend, QDialogButtonBox::ActionRole);
  buttons->addButton(bbOpenTests, QDialogButtonBox::ActionRole);
  buttons->addButton(bbCompare, QDialogButtonBox::ActionRole);
  // Enter in a field searches at once; it never closes the window or opens by surprise.
  for (QPushButton* b : {trend, bbOpenTests, bbCompare, buttons->button(QDialogButtonBox::Close)})
    b->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(lvResults, 1);
  layout->addWidget(stStatus);
  layout->addWidget(chkArchiving);
  layout->addWidget(buttons);

  FSearchTimer->setSingleShot(true);
  FSearchTimer->setInterval(150);
  connect(FSearchTimer, &QTimer::timeout, this, &THistory::Search);
  for (QLineEdit* edit : {leVehicle, leCustomer, leExaminer}) {
    connect(edit, &QLineEdit::textChanged, FSearchTimer, qOverload<>(&QTimer::start));
    connect(edit, &QLineEdit::returnPressed, this, &THistory::Search);
  }
  for (auto [check, date] : {std::pair{chkFrom, deFrom}, std::pair{chkTo, deTo}}) {
    connect(check, &QCheckBox::toggled, date, &QWidget::setEnabled);
    connect(check, &QCheckBox::toggled, FSearchTimer, qOverload<>(&QTimer::start));
    connect(date, &QDateEdit::dateChanged, FSearchTimer, qOverload<>(&QTimer::start));
  }
  connect(lvResults, &QTreeWidget::itemSelectionChanged, this, &THistory::UpdateButtons);
  connect(lvResults, &QTreeWidget::itemActivated, this, &THistory::bbOpenTestsClick);
  connect(bbOpenTests, &QPushButton::clicked, this, &THistory::bbOpenTestsClick);
  connect(bbCompare, &QPushButton::clicked, this, &THistory::bbCompareClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  UpdateButtons();
}

THistory::~THistory() = default;

void THistory::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  leVehicle->setFocus();
  leVehicle->selectAll();
  Search(); // the archive may have grown since the window was last shown
}

void THistory::ShowFailure(const QString& Message)
{
  lvResults->clear();
  stStatus->setText(Message);
  UpdateButtons();
}

void THistory::Search()
{
  FSearchTimer->stop();
  const QString url = ChosenArchiveUrl();
  if (!FArchive || url != FArchiveUrl) {
    FArchive.reset();
    try {
      FArchive = std::make_unique<TTestArchive>(url);
      FArchiveUrl = url;
    } catch (const EArchive& E) {
      ShowFailure(E.Message());
      return;
    }
  }
  TArchiveFilter filter;
  filter.Vehicle = leVehicle->text();
  filter.Customer = leCustomer->text();
  filter.Examiner = leExaminer->text();
  if (chkFrom->isChecked())
    filter.From = deFrom->date();
  if (chkTo->isChecked())
    filter.To = deTo->date();
  filter.Limit = ResultLimit + 1;
  QList<TArchivedTestRow> rows;
  try {
    rows = FArchive->Search(filter);
  } catch (const EArchive& E) {
    FArchive.reset();
    ShowFailure(E.Message());
    return;
  }
  const bool more = rows.size() > ResultLimit;
  rows = rows.mid(0, ResultLimit);
  lvResults->clear();
  QList<QTreeWidgetItem*> items;
  for (const TArchivedTestRow& row : std::as_const(rows)) {
    auto* item = new QTreeWidgetItem(
        QStringList{row.TestDate, row.TestTime, row.VehicleRegistration, row.CustomerName,
                    row.ExaminerID, row.SerialNumber, QString::number(row.TestNumber)});
    item->setData(0, Qt::UserRole, row.ID);
    items << item;
  }
  lvResults->addTopLevelItems(items);
  if (!items.isEmpty())
    lvResults->setCurrentItem(items.constFirst(), 0, QItemSelectionModel::NoUpdate);
  stStatus->setText(rows.isEmpty() ? QStringLiteral("No archived test matches.")
                    : more ? QStringLiteral("The newest %1 matching tests.").arg(ResultLimit)
                    : rows.size() == 1 ? QStringLiteral("1 test.")
                                       : QStringLiteral("%1 tests.").arg(rows.size()));
  UpdateButtons();
}

void THistory::UpdateButtons()
{
  const int chosen = int(lvResults->selectedItems().size());
  bbOpenTests->setEnabled(chosen > 0);
  bbCompare->setEnabled(chosen == 2);
}

QList<qint64> THistory::SelectedIds() const
{
  // The list is newest first; a data set lists its tests oldest first, as the meter does.
  QList<QPair<int, qint64>> chosen;
  for (QTreeWidgetItem* item : lvResults->selectedItems())
    chosen.append({lvResults->indexOfTopLevelItem(item), item->data(0, Qt::UserRole).toLongLong()});
  std::sort(chosen.begin(), chosen.end(), [](auto a, auto b) { return a.first > b.first; });
  QList<qint64> ids;
  for (const auto& c : chosen)
    ids << c.second;
  return ids;
}

bool THistory::LoadSelected(TDAMPRTEST& DataSet, const QList<qint64>& Ids)
{
  try {
    if (FArchive && FArchive->Load(Ids, DataSet))
      return true;
    UserDialogs().MessageBox(this, QStringLiteral("The chosen tests are no longer in the archive."),
                             windowTitle(), TMsgIcon::Warning, TMsgButtons::OK);
  } catch (const EArchive& E) {
    UserDialogs().MessageBox(this, E.Message(), windowTitle(), TMsgIcon::Error, TMsgButtons::OK);
  }
  return false;
}

void THistory::bbOpenTestsClick()
{
  const QList<qint64> ids = SelectedIds();
  TDAMPRTEST dataSet;
  if (ids.isEmpty() || !LoadSelected(dataSet, ids))
    return;
  if (FOnOpen && FOnOpen(dataSet))
    accept();
}

void THistory::bbCompareClick()
{
  const QList<qint64> ids = SelectedIds();
  if (ids.size() != 2)
    return;
  TDAMPRTEST before, after;
  if (!LoadSelected(before, {ids[0]}) || !LoadSelected(after, {ids[1]}))
    return;
  TCompare compare(before, after, this);
  compare.exec();
}
