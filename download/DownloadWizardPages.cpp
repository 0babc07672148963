// The download wizard's pages and buttons, as they are built.
#include "Accessibility.h"
#include "DownloadWizardForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each page's labels go through here so that long texts wrap to the fixed dialog width instead of
// widening it; the label is parented to the page, which owns and deletes it.
QLabel* WrappedLabel(const QString& Text, QWidget* Parent)
{
  auto* label = new QLabel(Text, Parent);
  label->setWordWrap(true);
  return label;
}

// Starts from the label's own font and changes only bold and italic, so the family and size still
// come from the page.
QLabel* StyledLabel(const QString& Text, bool Bold, bool Italic, QWidget* Parent)
{
  QLabel* label = WrappedLabel(Text, Parent);
  QFont font = label->font();
  font.setBold(Bold);
  font.setItalic(Italic);
  label->setFont(font);
  return label;
}

// The downloading and finished pages show values here that the user can select and copy but not
// change.
QLineEdit* ReadOnlyEdit(QWidget* Parent)
{
  auto* edit = new QLineEdit(Parent);
  edit->setReadOnly(true);
  return edit;
}

} // namespace

// The pages are created first and then added to the stack in the order of the list below. That
// order fixes their indices, from the method choice at 0 to the partial page at 9. The buttons
// follow, and NameControls runs only after every control exists, because it dereferences each
// member pointer.
void TDownloadWizard::CreatePages()
{
  pcWizard = new QStackedWidget(this);
  tsSelectCommMethod = CreateSelectCommMethod();
  // CreatePortPage writes the new combo box through its reference parameter, so this call also
  // sets cbSerialPort.
  tsSelectSerialConnection = CreatePortPage(
      tr("Step (1): Please connect the Ardelo Suspension Meter to your computer at RS232 port "
         "using the supplied serial cable."),
      tr("Step (2): Select the serial &port you have connected the serial cable to:"), cbSerialPort,
      tr("Then click Next to continue."));
  // An empty closing text makes CreatePortPage add no closing label, so the USB, Bluetooth and
  // radio pages end with the combo box.
  tsSelectUSBConnection = CreatePortPage(
      tr("Step (2): Please make sure your Suspension Meter is turned ON. Connect the "
         "device to the PC via the supplied USB cable."),
      tr("Step (3): Specify the COM port used by the USB interface on your computer:"), cbUSBPort,
      QString());
  tsSelectBTConnection = CreatePortPage(
      tr("Step (2): Please make sure the Suspension Meter is turned ON. Pair your PC with the "
         "Suspension Meter via the PC's Bluetooth interface. The bluetooth passkey (PIN) for the "
         "suspension meter is 7351."),
      tr("Step (3): Specify the COM port used by the Bluetooth interface on your computer:"),
      cbBTPort, QString());
  tsSelectRadioConnection = CreateRadioPortPage();
  tsWaitingForConnection = CreateWaitingForConnection();
  tsTestSelection = CreateTestSelection();
  tsDownloading = CreateDownloading();
  tsFinished = CreateFinished();
  tsPartial = CreatePartial();
  // Each page is built without a parent; adding it to the stack makes pcWizard its parent. The
  // first page added becomes the current one, so the wizard opens on the method choice.
  for (QWidget* page : {tsSelectCommMethod, tsSelectSerialConnection, tsSelectUSBConnection,
                        tsSelectBTConnection, tsSelectRadioConnection, tsWaitingForConnection,
                        tsTestSelection, tsDownloading, tsFinished, tsPartial})
    pcWizard->addWidget(page);

  bbCancel = new QPushButton(tr("&Cancel"), this);
  bbBack = new QPushButton(tr("&Back"), this);
  bbNext = new QPushButton(tr("&Next"), this);
  bbFinish = new QPushButton(tr("&Finish"), this);
  // Next takes the Enter key. Turning off autoDefault on every button keeps a focused Cancel or
  // Back from taking Enter instead.
  bbNext->setDefault(true);
  bbFinish->hide();
  for (QPushButton* button : {bbCancel, bbBack, bbNext, bbFinish})
    button->setAutoDefault(false);
  connect(bbCancel, &QPushButton::clicked, this, &TDownloadWizard::bbCancelClick);
  connect(bbBack, &QPushButton::clicked, this, &TDownloadWizard::bbBackClick);
  connect(bbNext, &QPushButton::clicked, this, &TDownloadWizard::bbNextClick);
  connect(bbFinish, &QPushButton::clicked, this, &TDownloadWizard::bbFinishClick);

  // The stretch after Cancel pushes Back, Next and Finish to the right edge.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bbCancel);
  buttons->addStretch(1);
  buttons->addWidget(bbBack);
  // Finish takes Next's place.
  buttons->addWidget(bbNext);
  buttons->addWidget(bbFinish);

  NameControls();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcWizard, 1);
  layout->addLayout(buttons);
  // The dialog cannot be resized, so every page, with its wrapped texts, has to fit in 560 by 400
  // pixels.
  setFixedSize(560, 400);
}

