#include "MainForm.h"

#include "Evaluation.h"
#include "Exceptions.h"
#include "FileDialogFilter.h"
#include "LogoWidget.h"
#include "MainLayout.h"
#include "ReportImages.h"
#include "UserDialogs.h"
#include "WheelChart.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString AppTitle = QStringLiteral("Ardelo Dampolog");
const QString DataFileFilter =
    QStringLiteral("Velkor Dampr Data File (*.dpr)|*dpr|All files (*.*)|*.*");
const QString SaveFileFilter =
    QStringLiteral("Velkor Dampr Datafile (*.dpr)|*dpr|All files (*.*)|*.*");
const QString ExportFileFilter = QStringLiteral("Tab-separated file (*.XLS)|*.XLS");

constexpr QSize DesignedClientSize{842, 765};
constexpr QSize MinimumClientSize{700, 600};
constexpr int Margin = 8;
constexpr int ButtonWidth = 97;
constexpr int ButtonHeight = 41;
constexpr int ButtonGap = 4;
constexpr QSize LogoSize{120, 45};
constexpr int GroupTop = 56;
constexpr int GroupHeight = 150;
constexpr int ChartTop = GroupTop + GroupHeight + Margin;
constexpr int TestsHeight = 150;
constexpr int NoteHeight = 20;
const QColor Maroon(128, 0, 0);

QLineEdit* AddField(QWidget* Group, const char* Name, const QString& Caption, int Top,
                    int LabelLeft, int LabelWidth, int EditWidth)
{
  auto* label = new QLabel(Caption, Group);
  label->setGeometry(LabelLeft, Top, LabelWidth, 21);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* edit = new QLineEdit(Group);
  edit->setObjectName(QString::fromLatin1(Name));
  edit->setReadOnly(true);
  edit->setGeometry(LabelLeft + LabelWidth + 4, Top, EditWidth, 21);
  label->setBuddy(edit);
  return edit;
}

void SetTextColor(QWidget* Widget, QRgb Color)
{
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Text, QColor::fromRgb(Color));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(Color));
  Widget->setPalette(palette);
}

QIcon Glyph(const char* Name)
{
  return QIcon(QStringLiteral(":/app/glyphs/%1.svg").arg(QLatin1String(Name)));
}

bool IsDataFileUrl(const QMimeData* Mime, QString* Path = nullptr)
{
  if (!Mime || !Mime->hasUrls() || Mime->urls().size() != 1)
    return false;
  const QUrl url = Mime->urls().constFirst();
  if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".dpr"), Qt::CaseInsensitive))
    return false;
  if (Path)
    *Path = url.toLocalFile();
  return true;
}

} // namespace

// Resources of a static library are registered by hand, and only at global scope.
static void InitAppResources()
{
  Q_INIT_RESOURCE(AppGlyphs);
}

