// Building the main window's controls at their designed places.
#include "Accessibility.h"
#include "AccessibleRoles.h"
#include "ArchiveSettingsDialog.h"
#include "FileHistory.h"
#include "LanguageMenu.h"
#include "LogoWidget.h"
#include "MainForm.h"
#include "MainFormDesign.h"
#include "MainLayout.h"
#include "MenuPushButton.h"
#include "SettingsStore.h"
#include "StartPanel.h"
#include "StatusLine.h"
#include "WheelChart.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>

using namespace MainFormDesign;

namespace {

// Lays out one caption-and-value row at Top inside Group: a right-aligned label, then a read-only
// edit 4 pixels to its right, both 21 pixels tall. It returns the edit so the caller can keep and
// style it. The row's total width stays the same, so the edit's right edge stays put whatever the
// caption's length.
QLineEdit* AddField(QWidget* Group, const char* Name, const QString& Caption, int Top,
                    int LabelLeft, int LabelWidth, int EditWidth)
{
  auto* label = new QLabel(Caption, Group);
  // A longer caption (another language) takes its room from the field, not from the group.
  const int wider = std::min(label->sizeHint().width() - LabelWidth, EditWidth / 3);
  // Example with LabelWidth 70 and EditWidth 156. A caption needing 100 pixels gives wider =
  // min(30, 52) = 30, so the label is 100 and the edit 126. One needing 200 is capped at a third
  // of the field, 52, so the label is 122 and the edit 104. A caption that fits gives zero or
  // less, and both widths stay as passed.
  if (wider > 0) {
    LabelWidth += wider;
    EditWidth -= wider;
  }
  label->setGeometry(LabelLeft, Top, LabelWidth, 21);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* edit = new QLineEdit(Group);
  edit->setObjectName(QString::fromLatin1(Name));
  edit->setReadOnly(true);
  // Shown, not typed in: Tab passes it by, a click still selects its text for copying, and a
  // screen reader still finds it by its label.
  edit->setFocusPolicy(Qt::ClickFocus);
  edit->setGeometry(LabelLeft + LabelWidth + 4, Top, EditWidth, 21);
  label->setBuddy(edit);
  return edit;
}

// Looks up a button glyph by name in the resources that InitAppResources registers; for example
// "saveas" becomes ":/app/glyphs/saveas.svg".
QIcon Glyph(const char* Name)
{
  return QIcon(QStringLiteral(":/app/glyphs/%1.svg").arg(QLatin1String(Name)));
}

} // namespace

// Edits draw their text in the Text role and labels in WindowText, so both roles are set to cover
// either kind of widget.
void MainFormDesign::SetTextColor(QWidget* Widget, QRgb Color)
{
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Text, QColor::fromRgb(Color));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(Color));
  Widget->setPalette(palette);
}

QString MainFormDesign::ChartFrameStyle(bool Focused)
{
  return Focused ? QStringLiteral("QChartView { border: 3px solid palette(highlight); }")
                 : QStringLiteral("QChartView { border: 1px solid palette(mid); }");
}

// Resources of a static library are registered by hand, and only at global scope.
static void InitAppResources()
{
  Q_INIT_RESOURCE(AppGlyphs);
}