void TDownloadWizard::NameControls()
{
  // Components carry their names, so tests and style sheets can find them.
  const std::pair<QObject*, const char*> named[] = {
      {pcWizard, "pcWizard"},
      {tsSelectCommMethod, "tsSelectCommMethod"},
      {tsSelectSerialConnection, "tsSelectSerialConnection"},
      {tsSelectUSBConnection, "tsSelectUSBConnection"},
      {tsSelectBTConnection, "tsSelectBTConnection"},
      {tsSelectRadioConnection, "tsSelectRadioConnection"},
      {tsWaitingForConnection, "tsWaitingForConnection"},
      {tsTestSelection, "tsTestSelection"},
      {tsDownloading, "tsDownloading"},
      {tsFinished, "tsFinished"},
      {tsPartial, "tsPartial"},
      {lPartial, "lPartial"},
      {lPartialStatus, "lPartialStatus"},
      {lWaitingStatus, "lWaitingStatus"},
      {lWaitingHint, "lWaitingHint"},
      {rbSerialConnection, "rbSerialConnection"},
      {rbUSBConnection, "rbUSBConnection"},
      {rbBTConnection, "rbBTConnection"},
      {rbRadioConnection, "rbRadioConnection"},
      {cbSerialPort, "cbSerialPort"},
      {cbUSBPort, "cbUSBPort"},
      {cbBTPort, "cbBTPort"},
      {cbRadioPort, "cbRadioPort"},
      {leRadioSerialNo, "leRadioSerialNo"},
      {lvTestSelection, "lvTestSelection"},
      {chkSelectAll, "chkSelectAll"},
      {lDownloadingHeader, "lDownloadingHeader"},
      {leExaminerID, "leExaminerID"},
      {leVehicleRegoNo, "leVehicleRegoNo"},
      {lDownloading, "lDownloading"},
      {pbDownloading, "pbDownloading"},
      {lPercent, "lPercent"},
      {leSerialNo, "leSerialNo"},
      {leNumberOfTests, "leNumberOfTests"},
      {lNoData, "lNoData"},
      {bbCancel, "bbCancel"},
      {bbBack, "bbBack"},
      {bbNext, "bbNext"},
      {bbFinish, "bbFinish"},
  };
  // Each pointer in the table must already be set, because a null entry would be dereferenced
  // here.
  for (const auto& [object, name] : named)
    object->setObjectName(QLatin1String(name));
  // What a screen reader says for each control; the tab order is the order of creation, which
  // is the order of the layout.
  SetAccessibleTexts({
      {rbSerialConnection, tr("Serial Connection"), tr("Download over a serial cable")},
      {rbUSBConnection, tr("USB Connection"), tr("Download over a USB cable (meter v3 or above)")},
      {rbBTConnection, tr("Bluetooth"), tr("Download over Bluetooth (meter v3 or above)")},
      {rbRadioConnection, tr("Radio link"),
       tr("Download over the radio link through the USB dongle")},
      {leRadioSerialNo, tr("Meter serial number"),
       tr("Serial number of the meter to reach by radio")},
      {lvTestSelection, tr("Tests on the meter"), tr("Tick the tests to download")},
      {chkSelectAll, tr("Select All"), tr("Tick or clear every test")},
      {leExaminerID, tr("Examiner ID"), tr("Examiner of the test being downloaded")},
      {leVehicleRegoNo, tr("Vehicle Reg. No."), tr("Vehicle of the test being downloaded")},
      {pbDownloading, tr("Download progress"), tr("How much of the selected tests has arrived")},
      {leSerialNo, tr("Suspension Meter S/N"), tr("Serial number of the meter")},
      {leNumberOfTests, tr("Number of tests"), tr("How many tests were downloaded")},
      {bbCancel, tr("Cancel"), tr("Stop and close the wizard without taking any data")},
      {bbBack, tr("Back"), tr("Go back one step")},
      {bbNext, tr("Next"), tr("Go on to the next step")},
      {bbFinish, tr("Finish"), tr("Close the wizard and show the downloaded tests")},
  });
  // The port lists are read by their names, not by their first entry.
  KeepComboBoxName(cbSerialPort, tr("Serial port"),
                   tr("The serial port the cable is connected to"));
  KeepComboBoxName(cbUSBPort, tr("USB port"), tr("The port of the meter's USB interface"));
  KeepComboBoxName(cbBTPort, tr("Bluetooth port"),
                   tr("The port of the meter's Bluetooth interface"));
  KeepComboBoxName(cbRadioPort, tr("Dongle port"), tr("The port of the USB radio dongle"));
}

