/*
 * Makes copies of a picture at a wanted pixel size, tinted and with rounded corners, and keeps
 * them in a cache shared by all pictures. Render looks there first, and on a miss it rasterizes,
 * tints, rounds and stores. A source is either an SVG file or a part of a bitmap, told apart by
 * whether `drawingPath_` is empty.
 */
#include "engine/ui/Picture.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <span>

namespace skyvale {
namespace {

/// The cache grows past this to hold three of its largest picture, which in a big window is the sky.
constexpr qsizetype SmallestCacheBytes = 12 << 20;

struct CacheKey {
    const Picture* picture;
    QSize pixels;
    QRect part;
    QRgb tint;
    int cornerRadius;

    bool operator==(const CacheKey&) const = default;
};

std::size_t qHash(const CacheKey& key, std::size_t seed)
{
    // The part and the radius are left out of the hash, which only costs collisions, since
    // equality still compares them.
    return qHashMulti(seed, key.picture, key.pixels, key.tint);
}

/// Never destroyed, because sprites with static lifetime outlive any other static.
QCache<CacheKey, QImage>& Cache()
{
    static auto* const cache = new QCache<CacheKey, QImage>(SmallestCacheBytes);
    return *cache;
}

void Tint(QImage& image, QRgb tint)
{
    // This needs 32-bit pixels. They are premultiplied, and a tint only lowers the colours, so
    // none rises above its alpha.
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), std::size_t(image.width())))
            pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                          qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
}

void RoundCorners(QImage& image, int radius)
{
    QPainterPath corners;
    // Two overlapping shapes in one path cancel out under its odd-even rule, so only the area
    // outside the rounded rectangle is filled and thereby erased.
    corners.addRect(image.rect().adjusted(-1, -1, 1, 1));
    corners.addRoundedRect(image.rect(), radius, radius);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

} // namespace

Picture::Picture(QString drawingPath) : drawingPath_(std::move(drawingPath)) {}

Picture::Picture(QImage bitmap, QRect part, bool isFleeting)
    : bitmap_(std::move(bitmap)), part_(part), isFleeting_(isFleeting)
{}

Picture::~Picture()
{
    if (isFleeting_)
        return;
    // Keys hold the bare address, and a later picture at the same address would otherwise find
    // these copies. Fleeting pictures skip this, so they must not go through Render.
    for (const CacheKey& key : Cache().keys())
        if (key.picture == this)
            Cache().remove(key);
}

QSvgRenderer& Picture::Drawing() const
{
    if (!drawing_)
        drawing_ = std::make_unique<QSvgRenderer>(drawingPath_);
    return *drawing_;
}

QSizeF Picture::Size() const
{
    return drawingPath_.isEmpty() ? part_.size() : Drawing().viewBoxF().size();
}

QImage Picture::Render(const Look& look) const
{
    const CacheKey key{this, look.pixels, look.part.toRect(), look.tint, look.cornerRadius};
    if (const QImage* cached = Cache().object(key))
        return *cached;

    QImage image = Rasterize(look).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (look.tint != 0xFFFFFFFF)
        Tint(image, look.tint);
    if (look.cornerRadius > 0)
        RoundCorners(image, look.cornerRadius);

    // The limit has to rise before the insertion, because QCache drops at once what costs more
    // than its limit. A copy of 1920 by 1080 takes 8,294,400 bytes and raises it to 24,883,200.
    Cache().setMaxCost(std::max(Cache().maxCost(), 3 * image.sizeInBytes()));
    Cache().insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Picture::Rasterize(const Look& look) const
{
    // The part counts from the corner of `part_`: with that at (64, 0), a part at (10, 5) is cut
    // at (74, 5). Cutting before scaling keeps neighbouring pixels out of the smoothing.
    if (drawingPath_.isEmpty())
        return bitmap_.copy(look.part.toRect().translated(part_.topLeft()))
            .scaled(look.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage image(look.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(image.width() / look.part.width(), image.height() / look.part.height());
    Drawing().render(&painter, QRectF(-look.part.topLeft(), Size()));
    painter.end();
    return image;
}

} // namespace skyvale