TMain::TMain(QWidget* Parent)
    : QWidget(Parent), FKeeper([this](const QString& Message) { ShowArchiveWarning(Message); })
{
  // This runs before CreateButtons, which loads its glyphs from these resources.
  InitAppResources();
  setObjectName(QStringLiteral("Main"));
  setFont(QFont(QStringLiteral("Tahoma"), 8));
  setWindowIcon(QIcon(QStringLiteral(":/app/dampolog.svg")));
  setAcceptDrops(true);

  // The order matters. CreateShortcuts binds keys to the button pointers that CreateButtons fills
  // in. DescribeControls runs only after stNote exists, because it names the note as well.
  CreateButtons();
  CreateDeviceInfo();
  CreateSummary();
  CreateCharts();
  CreateTests();
  CreateShortcuts();
  CreateStartAndStatus();

  stNote = new QLabel(tr("Note:"), this);
  stNote->setObjectName(QStringLiteral("stNote"));
  QFont noteFont(QStringLiteral("Arial"), 11);
  noteFont.setBold(true);
  stNote->setFont(noteFont);
  SetTextColor(stNote, Maroon);
  stNote->setGeometry(Margin, 0, 400, NoteHeight);
  stNote->setWordWrap(true);
  stNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  stNote->hide();
  DescribeControls();

  setMinimumSize(MinimumClientSize);
  resize(ClientSize);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // A small screen gets a smaller window, frame and status line included, rather than one
    // running off it.
    const TWindowPlace place =
        PlaceWindow(screen->availableGeometry(), ClientSize, MinimumClientSize, TypicalWindowFrame);
    // Example: a 1366 × 728 area at the origin, designed size 943 × 765, minimum 943 × 640 and
    // frame 8 × 40. The client is bounded to 1358 × 688, giving 943 × 688. The outer size is then
    // 951 × 728, so the frame goes to (207, 0).
    resize(place.Client);
    move(place.FrameTopLeft); // a window's position is its frame's
  }
  //: The window's title before a file is opened or saved.
  SetTitleFromFile(tr("Blank"));
  // This runs after the screen fit, so a saved geometry takes precedence over it. Layout comes
  // last, once every control exists and the window has its final size.
  RestoreWindowGeometry();
  SetAccessibleRole(this, QAccessible::Window);
  Layout();
}

void TMain::RestoreWindowGeometry()
{
  // An empty array means no geometry has been saved, and the window then keeps the size and place
  // chosen in the constructor.
  const QByteArray saved = QSettings(SettingsOrganization, SettingsApplication)
                               .value(QStringLiteral("MainWindow/Geometry"))
                               .toByteArray();
  // The toolkit keeps a restored window on one of the screens there are now.
  if (!saved.isEmpty())
    restoreGeometry(saved);
}

// The start panel's download and open requests go to the same slots as the Download and Open
// buttons; a recent-file choice goes to OpenDataFileAfterQuery.
void TMain::CreateStartAndStatus()
{
  FStatusLine = new TStatusLine(this);
  FStartPanel = new TStartPanel(this);
  FStartPanel->SetRecentFiles(RecentFiles());
  connect(FStartPanel, &TStartPanel::DownloadClicked, this, &TMain::bbDownloadClick);
  connect(FStartPanel, &TStartPanel::OpenClicked, this, &TMain::bbOpenClick);
  connect(FStartPanel, &TStartPanel::RecentClicked, this, &TMain::OpenDataFileAfterQuery);
}

TMain::~TMain() = default;

// Builds the row of eight buttons from one table. Each entry holds the member to fill, the object
// name, the caption (& marks its Alt mnemonic), the glyph name and the click slot. The buttons
// step right by 101 pixels from Margin, so the eighth starts at 8 + 7 × 101 = 715 and ends at 812.
void TMain::CreateButtons()
{
  struct TButtonDef {
    QPushButton** Button;
    const char* Name;
    QString Caption;
    const char* Glyph;
    void (TMain::*Click)();
  };
  const TButtonDef defs[] = {
      {&bbDownload, "bbDownload", tr("&Download"), "download", &TMain::bbDownloadClick},
      {&bbOpen, "bbOpen", tr("&Open"), "open", &TMain::bbOpenClick},
      {&bbSaveAs, "bbSaveAs", tr("&Save As"), "saveas", &TMain::bbSaveAsClick},
      {&bbExport, "bbExport", tr("&Export"), "export", &TMain::bbExportClick},
      {&bbHtmlReport, "bbHtmlReport", tr("HTML &Report"), "htmlreport", &TMain::bbHtmlReportClick},
      {&bbPrint, "bbPrint", tr("&Print"), "print", &TMain::bbPrintClick},
      {&bbAbout, "bbAbout", tr("&About"), "about", &TMain::bbAboutClick},
      {&bbHistory, "bbHistory", tr("&History"), "history", &TMain::bbHistoryClick},
  };
  int left = Margin;
  for (const TButtonDef& def : defs) {
    const QIcon glyph = Glyph(def.Glyph);
    const QString& caption = def.Caption;
    // Only Open, History and About become TMenuPushButton. The static_casts below rely on exactly
    // these three, so any other button given a drop-down menu has to be added to this test.
    auto* button = def.Button == &bbOpen || def.Button == &bbHistory || def.Button == &bbAbout
                       ? new TMenuPushButton(glyph, caption, this)
                       : new QPushButton(glyph, caption, this);
    button->setObjectName(QString::fromLatin1(def.Name));
    button->setIconSize(QSize(20, 20));
    button->setGeometry(left, Margin, ButtonWidth, ButtonHeight);
    connect(button, &QPushButton::clicked, this, def.Click);
    *def.Button = button;
    left += ButtonWidth + ButtonGap;
  }

  FRecentMenu = new QMenu(this);
  FRecentMenu->setObjectName(QStringLiteral("mnRecentFiles"));
  FRecentMenu->setTitle(tr("Recent files"));
  // The recent-files menu is refilled each time it is about to open, so it shows the history as it
  // is at that moment.
  connect(FRecentMenu, &QMenu::aboutToShow, this, &TMain::FillRecentMenu);
  static_cast<TMenuPushButton*>(bbOpen)->SetDropDownMenu(FRecentMenu);
  auto* archiveMenu = new QMenu(this);
  archiveMenu->setObjectName(QStringLiteral("mnArchive"));
  archiveMenu->addAction(tr("&Archive settings..."), this, [this] { ShowArchiveSettings(this); });
  static_cast<TMenuPushButton*>(bbHistory)->SetDropDownMenu(archiveMenu);
  auto* aboutMenu = new QMenu(this);
  aboutMenu->setObjectName(QStringLiteral("mnAbout"));
  aboutMenu->addMenu(MakeLanguageMenu(this));
  static_cast<TMenuPushButton*>(bbAbout)->SetDropDownMenu(aboutMenu);

  iVelkorLogo = new TLogoWidget(this);
  iVelkorLogo->setObjectName(QStringLiteral("iVelkorLogo"));
  iVelkorLogo->resize(LogoSize);
  SetAccessibleRole(iVelkorLogo, QAccessible::Graphic);
}