// The struct holds references to the form's radio button members, so the loop below fills
// rbSerialConnection and the other three directly. The four buttons share this page as their
// parent, so Qt's auto-exclusive radio buttons allow only one of them to be checked. None is
// checked here.
QWidget* TDownloadWizard::CreateSelectCommMethod()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(tr("Step (1): Please select communication method:"), page));
  const struct {
    QRadioButton*& Button;
    QString Caption;
    QString Note;
  } methods[] = {
      {rbSerialConnection, tr("Serial Connection"), tr("Requires a Serial Cable")},
      //: The blanks line the version up with the one below it.
      {rbUSBConnection, tr("USB Connection"),
       tr("Requires a USB Cable                   (v3 or above)")},
      {rbBTConnection, tr("Bluetooth"), tr("Requires a Bluetooth interface     (v3 or above)")},
      {rbRadioConnection, tr("Radio link (USB dongle)"), tr("Requires the USB radio dongle")},
  };
  for (const auto& method : methods) {
    auto* row = new QHBoxLayout;
    method.Button = new QRadioButton(method.Caption, page);
    // The same minimum width for every button lines up the notes in one column.
    method.Button->setMinimumWidth(180);
    row->addWidget(method.Button);
    row->addWidget(new QLabel(method.Note, page), 1);
    layout->addLayout(row);
  }
  layout->addStretch(1);
  return page;
}

// Builds a page with two step texts, an editable port list, and an optional closing text, ending
// with a stretch. The list is returned through List, so the caller's member pointer is set.
QWidget* TDownloadWizard::CreatePortPage(const QString& Step1, const QString& Step2,
                                         QComboBox*& List, const QString& Closing)
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(Step1, page));
  QLabel* prompt = WrappedLabel(Step2, page);
  layout->addWidget(prompt);
  List = new QComboBox(page);
  // Typing a device path (a pseudo-terminal, /dev/rfcomm0) is allowed besides picking an entry.
  List->setEditable(true);
  // Text typed and confirmed with Enter stays as the edit text and is not added to the list as a
  // new entry.
  List->setInsertPolicy(QComboBox::NoInsert);
  List->setMaxVisibleItems(16);
  // The buddy lets the mnemonic in the prompt, as in "&port" on the serial page, move focus to the
  // list.
  prompt->setBuddy(List);
  layout->addWidget(List);
  if (!Closing.isEmpty())
    layout->addWidget(WrappedLabel(Closing, page));
  // The stretch is the layout's last item, and CreateRadioPortPage inserts its widgets just before
  // it.
  layout->addStretch(1);
  return page;
}

QWidget* TDownloadWizard::CreateRadioPortPage()
{
  QWidget* page = CreatePortPage(
      tr("Step (2): Please make sure the Suspension Meter is turned ON and within radio range of "
         "the PC. Plug the USB radio dongle into the PC."),
      tr("Step (3): Specify the COM port used by the USB radio dongle:"), cbRadioPort, QString());
  // CreatePortPage installs a QVBoxLayout on its page, so the cast matches the layout's real type.
  auto* layout = static_cast<QVBoxLayout*>(page->layout());
  QLabel* prompt =
      WrappedLabel(tr("Step (4): Enter the serial number of the Suspension Meter:"), page);
  leRadioSerialNo = new QLineEdit(page);
  // Only digits can be typed, at most ten of them; a string such as "12a" is rejected as it is
  // typed.
  leRadioSerialNo->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), page));
  prompt->setBuddy(leRadioSerialNo);
  // Before the closing stretch.
  layout->insertWidget(layout->count() - 1, prompt);
  layout->insertWidget(layout->count() - 1, leRadioSerialNo);
  return page;
}

QWidget* TDownloadWizard::CreateWaitingForConnection()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(
      //: TRANSFER is the word on the meter's display; 3 is its key.
      tr("Step (3): Turn on your Ardelo Suspension Meter and select 'TRANSFER' by pressing '3' "
         "from the keypad. This software will automatically commence download when a connection "
         "is detected."),
      page));
  // The status is bold and the hint is italic. The hint starts empty, so it shows nothing until it
  // is given text.
  lWaitingStatus = StyledLabel(tr("Status: Waiting for connection..."), true, false, page);
  layout->addWidget(lWaitingStatus);
  lWaitingHint = StyledLabel(QString(), false, true, page);
  layout->addWidget(lWaitingHint);
  layout->addStretch(1);
  return page;
}

