#pragma once

#include "engine/core/Vec.h"

#include <QColor>
#include <QImage>

#include <memory>
#include <optional>

namespace skyvale {

/// A rounded rectangle that is drawn at whatever size it is given.
struct Panel {
    QColor fill = Qt::transparent;
    /// When set, the fill fades to this towards the bottom.
    QColor fillBottom;
    /// Anything past half the height gives round ends.
    float radius = 0;
    QColor border;
    float borderWidth = 0;
    /// A darker edge along the bottom that makes it look raised.
    QColor lip;
    float lipHeight = 0;

    bool operator==(const Panel&) const = default;
};

class Picture;

/// What an `Image` shows: nothing, a panel, a drawing or a part of a bitmap. Copies are cheap and share the pixels.
class Sprite {
public:
    Sprite() = default;
    Sprite(const Panel& panel) : panel_(panel) {}

    /// A built-in SVG drawing such as "art/logo.svg". It is read when first needed and stays sharp at any size.
    static Sprite Load(const QString& asset);
    /// The whole of `image`, or the `part` of it. A null image gives an empty sprite.
    static Sprite FromImage(const QImage& image, QRect part = {});
    /// For a picture that is shown once, such as a frame of a video: no scaled copy of it is kept.
    static Sprite FromFrame(const QImage& frame);

    /// The game's own label for it.
    QString name;

    explicit operator bool() const { return panel_ || picture_; }
    bool operator==(const Sprite&) const = default;

    /// A picture's own size, a unit to the pixel.
    Vec2 NativeSize() const;
    const Panel* AsPanel() const { return panel_ ? &*panel_ : nullptr; }
    const Picture* AsPicture() const { return picture_.get(); }

private:
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    std::optional<Panel> panel_;
    std::shared_ptr<const Picture> picture_;
};

/// How a picture meets a rectangle of another shape.
enum class Fit { Contain, Cover, Stretch };

} // namespace skyvale