TMain::TMain(QWidget* Parent) : QWidget(Parent)
{
  InitAppResources();
  setObjectName(QStringLiteral("Main"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setWindowIcon(QIcon(QStringLiteral(":/app/dampolog.svg")));
  setAcceptDrops(true);

  CreateButtons();
  CreateDeviceInfo();
  CreateSummary();
  CreateCharts();
  CreateTests();
  CreateShortcuts();

  stNote = new QLabel(QStringLiteral("Note:"), this);
  stNote->setObjectName(QStringLiteral("stNote"));
  QFont noteFont(QStringLiteral("Arial"), 11);
  noteFont.setBold(true);
  stNote->setFont(noteFont);
  SetTextColor(stNote, Maroon.rgb());
  stNote->setGeometry(Margin, 0, 400, NoteHeight);
  stNote->hide();

  setMinimumSize(MinimumClientSize);
  resize(DesignedClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A small screen gets a smaller window (title bar included) rather than one running off it.
    const QRect available = screen->availableGeometry();
    resize(size().boundedTo(available.size() - QSize(0, 40)).expandedTo(MinimumClientSize));
    move(available.center() - rect().center());
  }
  SetTitleFromFile(QStringLiteral("Blank"));
  Layout();
}

TMain::~TMain() = default;

void TMain::CreateButtons()
{
  struct TButtonDef {
    QPushButton** Button;
    const char* Name;
    const char* Caption;
    const char* Glyph;
    void (TMain::*Click)();
  };
  const TButtonDef defs[] = {
      {&bbDownload, "bbDownload", "&Download", "download", &TMain::bbDownloadClick},
      {&bbOpen, "bbOpen", "&Open", "open", &TMain::bbOpenClick},
      {&bbSaveAs, "bbSaveAs", "&Save As", "saveas", &TMain::bbSaveAsClick},
      {&bbExport, "bbExport", "&Export", "export", &TMain::bbExportClick},
      {&bbHtmlReport, "bbHtmlReport", "HTML &Report", "htmlreport", &TMain::bbHtmlReportClick},
      {&bbPrint, "bbPrint", "&Print", "print", &TMain::bbPrintClick},
      {&bbAbout, "bbAbout", "&About", "about", &TMain::bbAboutClick},
  };
  int left = Margin;
  for (const TButtonDef& def : defs) {
    auto* button = new QPushButton(Glyph(def.Glyph), QString::fromLatin1(def.Caption), this);
    button->setObjectName(QString::fromLatin1(def.Name));
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, Margin, ButtonWidth, ButtonHeight);
    connect(button, &QPushButton::clicked, this, def.Click);
    *def.Button = button;
    left += ButtonWidth + ButtonGap;
  }

  iVelkorLogo = new TLogoWidget(this);
  iVelkorLogo->setObjectName(QStringLiteral("iVelkorLogo"));
  iVelkorLogo->resize(LogoSize);
}

void TMain::CreateDeviceInfo()
{
  groupDeviceInfo = new QGroupBox(QStringLiteral("Device Info:"), this);
  groupDeviceInfo->setObjectName(QStringLiteral("groupDeviceInfo"));
  groupDeviceInfo->setGeometry(Margin, GroupTop, 250, GroupHeight);

  auto* product = new QLabel(QStringLiteral("Ardelo Suspension Meter"), groupDeviceInfo);
  QFont bold = font();
  bold.setBold(true);
  product->setFont(bold);
  SetTextColor(product, Maroon.rgb());
  product->setGeometry(10, 22, 230, 18);

  leFirmware = AddField(groupDeviceInfo, "leFirmware", "Firmware:", 50, 6, 70, 156);
  leSerialNo = AddField(groupDeviceInfo, "leSerialNo", "Serial No.:", 80, 6, 70, 156);
  leCalDate = AddField(groupDeviceInfo, "leCalDate", "Last calib:", 110, 6, 70, 156);
}

void TMain::CreateSummary()
{
  groupSummary = new QGroupBox(QStringLiteral(" Summary "), this);
  groupSummary->setObjectName(QStringLiteral("groupSummary"));
  groupSummary->setGeometry(266, GroupTop, DesignedClientSize.width() - 266 - Margin, GroupHeight);

  leCustomerName = AddField(groupSummary, "leCustomerName", "Customer name:", 18, 6, 92, 180);
  leVehicleRegistration =
      AddField(groupSummary, "leVehicleRegistration", "Vehicle Reg.:", 44, 6, 92, 180);
  leExaminerID = AddField(groupSummary, "leExaminerID", "Examiner ID:", 70, 6, 92, 180);
  leTestDateTime = AddField(groupSummary, "leTestDateTime", "Test Date/Time:", 96, 6, 92, 180);
  leDownloadDate = AddField(groupSummary, "leDownloadDate", "Downloaded:", 122, 6, 92, 180);

  auto* bevel = new QFrame(groupSummary);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(292, 16, 4, 126);

  static const char* const names[] = {"leRatingWheel1", "leRatingWheel2", "leRatingWheel3",
                                      "leRatingWheel4"};
  QFont ratingFont = font();
  ratingFont.setPointSize(10);
  ratingFont.setBold(true);
  for (int j = 0; j < 4; ++j) {
    QLineEdit* box = AddField(groupSummary, names[j], WheelPositionName(j) + " Wheel:", 22 + 30 * j,
                              302, 110, 130);
    box->setFont(ratingFont);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedHeight(24);
    FRatingBoxes[j] = box;
  }
}

void TMain::CreateCharts()
{
  QFont resultFont(QStringLiteral("Tahoma"), 20);
  for (int n = 0; n < 4; ++n) {
    auto* chart = new QChart;
    chart->legend()->hide();
    auto* view = new QChartView(chart, this);
    view->setObjectName(QStringLiteral("chartWheel%1").arg(n + 1));
    // Vector drawing at the screen's own resolution keeps the graph crisp on high-DPI screens.
    view->setRenderHint(QPainter::Antialiasing);
    view->setRenderHint(QPainter::TextAntialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFrameShape(QFrame::StyledPanel);
    view->setGeometry(Margin, ChartTop, 400, 150);
    FCharts[n] = view;

    auto* result = new QLabel(view);
    result->setObjectName(QStringLiteral("leResultWheel%1").arg(n + 1));
    result->setFont(resultFont);
    result->setAttribute(Qt::WA_TransparentForMouseEvents);
    FResultLabels[n] = result;
  }
}

void TMain::CreateTests()
{
  groupTests = new QGroupBox(QStringLiteral("Tests:"), this);
  groupTests->setObjectName(QStringLiteral("groupTests"));
  groupTests->setGeometry(Margin, 600, 800, TestsHeight);

  lvTests = new QTreeWidget(groupTests);
  lvTests->setObjectName(QStringLiteral("lvTests"));
  lvTests->setGeometry(8, 18, 780, TestsHeight - 26);
  lvTests->setRootIsDecorated(false);
  lvTests->setItemsExpandable(false);
  lvTests->setUniformRowHeights(true);
  lvTests->setSelectionMode(QAbstractItemView::SingleSelection);
  lvTests->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvTests->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvTests->setAllColumnsShowFocus(true);
  lvTests->setHeaderLabels({QStringLiteral("Test No."), QStringLiteral("Vehicle Reg."),
                            QStringLiteral("Examiner"), QStringLiteral("Customer"),
                            QStringLiteral("Test Date/Time")});
  const int widths[] = {70, 150, 120, 150, 130};
  for (int c = 0; c < 5; ++c)
    lvTests->setColumnWidth(c, widths[c]);
  lvTests->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
  lvTests->header()->setStretchLastSection(false);
  // The selection keeps its colour when the list loses focus.
  QPalette palette = lvTests->palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Active, QPalette::Highlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Active, QPalette::HighlightedText));
  lvTests->setPalette(palette);
  connect(lvTests, &QTreeWidget::itemSelectionChanged, this, &TMain::lvTestsSelectItem);

  leTestChoice = new QComboBox(groupTests);
  leTestChoice->setObjectName(QStringLiteral("leTestChoice"));
  leTestChoice->hide();
}

