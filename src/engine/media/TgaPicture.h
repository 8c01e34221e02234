#pragma once

#include <QByteArrayView>
#include <QImage>

namespace skyvale {

/// A TGA file in true colour or grey, plain or run-length encoded. Qt's reader takes neither the encoded kind nor a
/// file without the optional footer, which between them are most of what paint programs save.
class TgaPicture {
public:
    /// The bytes must outlive the picture.
    explicit TgaPicture(QByteArrayView bytes);

    /// Empty when the bytes are not such a file.
    QSize Size() const { return size_; }
    /// Null when the pixels are cut short.
    QImage Decode() const;

private:
    QRgb ColorAt(qsizetype offset) const;

    QByteArrayView pixels_;
    QSize size_;
    int bytesPerPixel_ = 0;
    bool isEncoded_ = false;
    bool startsAtTop_ = false;
    bool startsAtRight_ = false;
};

} // namespace skyvale
