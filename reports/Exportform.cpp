/*
 * The dialog builds its viewer, buttons and location label once in the constructor. Each time it
 * is shown, it asks the main window's callback for the selected test, writes that test's page and
 * chart images under the report base, and loads the page into the viewer. The index and path of
 * that page are kept, so saving and opening in the browser act on the test last displayed, not on
 * whatever is selected when the button is pressed. Saving writes a separate copy under a name the
 * user picks, with its images named after it.
 */
#include "Exportform.h"

#include "DesktopOpen.h"
#include "FileHistory.h"
#include "HtmlReport.h"
#include "PrivateFile.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TExport::TExport(const TDAMPRTEST& DataSet, std::function<int()> SelectedTest, QWidget* Parent)
    : QDialog(Parent), FDataSet(DataSet), FSelectedTest(std::move(SelectedTest)),
      FReportBase(DefaultReportBase())
{
  setWindowTitle(tr("HTML Report"));
  resize(740, 543);
  web = new QTextBrowser(this);
  web->setObjectName("web");
  // Links inside the page are not followed in the viewer.
  web->setOpenLinks(false);
  bbOpenInBrowser = new QPushButton(tr("Open in &browser"), this);
  bbOpenInBrowser->setObjectName("bbOpenInBrowser");
  // Both buttons stay disabled until DisplayReport has written a page, since FPagePath is empty
  // and FShownTest is -1 before then.
  bbOpenInBrowser->setEnabled(false);
  // Never the default: Enter held down would otherwise start a browser for every repeat.
  bbOpenInBrowser->setAutoDefault(false);
  bbOpenInBrowser->setDefault(false);
  bbSaveReportAs = new QPushButton(tr("&Save report as..."), this);
  bbSaveReportAs->setObjectName("bbSaveReportAs");
  bbSaveReportAs->setEnabled(false);
  bbSaveReportAs->setAutoDefault(false);
  lPageLocation = new QLabel(this);
  lPageLocation->setObjectName("lPageLocation");
  lPageLocation->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* buttons = new QHBoxLayout;
  // The label takes all the stretch, which pushes the two buttons to the right edge.
  buttons->addWidget(lPageLocation, 1);
  buttons->addWidget(bbSaveReportAs);
  buttons->addWidget(bbOpenInBrowser);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(web, 1);
  layout->addLayout(buttons);

  connect(bbOpenInBrowser, &QPushButton::clicked, this, &TExport::OpenInBrowser);
  connect(bbSaveReportAs, &QPushButton::clicked, this, &TExport::SaveReportAs);
}

QString TExport::DefaultReportBase()
{
  const QString program = QCoreApplication::applicationFilePath();
  const QFileInfo info(program);
#ifdef Q_OS_WIN
  // The report's files are then named by appending to the program's full path, beside the program.
  if (QFileInfo(info.absolutePath()).isWritable())
    return program;
#endif
  // Elsewhere a program's folder is the system's (/usr/bin): the report is the user's own file.
  const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  QString error;
  MakePrivateFolders(dataFolder, error); // the user's own data: 0700, as the archive's folder
  // The base is the program's bare file name inside the data folder, and HtmlReportFiles appends
  // "output.html" and the chart names to it.
  return QDir(dataFolder).filePath(info.fileName());
}

void TExport::showEvent(QShowEvent* Event)
{
  QDialog::showEvent(Event);
  // Every show rewrites the page, so reopening the dialog after selecting another test in the main
  // window shows that test.
  DisplayReport();
}

void TExport::DisplayReport()
{
  // Without a callback the index is -1, which the next check turns into doing nothing.
  const int index = FSelectedTest ? FSelectedTest() : -1;
  if (index < 0 || index >= FDataSet.Tests.size())
    return;
  QString error;
  // On failure FPagePath, FShownTest and the buttons keep their earlier values, so the previous
  // page can still be saved or opened.
  if (!WriteHtmlReport(FDataSet, FDataSet.Tests[index], FReportBase, error)) {
    UserDialogs().ShowException(this, error);
    return;
  }
  FPagePath = HtmlReportFiles(FReportBase).Page;
  FShownTest = index;
  // The same address again would be served from the viewer's cache: start from an empty page.
  web->setSource(QUrl());
  web->clear();
  web->document()->clear();
  // The viewer resolves the page's relative image names against this file address, so the charts
  // written beside it appear.
  web->setSource(QUrl::fromLocalFile(FPagePath));
  lPageLocation->setText(QDir::toNativeSeparators(FPagePath));
  bbOpenInBrowser->setEnabled(true);
  bbSaveReportAs->setEnabled(true);
}

void TExport::SaveReportAs()
{
  if (FShownTest < 0 || FShownTest >= FDataSet.Tests.size())
    return;
  const TTest& test = FDataSet.Tests[FShownTest];
  TFileDialogOptions options;
  options.Title = tr("Save Report As");
  //: File dialog filter: keep the pattern in brackets.
  options.Filter = tr("Web page (*.html)");
  options.DefaultSuffix = QStringLiteral("html");
  options.Folder = StartFolder(FDataSet.FileName);
  // Named after the vehicle, so that reports of several vehicles can share a folder.
  QString name = test.VehicleRegistration.trimmed();
  // Each run of characters other than ASCII letters, digits, '_' and '-' becomes one underscore:
  // "AB 12 CD" gives "AB_12_CD". A registration of only spaces trims to empty and gives
  // "report.html".
  name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
  options.FileName = (name.isEmpty() ? QStringLiteral("report") : name) + ".html";
  QString path;
  if (!UserDialogs().SaveFile(this, options, path))
    return;
  // This is called before the write, so it happens even when writing then fails.
  RememberFolder(path);
  QString error;
  // The copy's images are named after the chosen page, so the base files in the viewer are
  // untouched and FPagePath still names the base page.
  if (!WriteHtmlReport(FDataSet, test, SavedHtmlReportFiles(path), error)) {
    UserDialogs().ShowException(this, error);
    return;
  }
  //: %1 is the file's path.
  lPageLocation->setText(tr("Saved as %1").arg(QDir::toNativeSeparators(path)));
}

void TExport::OpenInBrowser()
{
  // Failure messages come from OpenOnDesktop itself, so the result needs no handling here.
  if (!FPagePath.isEmpty())
    OpenOnDesktop(this, FPagePath, TDesktopThing::ReportPage);
}
