#include "Exportform.h"

#include "HtmlReport.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TExport::TExport(const TDAMPRTEST& DataSet, std::function<int()> SelectedTest, QWidget* Parent)
    : QDialog(Parent), FDataSet(DataSet), FSelectedTest(std::move(SelectedTest)),
      FReportBase(DefaultReportBase())
{
  setWindowTitle("HTML Report");
  resize(740, 543);
  web = new QTextBrowser(this);
  web->setObjectName("web");
  web->setOpenLinks(false);
  bbOpenInBrowser = new QPushButton("Open in &browser", this);
  bbOpenInBrowser->setObjectName("bbOpenInBrowser");
  bbOpenInBrowser->setEnabled(false);
  // Never the default: Enter held down would otherwise start a browser for every repeat.
  bbOpenInBrowser->setAutoDefault(false);
  bbOpenInBrowser->setDefault(false);
  lPageLocation = new QLabel(this);
  lPageLocation->setObjectName("lPageLocation");
  lPageLocation->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lPageLocation, 1);
  buttons->addWidget(bbOpenInBrowser);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(web, 1);
  layout->addLayout(buttons);

  connect(bbOpenInBrowser, &QPushButton::clicked, this, &TExport::OpenInBrowser);
}

QString TExport::DefaultReportBase()
{
  const QString program = QCoreApplication::applicationFilePath();
  const QFileInfo info(program);
#ifdef Q_OS_WIN
  if (QFileInfo(info.absolutePath()).isWritable())
    return program;
#endif
  // Elsewhere a program's folder is the system's (/usr/bin): the report is the user's own file.
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QDir().mkpath(dataFolder);
  return QDir(dataFolder).filePath(info.fileName());
}

void TExport::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  DisplayReport();
}

void TExport::DisplayReport()
{
  const int index = FSelectedTest ? FSelectedTest() : -1;
  if (index < 0 || index >= FDataSet.Tests.size())
    return;
  QString error;
  if (!WriteHtmlReport(FDataSet, FDataSet.Tests[index], FReportBase, error)) {
    UserDialogs().ShowException(this, error);
    return;
  }
  FPagePath = HtmlReportFiles(FReportBase).Page;
  // The same address again would be served from the viewer's cache: start from an empty page.
  web->setSource(QUrl());
  web->clear();
  web->document()->clear();
  web->setSource(QUrl::fromLocalFile(FPagePath));
  lPageLocation->setText(QDir::toNativeSeparators(FPagePath));
  bbOpenInBrowser->setEnabled(true);
}

void TExport::OpenInBrowser()
{
  if (!FPagePath.isEmpty() && !QDesktopServices::openUrl(QUrl::fromLocalFile(FPagePath)))
    UserDialogs().MessageBox(this, "No browser could be started to show " + FPagePath + ".",
                             QCoreApplication::applicationName(), TMsgIcon::Warning,
                             TMsgButtons::OK);
}
