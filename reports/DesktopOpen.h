#pragma once
// Hands a local file or folder to the desktop: the user's browser for a page, the file manager
// for a folder. Where the desktop has no program for it, the user is told so in a message box
// rather than by a warning on a terminal nobody reads.
#include <QString>

class QWidget;

// What the path is, as the message names it.
enum class TDesktopThing { Folder, ReportPage };

// False when nothing could be started; the user has then been told. An opener that starts but
// finds no program for the thing is told about when it ends.
bool OpenOnDesktop(QWidget* Parent, const QString& Path, TDesktopThing What);
