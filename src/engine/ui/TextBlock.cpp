/*
 * Lays out a text as a stack of paragraphs, one for each piece between line breaks, and paints
 * those in sight. The constructor does all the work: it strips the markup, takes each paragraph
 * from the thread's cache or shapes it, and adds up heights and line starts. The block owns its
 * paragraphs jointly with other blocks, since the cache holds them only weakly.
 */
#include "engine/ui/TextBlock.h"

#include "engine/media/Fonts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/text/ParagraphCache.h"
#include "engine/ui/text/ShapedParagraph.h"

#include <QPainter>

#include <algorithm>

namespace skyvale {
namespace {

/// The spans of markup that reach into a paragraph, counted from its start.
std::vector<MarkedUpText::Span> SpansWithin(const MarkedUpText& whole, int start, int length)
{
    // A span over 3 to 8 in a paragraph that starts at 5 becomes start 0, length 3. Counting from
    // the paragraph keeps its key the same wherever it stands in the text.
    std::vector<MarkedUpText::Span> within;
    for (MarkedUpText::Span span : whole.spans) {
        const int from = std::max(span.start, start);
        if (const int to = std::min(span.start + span.length, start + length); from < to) {
            span.start = from - start;
            span.length = to - from;
            within.push_back(span);
        }
    }
    return within;
}

} // namespace

TextBlock::TextBlock(QString text, TextStyle style) : text_(std::move(text)), style_(std::move(style))
{
    const MarkedUpText whole = style_.markup ? ParseMarkup(text_) : MarkedUpText{.plain = text_};
    text::ParagraphCache& cache = text::ParagraphCache::Here();
    const int fonts = Fonts::Generation();
    int start = 0;
    double width = 0;
    // An empty text still gives one empty piece, so there is always a front paragraph for the
    // caret methods.
    for (const QStringView piece : QStringView(whole.plain).split(u'\n')) {
        // The carriage return is not laid out but still counts towards the next start: in
        // "ab\r\ncd" the first length is 2 and the second paragraph starts at 4.
        const int length = int(piece.size()) - (piece.endsWith(u'\r') ? 1 : 0);
        text::ParagraphKey key{whole.plain.mid(start, length), style_, SpansWithin(whole, start, length), fonts};
        std::shared_ptr<const text::ShapedParagraph> paragraph = cache.Find(key);
        if (!paragraph) {
            paragraph = std::make_shared<const text::ShapedParagraph>(key.text, key.spans, style_);
            cache.Keep(std::move(key), paragraph);
        }

        for (const int line : paragraph->LineStarts())
            lineStarts_.push_back(start + line);
        splitsAWord_ = splitsAWord_ || paragraph->SplitsAWord();
        width = std::max(width, paragraph->Width());
        // Such a paragraph stands at the right edge, so the block has to cover the full width.
        if (style_.alignByDirection && paragraph->RightToLeft())
            width = std::max<double>(width, style_.width);
        tops_.push_back(extent_.height());
        extent_.setHeight(extent_.height() + paragraph->Height());
        paragraphs_.push_back(std::move(paragraph));
        start += int(piece.size()) + 1;
    }
    extent_.setWidth(width);
    extent_.moveLeft((style_.width - width) * style_.align);
    if (!style_.markup)
        return;
    // Turns places in the plain text into places in Text(). The first line stays at 0, so that it
    // takes in any tags in front of its first letter.
    for (int& index : lineStarts_)
        index = index == 0 ? 0 : index < std::ssize(whole.sourceIndex) ? whole.sourceIndex[index] : int(text_.size());
}

TextBlock::~TextBlock() = default;

float TextBlock::CaretX(int index) const
{
    return paragraphs_.front()->CaretX(index);
}

int TextBlock::IndexAt(float x) const
{
    return paragraphs_.front()->IndexAt(x);
}

QStringList TextBlock::DrawnLines() const
{
    QStringList lines;
    for (const auto& paragraph : paragraphs_)
        lines += paragraph->DrawnLines();
    return lines;
}

void TextBlock::Paint(QPainter& painter, QPointF topLeft, const QColor& color, double density) const
{
    // A long document is mostly scrolled out of sight.
    const QRectF visible = painter.clipBoundingRect().adjusted(0, -style_.size, 0, style_.size);
    painter.setPen(color);
    for (std::size_t k = 0; k < paragraphs_.size(); ++k) {
        const QPointF origin = topLeft + QPointF(0, tops_[k]);
        const double height = paragraphs_[k]->Height();
        // Without a clip the painter gives an empty rectangle, and then every paragraph is
        // painted.
        if (!visible.isEmpty() && (origin.y() > visible.bottom() || origin.y() + height < visible.top()))
            continue;
        paragraphs_[k]->Paint(painter, origin, visible, std::max(density, 0.01));
    }
}

} // namespace skyvale
