/*
 * Feeds encoded and handwritten picture files to the decoder and checks pixels, sizes and the
 * logged reasons for refusals. The helpers build the files in memory, and pixels are compared as a
 * list, top row first.
 */
#include "engine/media/Pictures.h"
#include "support/Testing.h"

#include <QBuffer>

namespace skyvale {
namespace {

QByteArray Encoded(QSize size, const char* format)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

/// A file of 2 by 2 pixels.
QByteArray Tga(const QByteArray& kind, const QByteArray& bitsAndFlags, const QByteArray& pixels)
{
    return QByteArray::fromHex("0100" + kind + "0000000000 00000000 0200 0200" + bitsAndFlags + "2a" + pixels);
}

std::vector<QRgb> Pixels(const QImage& picture)
{
    return {picture.pixel(0, 0), picture.pixel(1, 0), picture.pixel(0, 1), picture.pixel(1, 1)};
}

TEST(Pictures, TgaComesOutUprightAndKeepsItsAlphaThroughPng)
{
    // The first file begins with 0000ff, which comes out as red at the bottom left: blue is stored
    // first, and rows run upwards. The last run of the third file is longer than the three pixels
    // left and ends with the picture.
    const std::pair<QByteArray, std::vector<QRgb>> cases[] = {
        {Tga("02", "1800", "0000ff 00ff00 ff0000 ffffff"), {0xff0000ff, 0xffffffff, 0xffff0000, 0xff00ff00}},
        {Tga("0a", "2028", "82 0000ff80 00 ff0000ff"), {0x80ff0000, 0x80ff0000, 0x80ff0000, 0xff0000ff}},
        {Tga("0b", "0830", "00 11 ff 22"), {0xff222222, 0xff111111, 0xff222222, 0xff222222}},
    };
    for (const auto& [file, pixels] : cases)
        EXPECT_EQ(Pixels(Pictures::Decode(Pictures::EncodePng(Pictures::Decode(file)))), pixels);
}

TEST(Pictures, DecodesJpeg)
{
    const QImage picture = Pictures::Decode(Encoded({5, 3}, "jpeg"));

    ASSERT_EQ(picture.size(), QSize(5, 3));
    // JPEG is lossy, so the red is only nearly full.
    EXPECT_GT(picture.pixelColor(2, 1).red(), 250);
}

TEST(Pictures, RefusesWhatIsDamagedForeignOrTooLarge)
{
    // The first TGA has 11 of the 12 bytes its pixels need, and the second stops after a run of
    // two pixels. The last case is a bare header claiming 8192 by 8192, so its size has to be
    // judged before its missing pixels.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "damaged"},
        {Encoded({40, 40}, "png").chopped(30), "damaged"},
        {Encoded({40, 40}, "jpeg").first(40), "damaged"},
        {Encoded({40, 40}, "bmp"), "no PNG, JPEG or TGA"},
        {Tga("02", "1800", "0000ff 00ff00 ff0000 ffff"), "damaged"},
        {Tga("0a", "1800", "81 0000ff"), "damaged"},
        {Encoded({Pictures::MaxSide + 1, 1}, "png"), "too large"},
        {QByteArray::fromHex("00000a 0000000000 00000000 0020 0020 2000"), "too large"},
    };
    for (const auto& [file, reason] : cases) {
        // A new spy for each file keeps an earlier message from passing for this one.
        const LogSpy log;
        EXPECT_TRUE(Pictures::Decode(file).isNull());
        EXPECT_TRUE(log.Saw(reason)) << file.toHex().toStdString();
    }
}

} // namespace
} // namespace skyvale
