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
    // Qt would order such a paragraph by itself, but the game's own ordering is the one all its texts go by.
    const bool reorders = prefix == 0 && Shaping::HasRightToLeftLetters(text);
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

    double width = extent_.width();
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(style_.width + WidthSlack);
        const int first = std::max(line.textStart() - prefix, 0);
        const int end = line.textStart() + line.textLength();
        const int size = LargestSize(whole, start + first, end - prefix - first, style_.size);
        line.setPosition({0, extent_.height() + size * Baseline - line.ascent()});

        lineStarts_.push_back(start + first);
        splitsAWord_ = splitsAWord_ || (end < text.size() && text[end - 1].isLetter() && text[end].isLetter());
        width = std::max(width, line.naturalTextWidth());
        extent_.setHeight(extent_.height() + size * LineHeight);
    }
    layout->endLayout();

    if (reorders) {
        AddDisplayLines(whole, start, *layout, rightToLeft);
    } else {
        extent_.setWidth(width);
        paragraphs_.push_back({std::move(layout), prefix});
    }

    if (style_.alignByDirection && rightToLeft)
        extent_.setWidth(std::max<double>(extent_.width(), style_.width));
    extent_.moveLeft((style_.width - extent_.width()) * style_.align);
}

void TextBlock::AddDisplayLines(const MarkedUpText& whole, int start, const QTextLayout& measured, bool rightToLeft)
{
    const Shaping::Paragraph ordered(measured.text(), rightToLeft);
    QTextOption options = measured.textOption();
    options.setWrapMode(QTextOption::NoWrap);
    options.setTextDirection(Qt::LeftToRight);
    for (int k = 0; k < measured.lineCount(); ++k) {
        const QTextLine cut = measured.lineAt(k);
        Shaping::DrawnLine drawn = ordered.Line(cut.textStart(), cut.textStart() + cut.textLength());

        auto layout = std::make_unique<QTextLayout>(LeftToRightOverride + drawn.text, measured.font());
        layout->setTextOption(options);
        layout->setCacheEnabled(true);
        // A span of markup follows its letters wherever the line puts them.
        QList<QTextLayout::FormatRange> formats;
        for (const MarkedUpText::Span& span : whole.spans) {
            for (int at = 0; at < std::ssize(drawn.source); ++at) {
                const int letter = start + drawn.source[at];
                if (letter < span.start || letter >= span.start + span.length)
                    continue;
                if (!formats.isEmpty() && formats.back().start + formats.back().length == at + 1 &&
                    formats.back().format == FormatOf(span))
                    ++formats.back().length;
                else
                    formats.append({at + 1, 1, FormatOf(span)});
            }
        }
        layout->setFormats(formats);

        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(style_.width + WidthSlack);
        line.setPosition({0, cut.y() + cut.ascent() - line.ascent()});
        layout->endLayout();
        extent_.setWidth(std::max(extent_.width(), line.naturalTextWidth()));
        std::vector<int> drawnAt(std::size_t(cut.textLength()), -1);
        for (int at = 0; at < std::ssize(drawn.source); ++at)
            drawnAt[std::size_t(drawn.source[at] - cut.textStart())] = at;
        paragraphs_.push_back(
            {std::move(layout), 1, true, cut.textStart(), std::move(drawnAt), std::move(drawn.fromTheRight)});
    }
}

float TextBlock::DrawnCaretX(const Paragraph& line, int index) const
{
    const QTextLine drawn = line.layout->lineAt(0);
    const int length = int(line.drawnAt.size());
    // A caret before a letter stands at the side where reading enters it; one after it, where reading leaves it.
    const auto side = [&](int unit, bool before) {
        const int at = line.drawnAt[std::size_t(unit)];
        const bool right = line.fromTheRight[std::size_t(at)] == before;
        return float(drawn.cursorToX(at + (right ? 1 : 0) + line.prefix));
    };
    index -= line.firstUnit;
    for (int unit = std::max(index, 0); unit < length; ++unit)
        if (line.drawnAt[std::size_t(unit)] >= 0)
            return side(unit, true);
    for (int unit = std::min(index, length) - 1; unit >= 0; --unit)
        if (line.drawnAt[std::size_t(unit)] >= 0)
            return side(unit, false);
    return float(drawn.cursorToX(line.prefix));
}

float TextBlock::CaretX(int index) const
{
    const Paragraph& first = paragraphs_.front();
    if (first.reordered)
        return DrawnCaretX(first, index);
    return float(first.layout->lineAt(0).cursorToX(index + first.prefix));
}

int TextBlock::IndexAt(float x) const
{
    const Paragraph& first = paragraphs_.front();
    if (!first.reordered)
        return std::max(first.layout->lineAt(0).xToCursor(x) - first.prefix, 0);
    // Runs that read from the right and from the left stand side by side, so the nearest caret place is looked for.
    const int end = first.firstUnit + int(first.drawnAt.size());
    int nearest = first.firstUnit;
    for (int index = nearest + 1; index <= end; ++index)
        if (std::abs(DrawnCaretX(first, index) - x) < std::abs(DrawnCaretX(first, nearest) - x))
            nearest = index;
    return nearest;
}

QStringList TextBlock::DrawnLines() const
{
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs_) {
        for (int k = 0; k < paragraph.layout->lineCount(); ++k) {
            const QTextLine line = paragraph.layout->lineAt(k);
            const int start = std::max(line.textStart(), paragraph.prefix);
            // The override that keeps a line in display order is not drawn.
            lines << paragraph.layout->text()
                         .mid(start, line.textStart() + line.textLength() - start)
                         .remove(LeftToRightOverride);
        }
    }
    return lines;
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