void TMain::CreateShortcuts()
{
  const std::pair<QKeySequence, QPushButton*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), bbOpen},
      {QKeySequence(Qt::CTRL | Qt::Key_S), bbSaveAs},
      {QKeySequence(Qt::CTRL | Qt::Key_E), bbExport},
      {QKeySequence(Qt::CTRL | Qt::Key_P), bbPrint},
      {QKeySequence(Qt::Key_F1), bbAbout},
  };
  for (const auto& [key, button] : keys) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled() && button->isVisible())
        button->click();
    });
  }
}

int TMain::SelectedTest() const
{
  const QList<QTreeWidgetItem*> selected = lvTests->selectedItems();
  if (selected.isEmpty())
    return -1;
  const int index = lvTests->indexOfTopLevelItem(selected.constFirst());
  return index >= 0 && index < FDataSet.Tests.size() ? index : -1;
}

// ---- handlers ----------------------------------------------------------------------------------

void TMain::showEvent(QShowEvent* Event)
{
  QWidget::showEvent(Event);
  // A restore from minimised is spontaneous and keeps the selection.
  if (!Event->spontaneous())
    ShowDataSet();
}

void TMain::resizeEvent(QResizeEvent* Event)
{
  QWidget::resizeEvent(Event);
  Layout();
  // The charts are redrawn once per burst of resize events, not for every step of a drag.
  if (!FRedisplayPending) {
    FRedisplayPending = true;
    QTimer::singleShot(0, this, [this] {
      FRedisplayPending = false;
      ShowSelectedTest();
    });
  }
}

