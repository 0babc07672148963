#pragma once
// Helpers for the open, save and export dialogs.
#include <QString>
#include <QStringList>

// "Text|pattern|Text|pattern" (pairs separated by bars) in the file dialog's own syntax:
// "Text (pattern)" entries joined by ";;". A pattern list "a;b" becomes "a b", "*.*" becomes "*"
// (every file, with or without a dot); a parenthesised pattern at the end of a text is replaced by
// the pattern that actually filters.
QString DialogFilter(const QString& BarSeparated);

// The file name part of Path without its extension (the text from the last dot of the name).
QString FileBaseName(const QString& Path);

// Parts joined into a file name that every file system takes: no path separators, no characters
// that some systems refuse, no leading dot.
QString SafeFileBaseName(const QStringList& Parts);
