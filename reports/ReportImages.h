#pragma once
// The pictures the program draws besides its graphs: the five wheel-chart rating images and the
// maker's logo. Drawn from vector sources, so print gets them at the device's own resolution.
#include "Evaluation.h"

#include <QImage>
#include <QSize>

class QPainter;
class QRectF;

inline constexpr int RatingImageSize = 40;

// The 40 x 40 background image of a wheel chart.
QImage RatingImage(TRatingImage Rating);
// The same image drawn with Ratio device pixels per pixel (devicePixelRatio set), so it stays
// sharp on high-density screens and in chart images.
QImage RatingImage(TRatingImage Rating, qreal Ratio);

// The logo's designed size in pixels; it is printed at 600 pixels per inch.
QSize VelkorLogoSize();
inline constexpr int VelkorLogoPixelsPerInch = 600;
QImage VelkorLogoImage(const QSize& Size = VelkorLogoSize());
// Draws the logo as vectors, stretched to Target.
void PaintVelkorLogo(QPainter& Painter, const QRectF& Target);
