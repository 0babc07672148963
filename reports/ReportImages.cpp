/*
 * Maps each rating to an SVG resource and renders it into a transparent image. The plain 40 x 40
 * images are cached, while high-density images are rendered fresh on each call. The logo is either
 * rendered to an image or drawn straight onto a painter as vectors. Every render first registers
 * the library's resources once.
 */
#include "ReportImages.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are only registered when asked for by name.
static void InitReportResources()
{
  // A function-local static is initialised only once, even when first reached from several
  // threads.
  static const bool done = [] {
    Q_INIT_RESOURCE(ReportImages);
    return true;
  }();
  (void)done;
}

static QString RatingImagePath(TRatingImage Rating)
{
  switch (Rating) {
  case TRatingImage::Poor:
    return QStringLiteral(":/reports/images/rating-poor.svg");
  case TRatingImage::Soft:
    return QStringLiteral(":/reports/images/rating-soft.svg");
  case TRatingImage::Good:
    return QStringLiteral(":/reports/images/rating-good.svg");
  case TRatingImage::Hard:
    return QStringLiteral(":/reports/images/rating-hard.svg");
  // NotAvailable, and any value outside the listed cases, falls through to the "na" image.
  case TRatingImage::NotAvailable:
    break;
  }
  return QStringLiteral(":/reports/images/rating-na.svg");
}

static QImage RenderSvg(const QString& Path, const QSize& Size)
{
  InitReportResources();
  QSvgRenderer renderer(Path);
  QImage image(Size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before rendering to keep the areas the
  // SVG leaves empty transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(Size)));
  return image;
}

QImage RatingImage(TRatingImage Rating)
{
  // Every chart refill asks for one; they never change, so each is drawn once.
  static QMutex lock;
  // The cache is keyed by the rating's int value, and the mutex guards it across calls from
  // different threads.
  static QHash<int, QImage> cache;
  QMutexLocker locker(&lock);
  auto it = cache.find(int(Rating));
  if (it == cache.end())
    it = cache.insert(int(Rating),
                      RenderSvg(RatingImagePath(Rating), QSize(RatingImageSize, RatingImageSize)));
  return *it;
}

QImage RatingImage(TRatingImage Rating, qreal Ratio)
{
  if (Ratio <= 1.0)
    return RatingImage(Rating);
  // For example, Ratio 1.5 gives a 60-pixel image whose logical size stays 40. These images are
  // not cached.
  const int side = qRound(RatingImageSize * Ratio);
  QImage image = RenderSvg(RatingImagePath(Rating), QSize(side, side));
  image.setDevicePixelRatio(Ratio);
  return image;
}

QSize VelkorLogoSize()
{
  return QSize(827, 312);
}

QImage VelkorLogoImage(const QSize& Size)
{
  return RenderSvg(QStringLiteral(":/reports/images/velkor-logo.svg"), Size);
}

void PaintVelkorLogo(QPainter& Painter, const QRectF& Target)
{
  InitReportResources();
  QSvgRenderer renderer(QStringLiteral(":/reports/images/velkor-logo.svg"));
  renderer.render(&Painter, Target);
}
