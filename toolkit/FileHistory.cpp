#include "FileHistory.h"

#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QSettings Store()
{
  return QSettings(SettingsOrganization, SettingsApplication);
}

const QString LastFolderKey = QStringLiteral("LastFolder");
const QString RecentFilesKey = QStringLiteral("RecentFiles");

bool IsFolder(const QString& Path)
{
  return !Path.isEmpty() && QFileInfo(Path).isDir();
}

} // namespace

QString StartFolder(const QString& CurrentFile)
{
  if (!CurrentFile.isEmpty()) {
    const QString folder = QFileInfo(CurrentFile).absolutePath();
    if (IsFolder(folder))
      return folder;
  }
  const QString last = Store().value(LastFolderKey).toString();
  return IsFolder(last) ? last : QDir::homePath();
}

void RememberFolder(const QString& Path)
{
  if (!Path.isEmpty())
    Store().setValue(LastFolderKey, QFileInfo(Path).absolutePath());
}

QStringList RecentFiles()
{
  QSettings store = Store();
  const QStringList stored = store.value(RecentFilesKey).toStringList();
  QStringList present;
  for (const QString& path : stored)
    if (QFileInfo(path).isFile() && !present.contains(path))
      present << path;
  if (present != stored && store.contains(RecentFilesKey))
    store.setValue(RecentFilesKey, present);
  return present.mid(0, RecentFileCount);
}

void AddRecentFile(const QString& Path)
{
  const QString absolute = QFileInfo(Path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  Store().setValue(RecentFilesKey, files.mid(0, RecentFileCount));
}