// The device box sits at the left of the group row and is 250 pixels wide. Its three fields step
// down by 30 pixels and end at 6 + 70 + 4 + 156 = 236, inside the box.
void TMain::CreateDeviceInfo()
{
  groupDeviceInfo = new QGroupBox(tr("Device Info:"), this);
  groupDeviceInfo->setObjectName(QStringLiteral("groupDeviceInfo"));
  groupDeviceInfo->setGeometry(Margin, GroupTop, 250, GroupHeight);

  auto* product = new QLabel(tr("Ardelo Suspension Meter"), groupDeviceInfo);
  QFont bold = font();
  bold.setBold(true);
  product->setFont(bold);
  SetTextColor(product, Maroon);
  product->setGeometry(10, 22, 230, 18);

  leFirmware = AddField(groupDeviceInfo, "leFirmware", tr("Firmware:"), 50, 6, 70, 156);
  leSerialNo = AddField(groupDeviceInfo, "leSerialNo", tr("Serial No.:"), 80, 6, 70, 156);
  leCalDate = AddField(groupDeviceInfo, "leCalDate", tr("Last calib:"), 110, 6, 70, 156);
}

void TMain::CreateSummary()
{
  groupSummary = new QGroupBox(tr(" Summary "), this);
  groupSummary->setObjectName(QStringLiteral("groupSummary"));
  // The summary starts 8 pixels right of the device box (8 + 250 + 8 = 266) and runs to the right
  // margin of the designed width: 943 − 266 − 8 = 669 pixels.
  groupSummary->setGeometry(266, GroupTop, ClientSize.width() - 266 - Margin, GroupHeight);

  // The five text fields step down by 26 pixels and end at 6 + 92 + 4 + 180 = 282, just left of
  // the separator at 292.
  leCustomerName = AddField(groupSummary, "leCustomerName", tr("Customer name:"), 18, 6, 92, 180);
  leVehicleRegistration =
      AddField(groupSummary, "leVehicleRegistration", tr("Vehicle Reg.:"), 44, 6, 92, 180);
  leExaminerID = AddField(groupSummary, "leExaminerID", tr("Examiner ID:"), 70, 6, 92, 180);
  leTestDateTime = AddField(groupSummary, "leTestDateTime", tr("Test Date/Time:"), 96, 6, 92, 180);
  leDownloadDate = AddField(groupSummary, "leDownloadDate", tr("Downloaded:"), 122, 6, 92, 180);

  auto* bevel = new QFrame(groupSummary);
  bevel->setFrameShape(QFrame::VLine);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(292, 16, 4, 126);
  SetAccessibleRole(bevel, QAccessible::Separator);

  static const char* const names[] = {"leRatingWheel1", "leRatingWheel2", "leRatingWheel3",
                                      "leRatingWheel4"};
  QFont ratingFont = font();
  ratingFont.setPointSize(10);
  ratingFont.setBold(true);
  // The rating boxes sit right of the separator, stepping down by 30 pixels from 22, and end at
  // 302 + 110 + 4 + 130 = 546. Index j ties the box, its caption and WheelPositionName(j) to the
  // same wheel. The fixed height of 24 replaces AddField's 21 to fit the larger bold font.
  for (int j = 0; j < 4; ++j) {
    //: %1 is a wheel position such as Front Left.
    QLineEdit* box = AddField(groupSummary, names[j], tr("%1 Wheel:").arg(WheelPositionName(j)),
                              22 + 30 * j, 302, 110, 130);
    box->setFont(ratingFont);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedHeight(24);
    FRatingBoxes[j] = box;
  }
}

