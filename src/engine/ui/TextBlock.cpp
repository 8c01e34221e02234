#include "engine/ui/TextBlock.h"

#include "engine/media/Shaping.h"
#include "engine/ui/Markup.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace skyvale {
namespace {

// Lines are spaced by the font size alone, so that a text is as high in Arabic as in English.
constexpr double LineHeight = 1.34;
constexpr double Baseline = 1.03;

/// Lets a line that was measured to fit still fit after rounding.
constexpr double WidthSlack = 0.1;

constexpr QChar LeftToRightOverride(0x202D), RightToLeftOverride(0x202E);

QFont FontOf(const TextStyle& style)
{
    // Emoji come before any other font that has a glyph for them, so that they are drawn in colour.
    QFont font(QStringList{style.font, "Noto Color Emoji", "Noto Sans Arabic"});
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
    // A line that a twin put into display order is drawn as it stands.
    const bool displayOrdered = Shaping::IsInDisplayOrder(text);
    const int prefix = displayOrdered && !text.startsWith(LeftToRightOverride) ? 1 : 0;
    const bool rightToLeft = !displayOrdered && text.isRightToLeft();
    // Qt would order such a paragraph by itself, but the game's own ordering is the one all its texts go by.
    const bool reorders = !displayOrdered && Shaping::HasRightToLeftLetters(text);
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
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setWrapMode(QTextOption::NoWrap);
    options.setUseDesignMetrics(true);
    const float align = style_.alignByDirection && rightToLeft ? 1 : style_.align;
    for (int k = 0; k < measured.lineCount(); ++k) {
        const QTextLine cut = measured.lineAt(k);
        Shaping::DrawnLine drawn = ordered.Line(cut.textStart(), cut.textStart() + cut.textLength());
        Paragraph line{.firstUnit = start + cut.textStart(),
                       .endUnit = start + cut.textStart() + cut.textLength(),
                       .levels = std::move(drawn.levels)};
        double x = 0;
        for (const Shaping::DrawnLine::Run& piece : drawn.runs) {
            Run run{
                .start = start + int(piece.start), .end = start + int(piece.end), .fromTheRight = piece.fromTheRight};
            // Each run is forced into its own direction, so that Qt neither turns it again nor splits it.
            QString text(piece.fromTheRight ? RightToLeftOverride : LeftToRightOverride);
            for (qsizetype unit = piece.start; unit < piece.end; ++unit) {
                const QChar letter = ordered.Text()[unit];
                const bool pair = letter.isHighSurrogate() && unit + 1 < piece.end;
                const bool drawnHere = !Shaping::IsSteering(
                    pair ? QChar::surrogateToUcs4(letter, ordered.Text()[unit + 1]) : letter.unicode());
                for (qsizetype of = 0; of < (pair ? 2 : 1); ++of) {
                    run.drawnAt.push_back(drawnHere ? int(text.size()) : -1);
                    if (drawnHere)
                        text += ordered.Text()[unit + of];
                }
                unit += pair ? 1 : 0;
            }
            run.layout = std::make_unique<QTextLayout>(text, measured.font());
            // In its own direction, so that white space at its end stays where the line put it.
            options.setTextDirection(piece.fromTheRight ? Qt::RightToLeft : Qt::LeftToRight);
            run.layout->setTextOption(options);
            run.layout->setCacheEnabled(true);
            // A span of markup follows its letters wherever the line puts them.
            QList<QTextLayout::FormatRange> formats;
            for (const MarkedUpText::Span& span : whole.spans) {
                for (int unit = run.start; unit < run.end; ++unit) {
                    const int at = run.drawnAt[std::size_t(unit - run.start)];
                    if (at < 0 || unit < span.start || unit >= span.start + span.length)
                        continue;
                    if (!formats.isEmpty() && formats.back().start + formats.back().length == at &&
                        formats.back().format == FormatOf(span))
                        ++formats.back().length;
                    else
                        formats.append({at, 1, FormatOf(span)});
                }
            }
            run.layout->setFormats(formats);
            run.layout->beginLayout();
            QTextLine drawnLine = run.layout->createLine();
            // Laid out alone, as wide as it comes.
            drawnLine.setLineWidth(std::numeric_limits<float>::max() / 4);
            drawnLine.setPosition({0, cut.y() + cut.ascent() - drawnLine.ascent()});
            run.layout->endLayout();
            run.x = x;
            run.width = drawnLine.horizontalAdvance();
            x += run.width;
            line.runs.push_back(std::move(run));
        }
        line.left = (style_.width + WidthSlack - x) * align;
        line.inReadingOrder.resize(line.runs.size());
        std::iota(line.inReadingOrder.begin(), line.inReadingOrder.end(), 0);
        std::ranges::sort(line.inReadingOrder, {}, [&](int run) { return line.runs[std::size_t(run)].start; });
        extent_.setWidth(std::max(extent_.width(), x));
        paragraphs_.push_back(std::move(line));
    }
}

const TextBlock::Run* TextBlock::RunOf(const Paragraph& line, int unit) const
{
    const auto after = std::ranges::upper_bound(line.inReadingOrder, unit, {},
                                                [&](int run) { return line.runs[std::size_t(run)].start; });
    if (after == line.inReadingOrder.begin())
        return nullptr;
    const Run& run = line.runs[std::size_t(*std::prev(after))];
    return unit < run.end ? &run : nullptr;
}

float TextBlock::DrawnCaretX(const Paragraph& line, int index) const
{
    index = std::clamp(index, line.firstUnit, line.endUnit);
    const Run* before = index > line.firstUnit ? RunOf(line, index - 1) : nullptr;
    const Run* after = index < line.endUnit ? RunOf(line, index) : nullptr;
    const auto level = [&](int unit) { return line.levels[std::size_t(unit - line.firstUnit)]; };
    // Between two runs, the caret goes with the one that is embedded in the other: then the places on both sides of
    // an embedded word each have an x of their own, where reading enters the word and where it leaves it.
    const bool entering = after && (!before || before == after || level(index) > level(index - 1));
    const Run& run = entering ? *after : *before;
    const bool leftEdge =
        (index == run.start && entering && !run.fromTheRight) || (index == run.end && !entering && run.fromTheRight);
    const bool rightEdge =
        (index == run.start && entering && run.fromTheRight) || (index == run.end && !entering && !run.fromTheRight);
    double x = leftEdge ? 0 : run.width;
    if (!leftEdge && !rightEdge) {
        // Inside a run, Qt knows where each cluster is. A mark that is not drawn stands where the next letter does.
        int unit = index;
        while (unit < run.end && run.drawnAt[std::size_t(unit - run.start)] < 0)
            ++unit;
        x = unit == run.end ? (run.fromTheRight ? 0 : run.width)
                            : run.layout->lineAt(0).cursorToX(run.drawnAt[std::size_t(unit - run.start)]);
    }
    return float(line.left + run.x + x);
}

float TextBlock::CaretX(int index) const
{
    const Paragraph& first = paragraphs_.front();
    if (!first.runs.empty())
        return DrawnCaretX(first, index);
    return float(first.layout->lineAt(0).cursorToX(index + first.prefix));
}

int TextBlock::IndexAt(float x) const
{
    const Paragraph& first = paragraphs_.front();
    const int start = first.runs.empty() ? 0 : first.firstUnit;
    const int end = first.runs.empty() ? int(text_.size()) : first.endUnit;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text_);
    const auto caretX = [&](int index) { return first.runs.empty() ? CaretX(index) : DrawnCaretX(first, index); };
    std::vector<int> candidates;
    // Qt finds the letter under `x` in one pass; the places around it are the nearest within its run.
    const auto around = [&](int unit) {
        unit = std::clamp(unit, start, end);
        clusters.setPosition(unit);
        if (clusters.isAtBoundary()) {
            candidates.push_back(unit);
            return;
        }
        candidates.push_back(std::max(int(clusters.toPreviousBoundary()), start));
        clusters.setPosition(unit);
        candidates.push_back(std::min(int(clusters.toNextBoundary()), end));
    };
    if (first.runs.empty()) {
        const int at = first.layout->lineAt(0).xToCursor(x) - first.prefix;
        around(at);
        around(at - 1);
        around(at + 1);
    } else {
        // The places at the edges of runs, which other runs may own, and those within the run under `x`.
        const Run* under = &first.runs.front();
        for (const Run& run : first.runs) {
            candidates.push_back(run.start);
            candidates.push_back(run.end);
            if (x >= first.left + run.x)
                under = &run;
        }
        const int at = under->layout->lineAt(0).xToCursor(x - first.left - under->x);
        const auto drawn = std::ranges::find(under->drawnAt, at);
        const int unit = under->start + int(drawn - under->drawnAt.begin());
        around(unit);
        around(unit - 1);
        around(unit + 1);
    }
    int nearest = candidates.front();
    float distance = std::numeric_limits<float>::max();
    for (const int index : candidates) {
        if (const float off = std::abs(caretX(index) - x); off < distance) {
            nearest = index;
            distance = off;
        }
    }
    return std::max(nearest, 0);
}

