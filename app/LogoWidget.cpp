/*
 * Paints the logo scaled to the whole widget rectangle, with antialiasing and smooth pixmap
 * scaling.
 */
#include "LogoWidget.h"

#include "ReportImages.h"

#include <QPainter>

void TLogoWidget::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  PaintVelkorLogo(painter, QRectF(rect()));
}
