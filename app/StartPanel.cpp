/*
 * Builds the panel shown before any data: a large bold title, a wrapping hint, and two action
 * buttons whose clicks are passed on as the panel's DownloadClicked and OpenClicked signals. Below
 * them sits a sub-layout for recent files. It starts empty, and SetRecentFiles rebuilds it on
 * every call, so the list can be refreshed whenever it changes. Each recent entry emits
 * RecentClicked with its full path.
 */
#include "StartPanel.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A recent file reads as a link: underlined, in the link colour, greyed when the file is gone.
QPushButton* LinkButton(const QString& Text, QWidget* Parent)
{
  auto* button = new QPushButton(Text, Parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  // palette(link) and palette(mid) take their colours from the current palette. The disabled rule
  // greys the entries that SetRecentFiles disables because their file is gone.
  button->setStyleSheet(QStringLiteral(
      "QPushButton { text-align: left; padding: 2px 6px; border: none; color: palette(link); "
      "text-decoration: underline; } QPushButton:disabled { color: palette(mid); }"));
  return button;
}

// The two things to do here are buttons that look like buttons, with the icon of what they do.
QPushButton* ActionButton(const QString& Text, QStyle::StandardPixmap Icon, QWidget* Parent)
{
  // The icon comes from Parent's style, so Parent must not be null.
  auto* button = new QPushButton(Parent->style()->standardIcon(Icon), Text, Parent);
  button->setMinimumHeight(34);
  button->setIconSize(QSize(20, 20));
  // The Maximum horizontal policy keeps the button at its hinted width instead of stretching
  // across the panel.
  button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  return button;
}

} // namespace

TStartPanel::TStartPanel(QWidget* Parent) : QFrame(Parent)
{
  setObjectName(QStringLiteral("pnStart"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);

  auto* title = new QLabel(tr("No tests shown yet"), this);
  QFont big = title->font();
  // Scales the font's own size, for example 10 points to 16.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  title->setFont(big);
  auto* hint = new QLabel(tr("Read the tests from the meter, or open a data file (.dpr). A data "
                             "file can also be dropped on this window."),
                          this);
  hint->setWordWrap(true);
  auto* download =
      ActionButton(tr("Download the tests from the meter..."), QStyle::SP_ArrowDown, this);
  download->setObjectName(QStringLiteral("bbStartDownload"));
  download->setAccessibleDescription(tr("Same as the Download button"));
  auto* open = ActionButton(tr("Open a data file..."), QStyle::SP_DialogOpenButton, this);
  open->setObjectName(QStringLiteral("bbStartOpen"));
  open->setAccessibleDescription(tr("Same as the Open button"));
  connect(download, &QPushButton::clicked, this, &TStartPanel::DownloadClicked);
  connect(open, &QPushButton::clicked, this, &TStartPanel::OpenClicked);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 18, 24, 18);
  column->addWidget(title);
  column->addWidget(hint);
  column->addSpacing(8);
  column->addWidget(download);
  column->addWidget(open);
  column->addSpacing(8);
  // The recent list has a layout of its own so SetRecentFiles can empty just this part. It is
  // added before the stretch, so the list sits under the buttons and the stretch takes up the
  // space below.
  FRecent = new QVBoxLayout;
  FRecent->setSpacing(0);
  column->addLayout(FRecent);
  column->addStretch(1);
}

void TStartPanel::SetRecentFiles(const QStringList& Files)
{
  // takeAt(0) returns null once the layout is empty, which ends the loop. Deleting each widget
  // removes the caption and buttons of the previous call; without this, every call would append
  // another list.
  while (QLayoutItem* item = FRecent->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // An empty list shows no "Recent files:" caption either.
  if (Files.isEmpty())
    return;
  auto* caption = new QLabel(tr("Recent files:"), this);
  FRecent->addWidget(caption);
  for (const QString& path : Files) {
    // isFile is false for a missing path and for a directory. Such an entry is disabled, so it is
    // greyed, and its tooltip says it was not found.
    const bool present = QFileInfo(path).isFile();
    auto* button = LinkButton(QFileInfo(path).fileName(), this);
    //: %1 is a file's path.
    button->setToolTip(present ? path : tr("%1 (not found)").arg(path));
    button->setAccessibleDescription(button->toolTip());
    button->setEnabled(present);
    // The path is captured by value, so each button emits its own file.
    connect(button, &QPushButton::clicked, this, [this, path] { emit RecentClicked(path); });
    FRecent->addWidget(button);
  }
}
