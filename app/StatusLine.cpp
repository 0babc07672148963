/*
 * Shows one message line with an "Open folder" button that stays hidden until ShowWritten is
 * called. ShowWritten sets the message and remembers the written file's folder in FFolder, which
 * the button opens. Clear empties both and hides the button again.
 */
#include "StatusLine.h"

#include "DesktopOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TStatusLine::TStatusLine(QWidget* Parent) : QFrame(Parent)
{
  setObjectName(QStringLiteral("stStatusLine"));
  setFrameShape(QFrame::NoFrame);
  stMessage = new QLabel(this);
  stMessage->setObjectName(QStringLiteral("stStatusMessage"));
  // Selectable, so the path can be copied from the line.
  stMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stMessage->setAccessibleName(tr("Status"));
  stMessage->setAccessibleDescription(tr("Where the file written last went"));
  bbOpenFolder = new QPushButton(tr("Open &folder"), this);
  bbOpenFolder->setObjectName(QStringLiteral("bbOpenFolder"));
  bbOpenFolder->setAccessibleName(tr("Open folder"));
  bbOpenFolder->setAccessibleDescription(
      tr("Show the folder of the file just written in the file manager"));
  bbOpenFolder->setFlat(true);
  bbOpenFolder->hide();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 0, 4, 0);
  row->addWidget(stMessage, 1);
  row->addWidget(bbOpenFolder);
  connect(bbOpenFolder, &QPushButton::clicked, this, [this] {
    // After Clear, FFolder is empty and a click does nothing.
    if (!FFolder.isEmpty())
      OpenOnDesktop(this, FFolder, TDesktopThing::Folder);
  });
}

void TStatusLine::ShowWritten(const QString& Said, const QString& Path)
{
  const QFileInfo file(Path);
  // A relative Path is resolved against the current directory, for example "out/a.dpr" gives the
  // current directory plus "/out".
  FFolder = file.absolutePath();
  // Said must hold a %1 placeholder. On Windows, the path is shown with backslashes.
  stMessage->setText(Said.arg(QDir::toNativeSeparators(file.absoluteFilePath())));
  // The tooltip repeats the text for when the label is too narrow to show all of it.
  stMessage->setToolTip(stMessage->text());
  bbOpenFolder->show();
}

QString TStatusLine::Text() const
{
  return stMessage->text();
}

void TStatusLine::Clear()
{
  FFolder.clear();
  stMessage->clear();
  stMessage->setToolTip(QString());
  bbOpenFolder->hide();
}
