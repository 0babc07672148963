/*
 * Reads and writes two keys of the application's settings: the last folder and the recent-file
 * list. Each call opens a fresh QSettings, so nothing is kept between calls, and every writer
 * rebuilds the list from RecentFiles before storing it.
 */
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
  QStringList files;
  // Empty and repeated stored entries are skipped, keeping the first, newest copy of a duplicate.
  for (const QString& path : Store().value(RecentFilesKey).toStringList())
    if (!path.isEmpty() && !files.contains(path))
      files << path;
  return files.mid(0, RecentFileCount);
}

void ForgetRecentFile(const QString& Path)
{
  QStringList files = RecentFiles();
  if (files.removeAll(Path) > 0)
    Store().setValue(RecentFilesKey, files);
}

void ForgetMissingRecentFiles()
{
  QStringList files = RecentFiles();
  if (files.removeIf([](const QString& Path) { return !QFileInfo(Path).isFile(); }) > 0)
    Store().setValue(RecentFilesKey, files);
}

void AddRecentFile(const QString& Path)
{
  // Made absolute so it matches entries that were stored absolute.
  const QString absolute = QFileInfo(Path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  // With 8 stored, prepending makes 9, and mid keeps the first 8.
  Store().setValue(RecentFilesKey, files.mid(0, RecentFileCount));
}