void TMain::closeEvent(QCloseEvent* Event)
{
  if (!FDataSet.HasData || FDataSet.Saved || QuerySave())
    Event->accept();
  else
    Event->ignore();
}

void TMain::dragEnterEvent(QDragEnterEvent* Event)
{
  if (IsDataFileUrl(Event->mimeData()))
    Event->acceptProposedAction();
}

void TMain::dropEvent(QDropEvent* Event)
{
  QString path;
  if (!IsDataFileUrl(Event->mimeData(), &path))
    return;
  Event->acceptProposedAction();
  // The save question is a modal box: ask it after the drop has finished.
  QTimer::singleShot(0, this, [this, path] { OpenDataFileAfterQuery(path); });
}

bool TMain::SaveCheck()
{
  return !UnsavedData() || QuerySave();
}

void TMain::bbDownloadClick()
{
  if (!SaveCheck() || !FDialogs.DownloadWizard)
    return;
  if (FDialogs.DownloadWizard->exec() == QDialog::Accepted) {
    ShowDataSet();
    SetTitleFromFile(QStringLiteral("Untitled"));
  }
}

void TMain::bbOpenClick()
{
  if (!SaveCheck())
    return;
  TFileDialogOptions options;
  options.Filter = DialogFilter(DataFileFilter);
  options.DefaultSuffix = QStringLiteral("dpr");
  options.ConfirmOverwrite = false;
  QString path;
  if (UserDialogs().OpenFile(this, options, path))
    OpenDataFile(path);
}

void TMain::OpenDataFileAfterQuery(const QString& Path)
{
  if (SaveCheck())
    OpenDataFile(Path);
}

bool TMain::OpenDataFile(const QString& Path)
{
  TLoadStatus status;
  try {
    status = FDataSet.LoadFromFile(Path);
  } catch (const Exception& E) {
    UserDialogs().ShowException(this, E.Message());
    return false;
  }
  if (status != lsOK) {
    UserDialogs().MessageBox(this, LoadStatusMessage(status, Path), AppTitle, TMsgIcon::Error,
                             TMsgButtons::OK);
    return false;
  }
  SetTitleFromFile(Path);
  ShowDataSet();
  return true;
}

void TMain::bbSaveAsClick()
{
  TFileDialogOptions options;
  options.Title = QStringLiteral("Save As");
  options.Filter = DialogFilter(SaveFileFilter);
  options.DefaultSuffix = QStringLiteral("dpr");
  QString path;
  if (!UserDialogs().SaveFile(this, options, path))
    return;
  if (!FDataSet.SaveToFile(path))
    ShowWriteFailure(path);
  SetTitleFromFile(path);
}

void TMain::bbExportClick()
{
  TFileDialogOptions options;
  options.Title = QStringLiteral("Export As");
  options.Filter = DialogFilter(ExportFileFilter);
  options.DefaultSuffix = QStringLiteral("XLS");
  options.FileName = FDataSet.FileName.isEmpty() ? QString() : FileBaseName(FDataSet.FileName);
  // ExportDialogTypeChange
  options.OnTypeChange = [](int FilterIndex, QString& DefaultSuffix) {
    if (FilterIndex == 1)
      DefaultSuffix = QStringLiteral("XLS");
    else if (FilterIndex == 2)
      DefaultSuffix = QStringLiteral("CSV");
  };
  QString path;
  if (UserDialogs().SaveFile(this, options, path))
    FDataSet.SaveToFile(path); // a failed export leaves the data set unsaved and says nothing
}

