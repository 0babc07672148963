#pragma once
// Walks the accessibility tree a screen reader sees and lists the controls it could not announce.
#include <QStringList>

class QWidget;

// Every control (a widget that takes focus, or a progress bar) reachable from Root's accessible
// interface that has no accessible name or no description, as "objectName (role): what is
// missing". Hidden controls are walked too.
QStringList UnnamedControls(QWidget* Root);
