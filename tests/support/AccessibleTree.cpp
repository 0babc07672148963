#include "AccessibleTree.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QComboBox>
#include <QProgressBar>
#include <QWidget>

namespace {

// Parts that Qt gives interfaces of their own but that are no control of their own: a scroll
// area's viewport and the inside of a drop-down list.
bool PartOfAControl(const QWidget* Widget)
{
  for (const QWidget* up = Widget->parentWidget(); up; up = up->parentWidget())
    if (qobject_cast<const QComboBox*>(up))
      return true;
  const auto* area = qobject_cast<const QAbstractScrollArea*>(Widget->parentWidget());
  return area && area->viewport() == Widget;
}

void Walk(QAccessibleInterface* Node, QStringList& Found, int Depth)
{
  if (!Node || Depth > 64)
    return;
  auto* widget = qobject_cast<QWidget*>(Node->object());
  const bool control = widget && (widget->focusPolicy() != Qt::NoFocus ||
                                  qobject_cast<QProgressBar*>(widget) != nullptr);
  // Qt gives a widget's viewport and scroll bars interfaces of their own; the control is the
  // widget the user tabs to.
  if (control && !PartOfAControl(widget)) {
    QStringList missing;
    if (Node->text(QAccessible::Name).trimmed().isEmpty())
      missing << "name";
    if (Node->text(QAccessible::Description).trimmed().isEmpty())
      missing << "description";
    if (!missing.isEmpty())
      Found << QStringLiteral("%1 (role %2): no %3")
                   .arg(widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                       : widget->objectName())
                   .arg(int(Node->role()))
                   .arg(missing.join(" and no "));
  }
  for (int i = 0; i < Node->childCount(); ++i)
    Walk(Node->child(i), Found, Depth + 1);
}

} // namespace

QStringList UnnamedControls(QWidget* Root)
{
  QStringList found;
  Walk(QAccessible::queryAccessibleInterface(Root), found, 0);
  return found;
}
