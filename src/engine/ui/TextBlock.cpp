#include "engine/ui/TextBlock.h"

#include "engine/media/Shaping.h"
#include "engine/ui/Markup.h"

#include <QPainter>
#include <QTextLayout>

namespace skyvale {
namespace {

// Lines are spaced by the font size alone, so that a text is as high in Arabic as in English.
constexpr double LineHeight = 1.34;
constexpr double Baseline = 1.03;

/// Lets a line that was measured to fit still fit after rounding.
constexpr double WidthSlack = 0.1;

constexpr QChar LeftToRightOverride(0x202D);

QFont FontOf(const TextStyle& style)
{
    QFont font(QStringList{style.font, "Noto Sans Arabic"});
    font.setPixelSize(std::max(style.size, 1));
    font.setBold(style.bold);
    // Unhinted, a text takes the same room at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QTextOption OptionsOf(const TextStyle& style, bool rightToLeft)
{
    const float align = style.alignByDirection && rightToLeft ? 1 : style.align;
    const Qt::Alignment side = align == 0 ? Qt::AlignLeft : align == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    QTextOption options(side | Qt::AlignAbsolute);
    options.setWrapMode(style.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    options.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    options.setUseDesignMetrics(true);
    return options;
}

QTextCharFormat FormatOf(const MarkedUpText::Span& span)
{
    QTextCharFormat format;
    if (span.color.isValid())
        format.setForeground(span.color);
    if (span.size > 0)
        format.setProperty(QTextFormat::FontPixelSize, span.size);
    format.setFontUnderline(span.underline);
    return format;
}

/// The largest font size among `length` characters from `start`.
int LargestSize(const MarkedUpText& text, int start, int length, int ownSize)
{
    int largest = 0;
    int resized = 0;
    for (const MarkedUpText::Span& span : text.spans) {
        const int overlap = std::min(span.start + span.length, start + length) - std::max(span.start, start);
        if (overlap > 0 && span.size > 0) {
            largest = std::max(largest, span.size);
            resized += overlap;
        }
    }
    return resized > 0 && resized == length ? largest : std::max(largest, ownSize);
}

} // namespace

TextBlock::TextBlock(QString text, TextStyle style) : text_(std::move(text)), style_(std::move(style))
{
    const MarkedUpText whole = style_.markup ? ParseMarkup(text_) : MarkedUpText{.plain = text_};
    int start = 0;
    for (const QStringView paragraph : QStringView(whole.plain).split(u'\n')) {
        AddParagraph(whole, start, int(paragraph.size()) - (paragraph.endsWith(u'\r') ? 1 : 0));
        start += int(paragraph.size()) + 1;
    }
    if (!style_.markup)
        return;
    for (int& index : lineStarts_)
        index = index == 0 ? 0 : index < std::ssize(whole.sourceIndex) ? whole.sourceIndex[index] : int(text_.size());
}

TextBlock::~TextBlock() = default;

void TextBlock::AddParagraph(const MarkedUpText& whole, int start, int length)
{
    QString text = whole.plain.mid(start, length);
    const int prefix = Shaping::IsShaped(text) ? 1 : 0;
    const bool rightToLeft = prefix == 0 && text.isRightToLeft();
    if (prefix > 0)
        text.prepend(LeftToRightOverride);

    auto layout = std::make_unique<QTextLayout>(text, FontOf(style_));
    layout->setTextOption(OptionsOf(style_, rightToLeft));
    layout->setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    for (const MarkedUpText::Span& span : whole.spans) {
        const int from = std::max(span.start, start);
        if (const int to = std::min(span.start + span.length, start + length); from < to)
            formats.append({from - start + prefix, to - from, FormatOf(span)});
    }
    layout->setFormats(formats);

    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(style_.width + WidthSlack);
        const int first = std::max(line.textStart() - prefix, 0);
        const int end = line.textStart() + line.textLength();
        const int size = LargestSize(whole, start + first, end - prefix - first, style_.size);
        line.setPosition({0, extent_.height() + size * Baseline - line.ascent()});

        lineStarts_.push_back(start + first);
        splitsAWord_ = splitsAWord_ || (end < text.size() && text[end - 1].isLetter() && text[end].isLetter());
        extent_.setSize({std::max(extent_.width(), line.naturalTextWidth()), extent_.height() + size * LineHeight});
    }
    layout->endLayout();

    if (style_.alignByDirection && rightToLeft)
        extent_.setWidth(std::max<double>(extent_.width(), style_.width));
    extent_.moveLeft((style_.width - extent_.width()) * style_.align);
    paragraphs_.push_back({std::move(layout), prefix});
}

float TextBlock::CaretX(int index) const
{
    const Paragraph& first = paragraphs_.front();
    return float(first.layout->lineAt(0).cursorToX(index + first.prefix));
}

int TextBlock::IndexAt(float x) const
{
    const Paragraph& first = paragraphs_.front();
    return std::max(first.layout->lineAt(0).xToCursor(x) - first.prefix, 0);
}

void TextBlock::Paint(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    // A long document is mostly scrolled out of sight.
    const QRectF visible = painter.clipBoundingRect().adjusted(0, -style_.size, 0, style_.size);
    painter.setPen(color);
    for (const Paragraph& paragraph : paragraphs_)
        paragraph.layout->draw(&painter, topLeft, {}, visible);
}

} // namespace skyvale
