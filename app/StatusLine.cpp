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
  stMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stMessage->setAccessibleName(QStringLiteral("Status"));
  stMessage->setAccessibleDescription(QStringLiteral("Where the file written last went"));
  bbOpenFolder = new QPushButton(QStringLiteral("Open &folder"), this);
  bbOpenFolder->setObjectName(QStringLiteral("bbOpenFolder"));
  bbOpenFolder->setAccessibleName(QStringLiteral("Open folder"));
  bbOpenFolder->setAccessibleDescription(
      QStringLiteral("Show the folder of the file just written in the file manager"));
  bbOpenFolder->setFlat(true);
  bbOpenFolder->hide();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(4, 0, 4, 0);
  row->addWidget(stMessage, 1);
  row->addWidget(bbOpenFolder);
  connect(bbOpenFolder, &QPushButton::clicked, this, [this] {
    if (!FFolder.isEmpty())
      OpenOnDesktop(this, FFolder, QStringLiteral("the folder"));
  });
}

void TStatusLine::ShowWritten(const QString& What, const QString& Path)
{
  const QFileInfo file(Path);
  FFolder = file.absolutePath();
  stMessage->setText(What + ' ' + QDir::toNativeSeparators(file.absoluteFilePath()));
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