// Makes the four wheel graphs, each a view that owns its own chart. All four start on the same
// rectangle at Margin and ChartTop (56 + 150 + 8 = 214).
void TMain::CreateCharts()
{
  QFont resultFont(QStringLiteral("Tahoma"), 20);
  for (int n = 0; n < 4; ++n) {
    auto* chart = new QChart;
    chart->legend()->hide();
    TrimWheelChart(*chart);
    auto* view = new QChartView(chart, this);
    view->setObjectName(QStringLiteral("chartWheel%1").arg(n + 1));
    // Vector drawing at the screen's own resolution keeps the graph crisp on high-DPI screens.
    view->setRenderHint(QPainter::Antialiasing);
    view->setRenderHint(QPainter::TextAntialiasing);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFrameShape(QFrame::StyledPanel);
    view->setGeometry(Margin, ChartTop, 400, 150);
    // Tab reaches each graph with a visible mark; Enter or a double-click opens it large.
    view->setFocusPolicy(Qt::StrongFocus);
    view->setStyleSheet(ChartFrameStyle(false));
    view->setToolTip(tr("Double-click or press Enter to open the graph large"));
    // Both get the filter because, as in any scroll area, keys such as Enter arrive at the view
    // while mouse clicks and double-clicks arrive at its viewport.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    SetAccessibleRole(view, QAccessible::Graphic);
    FCharts[n] = view;

    // The graph as shown, rating word included, for pasting into a letter or a spreadsheet.
    auto* copy = new QAction(tr("&Copy Graph"), view);
    copy->setObjectName(QStringLiteral("acCopyGraph%1").arg(n + 1));
    connect(copy, &QAction::triggered, view,
            [view] { QGuiApplication::clipboard()->setPixmap(view->grab()); });
    view->addAction(copy);
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The result label is a child of the view, so it is drawn over the graph in the view's
    // coordinates. Being transparent to the mouse, it lets double-clicks and right-clicks reach
    // the graph beneath.
    auto* result = new QLabel(view);
    result->setObjectName(QStringLiteral("leResultWheel%1").arg(n + 1));
    result->setFont(resultFont);
    result->setAttribute(Qt::WA_TransparentForMouseEvents);
    FResultLabels[n] = result;
  }
}

// Builds the test list inside its group, inset 8 pixels from the left and 18 from the top, and 26
// pixels shorter than the group (150 − 26 = 124).
void TMain::CreateTests()
{
  groupTests = new QGroupBox(tr("Tests:"), this);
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
  // Rows are flat and read-only, and each selection covers one whole row.
  lvTests->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvTests->setAllColumnsShowFocus(true);
  lvTests->setHeaderLabels(
      {tr("Test No."), tr("Vehicle Reg."), tr("Examiner"), tr("Customer"), tr("Test Date/Time")});
  const int widths[] = {70, 150, 120, 150, 130};
  for (int c = 0; c < 5; ++c)
    lvTests->setColumnWidth(c, widths[c]);
  // Only the Test Date/Time heading, column 4, is right-aligned. Because the last section does not
  // stretch, every column keeps the width set above, 620 pixels in all.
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

  // The combo box stays hidden, yet DescribeControls still gives it an accessible name and
  // description.
  leTestChoice = new QComboBox(groupTests);
  leTestChoice->setObjectName(QStringLiteral("leTestChoice"));
  leTestChoice->hide();
}

