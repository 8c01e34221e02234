/*
 * Decodes TGA pictures in two steps. The constructor checks the header and notes size, pixel depth
 * and orientation, without copying the pixels; `Decode` unpacks them into a 32-bit image and turns
 * it upright. A header that is refused leaves the size invalid, from which `Decode` gets a null
 * image and returns at once.
 */
#include "engine/media/TgaPicture.h"

#include <QtEndian>

#include <algorithm>

namespace skyvale {
namespace {

// Laid out byte for byte as in the file, since the constructor copies the raw bytes over it; the
// little-endian types convert the numbers on any host.
struct Header {
    quint8 idLength;
    quint8 hasPalette;
    quint8 kind;
    quint8 paletteLayout[5];
    quint16_le left, top, width, height;
    quint8 bitsPerPixel;
    quint8 flags;
};
static_assert(sizeof(Header) == 18);

constexpr int KindTrueColor = 2;
constexpr int KindGrey = 3;
constexpr int KindEncodedBit = 8;
constexpr int FlagStartsAtRight = 0x10;
constexpr int FlagStartsAtTop = 0x20;
constexpr int PacketRepeats = 0x80;

} // namespace

TgaPicture::TgaPicture(QByteArrayView bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof header))
        return;
    std::copy_n(bytes.data(), sizeof header, reinterpret_cast<char*>(&header));
    // The encoded bit is masked off to get the basic kind: 10 is 8 + 2, run-length encoded true
    // colour.
    const int kind = header.kind & ~KindEncodedBit;
    const int bits = header.bitsPerPixel;
    const bool isKnown = (kind == KindTrueColor && (bits == 24 || bits == 32)) || (kind == KindGrey && bits == 8);
    // The pixels follow the optional identification text: with an `idLength` of 20 they start at
    // byte 38.
    const qsizetype start = qsizetype(sizeof header) + header.idLength;
    if (!isKnown || header.hasPalette || start > bytes.size())
        return;
    pixels_ = bytes.sliced(start);
    size_ = QSize(header.width, header.height);
    bytesPerPixel_ = bits / 8;
    isEncoded_ = header.kind & KindEncodedBit;
    startsAtTop_ = header.flags & FlagStartsAtTop;
    startsAtRight_ = header.flags & FlagStartsAtRight;
}

QImage TgaPicture::Decode() const
{
    QImage picture(size_, bytesPerPixel_ == 4 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    // Rows of 4-byte pixels have no padding, so one pointer can run through the whole picture.
    auto* next = reinterpret_cast<QRgb*>(picture.bits());
    qsizetype missing = qsizetype(size_.width()) * size_.height();
    for (qsizetype offset = 0; missing > 0;) {
        if (offset >= pixels_.size())
            return {};
        const int packet = isEncoded_ ? quint8(pixels_[offset++]) : 0;
        const bool repeats = packet & PacketRepeats;
        // A packet byte of 0x83 repeats one stored pixel 4 times, while 0x03 announces 4 separate
        // pixels. The cap at `missing` keeps a long last packet from writing past the image. A
        // plain file is handled as a single packet of all its pixels.
        const qsizetype count = isEncoded_ ? std::min<qsizetype>((packet & ~PacketRepeats) + 1, missing) : missing;
        const qsizetype end = offset + (repeats ? 1 : count) * bytesPerPixel_;
        if (end > pixels_.size())
            return {};
        for (qsizetype i = 0; i < count; ++i)
            *next++ = ColorAt(repeats ? offset : offset + i * bytesPerPixel_);
        missing -= count;
        offset = end;
    }
    // Rows are stored from the bottom up unless the flag says otherwise, hence the negation for
    // the vertical flip only.
    return std::move(picture).mirrored(startsAtRight_, !startsAtTop_);
}

QRgb TgaPicture::ColorAt(qsizetype offset) const
{
    const auto* channel = reinterpret_cast<const quint8*>(pixels_.data() + offset);
    if (bytesPerPixel_ == 1)
        return qRgb(channel[0], channel[0], channel[0]);
    // Colours are stored as blue, green, red and, with 32 bits, alpha.
    return qRgba(channel[2], channel[1], channel[0], bytesPerPixel_ == 4 ? channel[3] : 255);
}

} // namespace skyvale
