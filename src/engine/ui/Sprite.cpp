/*
 * Builds sprites around shared pictures, or empty ones where there is nothing to show.
 */
#include "engine/ui/Sprite.h"

#include "engine/platform/Files.h"
#include "engine/ui/Picture.h"

#include <map>

namespace skyvale {

Sprite Sprite::Load(const QString& asset)
{
    // Weak pointers, so a picture lives only as long as something else holds it, and is read again
    // after that.
    static std::map<QString, std::weak_ptr<const Picture>> loaded;
    std::shared_ptr<const Picture> picture = loaded[asset].lock();
    if (!picture)
        loaded[asset] = picture = std::make_shared<Picture>(Paths::Assets() + '/' + asset);
    return Sprite(picture);
}

Sprite Sprite::FromImage(const QImage& image, QRect part)
{
    // A part that reaches past the edge is cut: 20 wide at x 90 of an image 100 wide leaves 10.
    const QRect shown = part.isNull() ? image.rect() : part & image.rect();
    return shown.isEmpty() ? Sprite() : Sprite(std::make_shared<Picture>(image, shown, false));
}

Sprite Sprite::FromFrame(const QImage& frame)
{
    return frame.isNull() ? Sprite() : Sprite(std::make_shared<Picture>(frame, frame.rect(), true));
}

Vec2 Sprite::NativeSize() const
{
    const QSizeF size = picture_ ? picture_->Size() : QSizeF(0, 0);
    return {float(size.width()), float(size.height())};
}

} // namespace skyvale