// Binds window-wide keys to the buttons: Ctrl+Q closes the window, and six keys click their
// buttons, while Download and HTML Report have no key.
void TMain::CreateShortcuts()
{
  const std::pair<QKeySequence, QPushButton*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), bbOpen},
      {QKeySequence(Qt::CTRL | Qt::Key_S), bbSaveAs},
      {QKeySequence(Qt::CTRL | Qt::Key_E), bbExport},
      {QKeySequence(Qt::CTRL | Qt::Key_P), bbPrint},
      {QKeySequence(Qt::Key_F1), bbAbout},
      {QKeySequence(Qt::CTRL | Qt::Key_H), bbHistory},
  };
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(quit, &QShortcut::activated, this, &QWidget::close);
  for (const auto& [key, button] : keys) {
    auto* shortcut = new QShortcut(key, this);
    // Captured through a copy: clang 14 cannot capture a structured binding.
    connect(shortcut, &QShortcut::activated, button, [target = button] {
      // A key clicks its button only while that button is enabled and visible, so it never acts
      // where a mouse click could not.
      if (target->isEnabled() && target->isVisible())
        target->click();
    });
  }
}

void TMain::DescribeControls()
{
  // Gives each control the name and description that screen readers announce.
  SetAccessibleTexts({
      {bbDownload, tr("Download"), tr("Download tests from the meter")},
      {bbOpen, tr("Open"), tr("Open a data file; its arrow lists the files opened or saved last")},
      {bbSaveAs, tr("Save As"), tr("Save the data in a data file")},
      {bbExport, tr("Export"), tr("Export the data for a spreadsheet")},
      {bbHtmlReport, tr("HTML Report"), tr("Show the HTML report of the selected test")},
      {bbPrint, tr("Print"), tr("Print a report of a range of tests, on paper or into a PDF file")},
      {bbAbout, tr("About"), tr("About this program")},
      {bbHistory, tr("History"),
       tr("Find archived tests by vehicle, customer, examiner or date, and compare two")},
      {iVelkorLogo, tr("Velkor"), tr("The maker's logo")},
      {leFirmware, tr("Firmware"), tr("Firmware version of the meter")},
      {leSerialNo, tr("Serial No."), tr("Serial number of the meter")},
      {leCalDate, tr("Last calib"), tr("Date the meter was last calibrated")},
      {leCustomerName, tr("Customer name"), tr("Customer of the selected test")},
      {leVehicleRegistration, tr("Vehicle Reg."), tr("Registration of the vehicle tested")},
      {leExaminerID, tr("Examiner ID"), tr("Examiner who made the selected test")},
      {leTestDateTime, tr("Test Date/Time"), tr("When the selected test was made")},
      {leDownloadDate, tr("Downloaded"), tr("When the tests were downloaded from the meter")},
      {lvTests, tr("Tests"), tr("The tests of the data; the selected one is shown above")},
      {leTestChoice, tr("Test choice"), tr("The tests of the data by number and date")},
      {stNote, tr("Note"),
       tr("Summary note: failed and doubtful shock absorbers and axles whose ratings differ")},
  });
  for (int n = 0; n < 4; ++n) {
    // Chart n shows wheel n - 1, as does rating box n.
    //: %1 is a wheel position such as Front Left.
    FRatingBoxes[n]->setAccessibleName(tr("%1 Wheel rating").arg(WheelPositionName(n)));
    //: %1 is a wheel position such as Front Left.
    FCharts[n]->setAccessibleName(tr("%1 Wheel graph").arg(WheelPositionName(n)));
    DescribeWheel(n, nullptr);
  }
  // Tab order as laid out: the buttons, the graphs row by row (rear left lies below front left),
  // the test list. The read-only fields are out of it.
  QWidget* const order[] = {bbDownload, bbOpen,     bbSaveAs,  bbExport,   bbHtmlReport,
                            bbPrint,    bbAbout,    bbHistory, FCharts[0], FCharts[1],
                            FCharts[3], FCharts[2], lvTests};
  // Links each neighbouring pair, which takes 12 calls for 13 widgets. Charts 3 and 2 appear in
  // swapped order because the layout puts index 3 at bottom left and index 2 at bottom right.
  for (size_t i = 1; i < std::size(order); ++i)
    setTabOrder(order[i - 1], order[i]);
}
