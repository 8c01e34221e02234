#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

/// Pictures from outside: PNG, JPEG and TGA in, PNG out. The format is told from the content, never from a name. A
/// picture that is damaged, too large or of another format is logged and gives a null image. Any thread may call these.
namespace skyvale::Pictures {

/// Checked against the header, before any pixel is decoded.
constexpr int MaxSide = 8192;
constexpr qint64 MaxPixels = 32 << 20;

QImage Decode(const QByteArray& bytes);
/// A missing file gives a null image without a log line.
QImage Load(const QString& path);

QByteArray EncodePng(const QImage& picture);

} // namespace skyvale::Pictures
