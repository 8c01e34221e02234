#pragma once

#include "engine/ui/Sprite.h"

class QSvgRenderer;

namespace skyvale {

/// The pixels or the drawing behind a sprite. Painting asks for it at the size it has on the display, and those
/// copies are kept in one bounded cache, so a frame mostly just copies pixels.
class Picture {
public:
    struct Look {
        QSize pixels;
        /// The part to show, in the picture's own units.
        QRectF part;
        QRgb tint = 0xFFFFFFFF;
        int cornerRadius = 0;
    };

    /// An SVG file, which is read when it is first needed.
    explicit Picture(QString drawingPath);
    Picture(QImage bitmap, QRect part, bool isFleeting);
    Picture(const Picture&) = delete;
    ~Picture();

    QSizeF Size() const;
    QImage Render(const Look& look) const;

    /// A picture that is shown once is drawn straight from its bitmap.
    const QImage* FleetingBitmap() const { return isFleeting_ ? &bitmap_ : nullptr; }

private:
    QSvgRenderer& Drawing() const;
    QImage Rasterize(const Look& look) const;

    QImage bitmap_;
    QRect part_;
    bool isFleeting_ = false;
    /// Empty for a bitmap.
    QString drawingPath_;
    mutable std::unique_ptr<QSvgRenderer> drawing_;
};

} // namespace skyvale