QStringList TextBlock::DrawnLines() const
{
    QStringList lines;
    for (const Paragraph& paragraph : paragraphs_) {
        if (!paragraph.runs.empty()) {
            QString seen;
            for (const Run& run : paragraph.runs) {
                const QString drawn = run.layout->text().mid(1);
                seen += run.fromTheRight ? Shaping::AsSeen(drawn) : drawn;
            }
            lines << seen;
            continue;
        }
        for (int k = 0; k < paragraph.layout->lineCount(); ++k) {
            const QTextLine line = paragraph.layout->lineAt(k);
            const int start = std::max(line.textStart(), paragraph.prefix);
            lines << Shaping::EncodedAsSeen(
                QStringView(paragraph.layout->text()).mid(start, line.textStart() + line.textLength() - start));
        }
    }
    return lines;
}

void TextBlock::Paint(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    // A long document is mostly scrolled out of sight.
    const QRectF visible = painter.clipBoundingRect().adjusted(0, -style_.size, 0, style_.size);
    painter.setPen(color);
    for (const Paragraph& paragraph : paragraphs_) {
        if (paragraph.layout)
            paragraph.layout->draw(&painter, topLeft, {}, visible);
        for (const Run& run : paragraph.runs)
            run.layout->draw(&painter, topLeft + QPointF(paragraph.left + run.x, 0), {}, visible);
    }
}

} // namespace skyvale
