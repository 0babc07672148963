#pragma once
// Roles a screen reader announces that Qt does not give plain widgets: a picture (a graph, a
// logo) is a graphic with no parts of its own, a top-level window drawn on a plain widget is a
// frame.
#include <QAccessible>

class QWidget;

// Widget gets Role from then on; Graphic also hides the widget's inner parts (a graph's
// viewport), which are no controls of their own. Call before the widget is first shown.
void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role);
