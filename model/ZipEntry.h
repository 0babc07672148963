#pragma once
// Changes one file inside a zip archive held in memory, keeping every other entry's compressed
// bytes as they are. Used to amend what a writer library fixes in its output.
#include <QByteArray>
#include <functional>

// Replaces the content of the entry called Name with what Edit makes of it, compressed with
// deflate. False, with Zip unchanged, when Zip is not a plain zip archive (no ZIP64, one disk),
// has no entry Name, or Edit returns false.
bool RewriteZipEntry(QByteArray& Zip, const QByteArray& Name,
                     const std::function<bool(QByteArray& Content)>& Edit);
