#pragma once
// Where the user keeps files, remembered in the settings store: the folder last used in a file
// dialog and the data files opened or saved last. Like the rest of the store it never fails
// visibly; an unreadable value counts as none.
#include <QString>
#include <QStringList>

inline constexpr int RecentFileCount = 8;

// The folder a file dialog starts in: the folder of CurrentFile when there is one and it still
// exists, else the folder last used, else the home folder.
QString StartFolder(const QString& CurrentFile);
// Remembers the folder of Path (a file chosen in a dialog) as the folder last used.
void RememberFolder(const QString& Path);

// The recent data files, newest first, whether or not they are still on disk: a file on a
// disconnected drive comes back when the drive does.
QStringList RecentFiles();
// Drops Path from the recent files; the second drops every recent file no longer on disk.
void ForgetRecentFile(const QString& Path);
void ForgetMissingRecentFiles();
// Puts Path first in the recent files, at most RecentFileCount of them, each once.
void AddRecentFile(const QString& Path);
