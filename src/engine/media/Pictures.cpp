/*
 * Decodes pictures from bytes or a file and encodes them as PNG. DecodeFrom picks the decoder by
 * the first bytes, and Read checks the size that the header gives before it runs that decoder.
 * Failures in decoding go through Refuse, which logs the reason with the source's name.
 */
#include "engine/media/Pictures.h"

#include "engine/core/Log.h"
#include "engine/media/TgaPicture.h"
#include "engine/platform/Files.h"

#include <QBuffer>
#include <QImageReader>

namespace skyvale::Pictures {
namespace {

/// Qt's scale for PNG runs against the effort: this is zlib's level 2, several times as fast as its default.
constexpr int PngQuality = 75;

QImage Refuse(const QString& source, const QString& reason)
{
    Log::Error("Can't decode ", source, ": ", reason);
    return {};
}

bool IsTooLarge(QSize size)
{
    // Both limits count: 8192 by 4096 is just allowed, while 8192 by 8192 passes the side check
    // and fails on pixels. The product is taken in 64 bits so that it can't overflow.
    return size.width() > MaxSide || size.height() > MaxSide || qint64(size.width()) * size.height() > MaxPixels;
}

QImage Read(auto& reader, QSize size, const QString& source)
{
    if (IsTooLarge(size))
        return Refuse(source, Concat(size.width(), "x", size.height(), " pixels is too large"));
    // A header that can't be read gives an empty size, so the decoder isn't run and the picture
    // counts as damaged.
    QImage picture = size.isEmpty() ? QImage() : reader();
    return picture.isNull() ? Refuse(source, "it is damaged, or no PNG, JPEG or TGA") : picture;
}

QImage DecodeFrom(const QByteArray& bytes, const QString& source)
{
    const bool isPng = bytes.startsWith("\x89PNG");
    // A TGA has no signature at its start, so it is what remains when the others don't match.
    if (!isPng && !bytes.startsWith("\xFF\xD8")) {
        const TgaPicture tga(bytes);
        const auto read = [&] { return tga.Decode(); };
        return Read(read, tga.Size(), source);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    // Turns a photo as its orientation tag asks. The size checked is the one before the turn, but
    // swapped sides pass or fail alike.
    reader.setAutoTransform(true);
    const auto read = [&] { return reader.read(); };
    return Read(read, reader.size(), source);
}

} // namespace

QImage Decode(const QByteArray& bytes)
{
    return DecodeFrom(bytes, "a picture");
}

QImage Load(const QString& path)
{
    const auto bytes = Files::ReadBytes(path);
    return bytes ? DecodeFrom(*bytes, path) : QImage();
}

QByteArray EncodePng(const QImage& picture)
{
    QBuffer buffer;
    picture.save(&buffer, "png", PngQuality);
    return buffer.data();
}

} // namespace skyvale::Pictures