void TMain::bbHtmlReportClick()
{
  if (FDialogs.HtmlReport)
    FDialogs.HtmlReport->exec();
}

void TMain::bbPrintClick()
{
  if (FDialogs.Print)
    FDialogs.Print->exec();
}

void TMain::bbAboutClick()
{
  if (FDialogs.About)
    FDialogs.About->exec();
}

void TMain::lvTestsSelectItem()
{
  Layout();
  ShowSelectedTest();
}

// ---- display -----------------------------------------------------------------------------------

void TMain::ShowDataSet()
{
  const bool hasData = FDataSet.HasData;
  if (hasData) {
    leFirmware->setText(FDataSet.FirmwareVersion + "." + FDataSet.FirmwareVersionSuffix);
    leSerialNo->setText(FDataSet.SerialNumber);
    leCalDate->setText(FDataSet.CalibrationDate);
    leDownloadDate->setText(FDataSet.DownloadDateTime);
    for (QLineEdit* edit : {leFirmware, leSerialNo, leCalDate, leDownloadDate})
      edit->setCursorPosition(0);

    leTestChoice->clear();
    for (int k = 0; k < FDataSet.Tests.size(); ++k) {
      const TTest& test = FDataSet.Tests[k];
      leTestChoice->addItem(
          QStringLiteral("Test #%1: %2 %3").arg(k + 1).arg(test.TestDate, test.TestTime));
    }
    leTestChoice->setCurrentIndex(FDataSet.Tests.isEmpty() ? -1 : 0);

    Layout();

    // Nothing of the previous data set stays on show when this one has no tests.
    ClearTestDisplay();
    {
      const QSignalBlocker blocker(lvTests);
      lvTests->clear();
      QList<QTreeWidgetItem*> rows;
      rows.reserve(FDataSet.Tests.size());
      for (const TTest& test : std::as_const(FDataSet.Tests)) {
        auto* row = new QTreeWidgetItem(
            QStringList{QString::number(test.TestNumber), test.VehicleRegistration, test.ExaminerID,
                        test.CustomerName, test.TestDate + " " + test.TestTime});
        row->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
      }
      lvTests->addTopLevelItems(rows);
    }
    if (lvTests->topLevelItemCount() > 0) {
      lvTests->setCurrentItem(lvTests->topLevelItem(0));
      lvTests->topLevelItem(0)->setSelected(true);
    }
  } else {
    leSerialNo->clear();
    leFirmware->clear();
    leCalDate->clear();
    FCharts[0]->chart()->setTitle(QString());
    for (QAbstractSeries* series : FCharts[0]->chart()->series())
      if (auto* line = qobject_cast<QLineSeries*>(series))
        line->clear();
    // The list is hidden now; emptying it keeps the reports from reading a test that is gone.
    const QSignalBlocker blocker(lvTests);
    lvTests->clear();
  }

  for (QPushButton* button : {bbSaveAs, bbExport, bbHtmlReport, bbPrint})
    button->setEnabled(hasData);
  for (QWidget* widget : {static_cast<QWidget*>(groupDeviceInfo),
                          static_cast<QWidget*>(groupSummary), static_cast<QWidget*>(groupTests)})
    widget->setVisible(hasData);
  for (QChartView* chart : FCharts)
    chart->setVisible(hasData);
  stNote->setVisible(hasData && !stNote->text().isEmpty());
  Layout();
}

