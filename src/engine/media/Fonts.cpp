/*
 * Builds the fonts and formats for text and emoji, counts font changes, and lays a string out on
 * one line. The fonts all start from Unhinted, and OneLine measures with design metrics, so widths
 * do not hang on pixel rounding. Whoever keeps a measurement compares Generation with the count
 * stored beside it.
 */
#include "engine/media/Fonts.h"

#include <QGuiApplication>

#include <atomic>
#include <limits>

namespace skyvale::Fonts {

QFont Unhinted(const QStringList& families, int size, bool bold)
{
    QFont font(families);
    // Qt refuses a pixel size of zero or less, so a size of 0 becomes 1.
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont ForText(const QString& family, int size, bool bold)
{
    return Unhinted({family, "Noto Sans Arabic", "Noto Sans Symbols", "Noto Sans Symbols2"}, size, bold);
}

QFont ForEmoji(int size)
{
    QFont font = Unhinted({"Noto Color Emoji"}, size, false);
    // This replaces the strategy that Unhinted set, so the antialiasing flag is named again.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

QTextCharFormat StandIn(double spacing)
{
    QTextCharFormat format;
    format.setFontFamilies({"Noto Sans"});
    format.setFontStyleStrategy(QFont::NoFontMerging);
    format.setForeground(Qt::transparent);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(spacing);
    return format;
}

int Generation()
{
    static std::atomic<int> generation = 0;
    // Qt tells of every font that is added or taken away, on whichever thread does it. Whoever asks first once there
    // is an application starts listening.
    static std::atomic<bool> listening = false;
    // The cheap load spares later calls the exchange, and the exchange lets one thread alone
    // connect, so a change is counted once.
    if (QGuiApplication* application = qGuiApp;
        application && !listening.load(std::memory_order_relaxed) && !listening.exchange(true))
        QObject::connect(application, &QGuiApplication::fontDatabaseChanged, [] { ++generation; });
    return generation;
}

OneLine::OneLine(const QString& text, const QFont& font, const QTextCharFormat& format)
    : OneLine(text, font, {{0, int(text.size()), format}}, Qt::LeftToRight)
{}

OneLine::OneLine(const QString& text, const QFont& font, const QList<QTextLayout::FormatRange>& formats,
                 Qt::LayoutDirection direction)
    : layout(text, font)
{
    // With AlignAbsolute, left stays left in a right-to-left line too, which would otherwise start
    // at the far end of its huge width.
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setWrapMode(QTextOption::NoWrap);
    options.setTextDirection(direction);
    options.setUseDesignMetrics(true);
    layout.setTextOption(options);
    layout.setFormats(formats);
    layout.beginLayout();
    line = layout.createLine();
    line.setLineWidth(std::numeric_limits<float>::max() / 4);
    layout.endLayout();
}

} // namespace skyvale::Fonts