// Builds the test table with five fixed columns and a Select All box below it. The last column
// stretches to take the width left over after the set widths, which add up to 480 pixels.
QWidget* TDownloadWizard::CreateTestSelection()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(StyledLabel(tr("Select tests to upload:"), true, false, page));
  lvTestSelection = new QTableWidget(0, 5, page);
  lvTestSelection->setHorizontalHeaderLabels(
      {tr("No", "test number column"), tr("Reg."), tr("Customer"), tr("Date"), tr("Examiner")});
  const int widths[] = {60, 100, 100, 120, 100};
  for (int c = 0; c < 5; ++c)
    lvTestSelection->setColumnWidth(c, widths[c]);
  lvTestSelection->verticalHeader()->hide();
  lvTestSelection->setShowGrid(true);
  // One line per test: a date and time wider than its column is elided, not wrapped.
  lvTestSelection->setWordWrap(false);
  // Fixed row heights, together with no word wrap, keep every test on one line of the same height.
  lvTestSelection->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lvTestSelection->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvTestSelection->setSelectionMode(QAbstractItemView::SingleSelection);
  lvTestSelection->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // With sorting off and headers that cannot be clicked, the rows stay in the order in which they
  // were added.
  lvTestSelection->setSortingEnabled(false);
  lvTestSelection->horizontalHeader()->setSectionsClickable(false);
  lvTestSelection->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(lvTestSelection, 1);
  chkSelectAll = new QCheckBox(tr("Select All"), page);
  // QCheckBox::clicked fires only on a user action, not on setChecked, so setting the box from
  // code does not run chkSelectAllClick.
  connect(chkSelectAll, &QCheckBox::clicked, this, &TDownloadWizard::chkSelectAllClick);
  layout->addWidget(chkSelectAll);
  return page;
}

QWidget* TDownloadWizard::CreateDownloading()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  // The starting texts come from the same TMeterProtocol text functions used during a download, so
  // the wording matches before the first update.
  lDownloadingHeader = StyledLabel(TMeterProtocol::DownloadingHeaderText(0), true, false, page);
  layout->addWidget(lDownloadingHeader);
  auto* form = new QFormLayout;
  leExaminerID = ReadOnlyEdit(page);
  leVehicleRegoNo = ReadOnlyEdit(page);
  form->addRow(tr("Examiner ID:"), leExaminerID);
  form->addRow(tr("Vehicle Reg. No.:"), leVehicleRegoNo);
  layout->addLayout(form);
  lDownloading = StyledLabel(TMeterProtocol::TestOfCountText(0, 1), true, false, page);
  layout->addWidget(lDownloading);
  pbDownloading = new QProgressBar(page);
  pbDownloading->setTextVisible(false);
  // A range of 0 to 1 with value 0 shows an empty bar. A range of 0 to 0 would make Qt show a busy
  // indicator instead.
  pbDownloading->setRange(0, 1);
  pbDownloading->setValue(0);
  layout->addWidget(pbDownloading);
  // The percentage changes many times a test: a size of its own, room for "100 %", keeps each
  // change from laying the whole wizard out again with all its wrapped texts.
  lPercent = StyledLabel(TMeterProtocol::PercentText(0), true, false, page);
  lPercent->setWordWrap(false);
  // The width is the width of "100 %" plus one average character as a margin. The height is the
  // label's own size hint.
  lPercent->setFixedSize(lPercent->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) +
                             lPercent->fontMetrics().averageCharWidth(),
                         lPercent->sizeHint().height());
  layout->addWidget(lPercent);
  layout->addStretch(1);
  return page;
}

// Builds the completion page: read-only fields for the meter's serial number and the test count,
// and a bold italic notice for a meter that holds no data.
QWidget* TDownloadWizard::CreateFinished()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(StyledLabel(tr("Download complete."), true, false, page));
  auto* form = new QFormLayout;
  leSerialNo = ReadOnlyEdit(page);
  leNumberOfTests = ReadOnlyEdit(page);
  form->addRow(tr("Suspension Meter S/N:"), leSerialNo);
  form->addRow(tr("Number of tests:"), leNumberOfTests);
  layout->addLayout(form);
  lNoData = StyledLabel(tr("There is no data in the Velkor Suspension Meter."), true, true, page);
  layout->addWidget(lNoData);
  layout->addStretch(1);
  return page;
}

// The page for an interrupted download. lPartial and lPartialStatus start empty and get their text
// later, between the fixed heading and the Finish or Next instruction.
QWidget* TDownloadWizard::CreatePartial()
{
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(StyledLabel(tr("Download interrupted."), true, false, page));
  lPartial = WrappedLabel(QString(), page);
  layout->addWidget(lPartial);
  layout->addWidget(
      WrappedLabel(tr("Click Finish to keep the tests that arrived, or Next to download "
                      "the missing tests."),
                   page));
  lPartialStatus = StyledLabel(QString(), true, false, page);
  layout->addWidget(lPartialStatus);
  layout->addStretch(1);
  return page;
}