void TMain::ShowSelectedTest()
{
  const int selected = SelectedTest();
  if (selected < 0)
    return;
  TTest& test = FDataSet.Tests[selected];

  leCustomerName->setText(test.CustomerName);
  leExaminerID->setText(test.ExaminerID);
  leVehicleRegistration->setText(test.VehicleRegistration);
  leTestDateTime->setText(test.TestDate + " " + test.TestTime);
  for (QLineEdit* edit : {leCustomerName, leExaminerID, leVehicleRegistration, leTestDateTime})
    edit->setCursorPosition(0);

  for (int j = 0; j < 4; ++j)
    FillWheelChart(test, j, *FCharts[j]->chart());
  for (int j = 0; j < 4; ++j)
    SetRatingBox(test, j, FRatingBoxes[j]);

  for (int n = 0; n < 4; ++n) {
    FResultLabels[n]->setText(FRatingBoxes[n]->text());
    FResultLabels[n]->setPalette(FRatingBoxes[n]->palette());
    FResultLabels[n]->adjustSize();
  }

  stNote->setText(FDataSet.BuildSummaryNote(test));
  stNote->setVisible(!stNote->text().isEmpty());
  Layout();
}

void TMain::ClearTestDisplay()
{
  for (QLineEdit* edit : {leCustomerName, leExaminerID, leVehicleRegistration, leTestDateTime})
    edit->clear();
  for (int n = 0; n < 4; ++n) {
    FRatingBoxes[n]->clear();
    FResultLabels[n]->clear();
    QChart* chart = FCharts[n]->chart();
    chart->setTitle(QString());
    for (QAbstractSeries* series : chart->series())
      if (auto* line = qobject_cast<QLineSeries*>(series))
        line->clear();
  }
  stNote->clear();
  stNote->hide();
}

void TMain::FillWheelChart(TTest& Test, int Index, QChart& Chart)
{
  FillMissingWheelNumber(Test, Index);
  ::FillWheelChart(Chart, FDataSet, Test, Index);
}

void TMain::SetRatingBox(const TTest& Test, int Index, QLineEdit* Box)
{
  const TRatingBox rating = WheelRatingBox(FDataSet, Test, Index);
  Box->setText(rating.Text);
  Box->setCursorPosition(0);
  SetTextColor(Box, rating.Color);
}

void TMain::SetTitleFromFile(const QString& Path)
{
  setWindowTitle(FileBaseName(Path) + " - " + AppTitle);
}

bool TMain::QuerySave()
{
  const TMsgResult answer =
      UserDialogs().MessageBox(this, QStringLiteral("Do you want to save the data?"), AppTitle,
                               TMsgIcon::Question, TMsgButtons::YesNoCancel);
  if (answer == TMsgResult::No)
    return true;
  if (answer != TMsgResult::Yes)
    return false;

  TFileDialogOptions options;
  options.Title = QStringLiteral("Save As");
  options.Filter = DialogFilter(SaveFileFilter);
  options.DefaultSuffix = QStringLiteral("dpr");
  QString path;
  if (!UserDialogs().SaveFile(this, options, path))
    return false;
  if (!FDataSet.SaveToFile(path)) {
    ShowWriteFailure(path);
    return false;
  }
  SetTitleFromFile(path);
  return true;
}

void TMain::ShowWriteFailure(const QString& Path)
{
  UserDialogs().MessageBox(this, WriteFailureMessage(Path), AppTitle, TMsgIcon::Error,
                           TMsgButtons::OK);
}

void TMain::Layout()
{
  TMainGeometry g;
  g.Form = size() + FormFrameAllowance;
  g.Margin = groupDeviceInfo->x();
  g.Note = stNote->geometry();
  g.NoteVisible = !stNote->isHidden();
  g.Tests = groupTests->geometry();
  g.TestList = lvTests->geometry();
  for (int n = 0; n < 4; ++n) {
    g.Charts[n] = FCharts[n]->geometry();
    g.Results[n] = FResultLabels[n]->geometry();
  }

  ArrangeMainGeometry(g);

  stNote->setGeometry(g.Note);
  groupTests->setGeometry(g.Tests);
  lvTests->setGeometry(g.TestList);
  for (int n = 0; n < 4; ++n) {
    FCharts[n]->setGeometry(g.Charts[n]);
    FResultLabels[n]->setGeometry(g.Results[n]);
    FResultLabels[n]->raise();
  }
  iVelkorLogo->move(width() - iVelkorLogo->width() - Margin,
                    (Margin + ButtonHeight + Margin - iVelkorLogo->height()) / 2);
}
