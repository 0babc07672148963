#pragma once
// A push button with a drop-down part: a click on the button's body clicks it as usual, a press
// on the arrow at its right edge, a right-click or Alt+Down opens its menu.
#include <QPushButton>

class QMenu;

class TMenuPushButton : public QPushButton {
  Q_OBJECT
public:
  TMenuPushButton(const QIcon& Icon, const QString& Text, QWidget* Parent = nullptr);

  void SetDropDownMenu(QMenu* Menu) { FMenu = Menu; }
  QMenu* DropDownMenu() const { return FMenu; }
  // Opens the menu below the button.
  void ShowDropDownMenu();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;

private:
  QRect ArrowRect() const;

  QMenu* FMenu = nullptr;
};
