/*
 * Draws a down arrow on the button's right edge once a menu is set. A left press on that 14-pixel
 * strip, Alt+Down or a right-click then goes to ShowDropDownMenu instead of the button. Without a
 * menu, every event passes unchanged to QPushButton.
 */
#include "MenuPushButton.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace {
constexpr int ArrowWidth = 14;
}

TMenuPushButton::TMenuPushButton(const QIcon& Icon, const QString& Text, QWidget* Parent)
    : QPushButton(Icon, Text, Parent)
{
}

QRect TMenuPushButton::ArrowRect() const
{
  return QRect(width() - ArrowWidth - 2, 0, ArrowWidth, height());
}

void TMenuPushButton::ShowDropDownMenu()
{
  // The menu opens under the button's left edge; a disabled button opens nothing.
  if (FMenu && isEnabled())
    FMenu->popup(mapToGlobal(QPoint(0, height())));
}

void TMenuPushButton::paintEvent(QPaintEvent* Event)
{
  QPushButton::paintEvent(Event);
  if (!FMenu)
    return;
  QStylePainter painter(this);
  QStyleOption arrow;
  arrow.initFrom(this);
  // The arrow box is inset 2 pixels at each side and centred vertically: at height 41, 41 / 2 − 5
  // = 15 comes off the top and the bottom, which leaves a 10 × 11 box.
  arrow.rect = ArrowRect().adjusted(2, height() / 2 - 5, -2, -(height() / 2 - 5));
  painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
}

void TMenuPushButton::mousePressEvent(QMouseEvent* Event)
{
  if (FMenu && Event->button() == Qt::LeftButton &&
      ArrowRect().contains(Event->position().toPoint())) {
    ShowDropDownMenu();
    return;
  }
  QPushButton::mousePressEvent(Event);
}

void TMenuPushButton::keyPressEvent(QKeyEvent* Event)
{
  if (FMenu && Event->key() == Qt::Key_Down && (Event->modifiers() & Qt::AltModifier)) {
    ShowDropDownMenu();
    return;
  }
  QPushButton::keyPressEvent(Event);
}

void TMenuPushButton::contextMenuEvent(QContextMenuEvent* Event)
{
  if (!FMenu) {
    QPushButton::contextMenuEvent(Event);
    return;
  }
  Event->accept();
  ShowDropDownMenu();
}
