#pragma once
// The maker's logo, painted from its vector drawing at the screen's own resolution.
#include <QWidget>

class TLogoWidget : public QWidget {
  Q_OBJECT
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent* Event) override;
};
