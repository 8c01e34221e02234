#include "engine/ui/Painting.h"

#include "engine/ui/Picture.h"
#include "engine/ui/TextBlock.h"

#include <QPainter>

namespace skyvale {
namespace {

constexpr float MutedOpacity = 0.8f;
constexpr int LargestRaster = 4096;

QColor Shade(QColor color, const DrawItem& item)
{
    const QColor& tint = item.color;
    color.setRgb(color.red() * tint.red() / 255, color.green() * tint.green() / 255, color.blue() * tint.blue() / 255,
                 color.alpha());
    if (!item.muted)
        return color;
    // A cool grey: a neutral one looks dirty beside saturated colours.
    const int grey = (qGray(color.rgb()) + 170) / 2;
    return {grey, grey - 6, grey + 40, color.alpha()};
}

void DrawRounded(QPainter& painter, const QRectF& rect, double radius)
{
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    if (radius > 0)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawRect(rect);
}

void PaintPanel(QPainter& painter, const DrawItem& item, const Panel& panel)
{
    QRectF face = item.rect;
    painter.setPen(Qt::NoPen);
    if (panel.lipHeight > 0) {
        painter.setBrush(Shade(panel.lip, item));
        DrawRounded(painter, face.adjusted(0, panel.lipHeight, 0, 0), panel.radius);
        face.setBottom(face.bottom() - panel.lipHeight);
    }

    if (panel.fillBottom.isValid()) {
        QLinearGradient gradient(face.topLeft(), face.bottomLeft());
        gradient.setStops({{0, Shade(panel.fill, item)}, {1, Shade(panel.fillBottom, item)}});
        painter.setBrush(gradient);
    } else {
        painter.setBrush(Shade(panel.fill, item));
    }
    if (panel.fill.alpha() > 0 || panel.fillBottom.isValid())
        DrawRounded(painter, face, panel.radius);

    if (panel.borderWidth <= 0)
        return;
    const double half = panel.borderWidth / 2;
    const QRectF line = face.adjusted(half, half, -half, -half);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Shade(panel.border, item), panel.borderWidth, Qt::SolidLine, Qt::RoundCap));
    if (item.ring)
        painter.drawArc(line, 90 * 16, -qRound(*item.ring * 360 * 16));
    else
        DrawRounded(painter, line, panel.radius - half);
}

/// Where the picture goes, and which part of it.
std::pair<QRectF, QRectF> Frame(QSizeF picture, const QRectF& box, Fit fit)
{
    QRectF target = box;
    QRectF part({}, picture);
    if (fit == Fit::Contain) {
        target.setSize(picture.scaled(box.size(), Qt::KeepAspectRatio));
        target.moveCenter(box.center());
    } else if (fit == Fit::Cover) {
        part.setSize(box.size().scaled(picture, Qt::KeepAspectRatio));
        part.moveCenter(QPointF(picture.width(), picture.height()) / 2);
    }
    return {target, part};
}

/// A frame is seen too briefly to be worth a copy with its corners cut off.
void PaintFilmFrame(QPainter& painter, const QImage& frame, const QRectF& target, const QRectF& part, double radius)
{
    if (radius <= 0) {
        painter.drawImage(target, frame, part);
        return;
    }
    QBrush film(frame);
    film.setTransform(QTransform::fromTranslate(target.x(), target.y())
                          .scale(target.width() / part.width(), target.height() / part.height())
                          .translate(-part.x(), -part.y()));
    // A brush repeats, so at its very edge smoothing would bring in the opposite one.
    const double inset = target.width() / part.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(film);
    DrawRounded(painter, target.adjusted(inset, inset, -inset, -inset), radius);
}

/// Device pixels a unit at which an item's pictures are made: those of the screen at rest. An object's own scale
/// changes every frame of a tween, so it picks the resolution only in steps of two, and a tween makes each picture a
/// few times, not every frame.
double PictureDensity(const DrawItem& item, double ratio)
{
    const QTransform& transform = item.transform;
    const double ownScale =
        std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())) /
        item.canvasScale;
    const double step = std::clamp(std::exp2(std::ceil(std::log2(ownScale) - 0.25)), 0.25, 2.0);
    return item.canvasScale * ratio * step;
}

void PaintPicture(QPainter& painter, const DrawItem& item, const Picture& picture)
{
    if (picture.Size().isEmpty() || item.rect.isEmpty())
        return;
    const auto [target, part] = Frame(picture.Size(), item.rect, item.fit);
    if (const QImage* frame = picture.FleetingBitmap()) {
        PaintFilmFrame(painter, *frame, target, part, item.cornerRadius);
        return;
    }

    const QTransform& transform = item.transform;
    const double ratio = painter.device()->devicePixelRatioF();
    const double density = PictureDensity(item, ratio);
    const QSize pixels =
        (target.size() * density).toSize().expandedTo({1, 1}).boundedTo({LargestRaster, LargestRaster});
    const QImage image = picture.Render({pixels, part, item.color.rgb(), qRound(item.cornerRadius * density)});

    // At rest it is copied pixel for pixel, which is both sharper and much faster than resampling.
    const QRectF shown = transform.mapRect(target);
    const bool upright = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
    if (upright && (shown.size() * ratio).toSize() == pixels) {
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage((shown.topLeft() * ratio).toPoint(), image);
    } else {
        painter.drawImage(target, image);
    }
}

} // namespace

QRectF InkedRect(const DrawItem& item)
{
    if (!item.text)
        return item.rect;
    // Accents and Arabic tails reach out of their line.
    const double reach = item.text->Style().size / 2.0;
    return item.text->Extent().translated(item.rect.topLeft()).adjusted(-reach, -reach, reach, reach);
}

void PaintItem(QPainter& painter, const DrawItem& item)
{
    const Panel* panel = item.sprite.AsPanel();
    painter.setOpacity(item.opacity * item.color.alphaF() * (item.muted && !panel ? MutedOpacity : 1));
    if (item.text)
        item.text->Paint(painter, item.rect.topLeft(), QColor(item.color.rgb()),
                         PictureDensity(item, painter.device()->devicePixelRatioF()));
    else if (panel)
        PaintPanel(painter, item, *panel);
    else if (const Picture* picture = item.sprite.AsPicture())
        PaintPicture(painter, item, *picture);
}

} // namespace skyvale
