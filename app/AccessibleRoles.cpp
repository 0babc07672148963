#include "AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const RoleProperty = "dampologAccessibleRole";

class TRoleAccessible : public QAccessibleWidget {
public:
  TRoleAccessible(QWidget* Widget, QAccessible::Role Role) : QAccessibleWidget(Widget, Role) {}

  // A separator is no field of the group it stands in, whose title Qt would lend it as a name.
  QString text(QAccessible::Text Kind) const override
  {
    if (role() == QAccessible::Separator && Kind == QAccessible::Name)
      return QString();
    return QAccessibleWidget::text(Kind);
  }

  // A picture is one thing to a screen reader: its name and description say what it shows.
  int childCount() const override
  {
    return role() == QAccessible::Graphic ? 0 : QAccessibleWidget::childCount();
  }
  QAccessibleInterface* child(int Index) const override
  {
    return role() == QAccessible::Graphic ? nullptr : QAccessibleWidget::child(Index);
  }
  int indexOfChild(const QAccessibleInterface* Child) const override
  {
    return role() == QAccessible::Graphic ? -1 : QAccessibleWidget::indexOfChild(Child);
  }
  QAccessibleInterface* childAt(int X, int Y) const override
  {
    return role() == QAccessible::Graphic ? nullptr : QAccessibleWidget::childAt(X, Y);
  }
};

QAccessibleInterface* RoleFactory(const QString&, QObject* Object)
{
  auto* widget = qobject_cast<QWidget*>(Object);
  if (!widget)
    return nullptr;
  const QVariant role = widget->property(RoleProperty);
  if (!role.isValid())
    return nullptr;
  return new TRoleAccessible(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role)
{
  static const bool installed = [] {
    QAccessible::installFactory(&RoleFactory);
    return true;
  }();
  Q_UNUSED(installed);
  Widget->setProperty(RoleProperty, int(Role));
}
