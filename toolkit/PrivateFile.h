#pragma once
// Files that name servers, users or passwords are readable by their owner only, whatever the
// umask: the file is made 0600 (an existing one is narrowed to 0600) and every folder made on
// the way to it 0700. Folders that already exist are left as they are.
#include <QString>

// False with Error (the system's text) when the file or a folder cannot be made or narrowed.
bool MakePrivateFile(const QString& Path, QString& Error);
// Makes the missing folders of Folder, outermost first, each 0700; false with Error.
bool MakePrivateFolders(const QString& Folder, QString& Error);
