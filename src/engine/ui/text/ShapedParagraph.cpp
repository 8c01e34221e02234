#include "engine/ui/text/ShapedParagraph.h"

#include "engine/media/Clusters.h"
#include "engine/media/Emoji.h"
#include "engine/media/EmojiPictures.h"
#include "engine/media/Fonts.h"
#include "engine/media/Shaping.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace skyvale::text {
namespace {

// Lines are spaced by the font size alone, so that a text is as high in Arabic as in English.
constexpr double LineHeight = 1.34;
constexpr double Baseline = 1.03;

/// Lets a line that was measured to fit still fit after rounding.
constexpr double WidthSlack = 0.1;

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
int LargestSize(const std::vector<MarkedUpText::Span>& spans, int start, int length, int ownSize)
{
    int largest = 0;
    int resized = 0;
    for (const MarkedUpText::Span& span : spans) {
        const int overlap = std::min(span.start + span.length, start + length) - std::max(span.start, start);
        if (overlap > 0 && span.size > 0) {
            largest = std::max(largest, span.size);
            resized += overlap;
        }
    }
    return resized > 0 && resized == length ? largest : std::max(largest, ownSize);
}

/// Formats given in units of a paragraph, for a shaper's text that starts at the paragraph's unit `from`.
QList<QTextLayout::FormatRange> InShaperUnits(const QList<QTextLayout::FormatRange>& formats, const ShaperText& shaper,
                                              int from)
{
    const int length = int(shaper.Text().size());
    QList<QTextLayout::FormatRange> mapped;
    for (const QTextLayout::FormatRange& range : formats) {
        const int start = std::clamp(shaper.ToShaper(range.start - from), 0, length);
        const int end = std::clamp(shaper.ToShaper(range.start + range.length - from), 0, length);
        if (start < end)
            mapped.append({start, end - start, range.format});
    }
    return mapped;
}

} // namespace

ShapedParagraph::ShapedParagraph(const QString& plain, const std::vector<MarkedUpText::Span>& spans,
                                 const TextStyle& style)
    : bold_(style.bold), size_(style.size)
{
    QString text = plain;
    // A line that a twin put into display order is drawn as it stands.
    const bool displayOrdered = Shaping::IsInDisplayOrder(text);
    prefix_ = displayOrdered && !text.startsWith(Shaping::Marks::LeftToRightOverride) ? 1 : 0;
    rightToLeft_ = !displayOrdered && text.isRightToLeft();
    // Qt would order such a paragraph by itself, but the game's own ordering is the one all its texts go by.
    const bool reorders = !displayOrdered && Shaping::HasRightToLeftLetters(text);
    if (prefix_ > 0)
        text.prepend(Shaping::Marks::LeftToRightOverride);

    text_ = text;
    // Only where the order is the game's own may the shaper have other marks: it orders every other text itself.
    shaper_ = reorders ? ShaperText::ForJoiners(text) : ShaperText::AsItIs(text);
    const QFont font = Fonts::ForText(style.font, style.size, style.bold);
    layout_ = std::make_unique<QTextLayout>(shaper_.Text(), font);
    layout_->setTextOption(OptionsOf(style, rightToLeft_));
    layout_->setCacheEnabled(true);
    // In the paragraph's own units.
    QList<QTextLayout::FormatRange> formats;
    for (const MarkedUpText::Span& span : spans)
        formats.append({span.start + prefix_, span.length, FormatOf(span)});
    // Last, so that they win over the spans wherever they meet.
    std::vector<std::pair<int, int>> emoji;
    for (const auto& [from, to] : Emoji::EmojiClusters(text)) {
        for (qsizetype start = from, end; start < to; start = end) {
            end = std::min(Clusters::After(text, start), to);
            const int size = LargestSize(spans, int(start) - prefix_, int(end - start), style.size);
            const double spacing =
                EmojiPictures::Here().MeasureOf(text.mid(start, end - start), size, style.bold).spacing;
            formats.append({int(start), int(end - start), Fonts::StandIn(spacing)});
            emoji.emplace_back(int(start), int(end));
        }
    }
    layout_->setFormats(InShaperUnits(formats, shaper_, 0));

    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(style.width + WidthSlack);
        const int start = shaper_.FromShaper(line.textStart());
        const int end = std::min(shaper_.FromShaper(line.textStart() + line.textLength()), int(text.size()));
        const int first = std::max(start - prefix_, 0);
        const int size = LargestSize(spans, first, end - prefix_ - first, style.size);
        line.setPosition({0, height_ + size * Baseline - line.ascent()});

        lineStarts_.push_back(first);
        splitsAWord_ = splitsAWord_ || (end < text.size() && text[end - 1].isLetter() && text[end].isLetter());
        if (!reorders)
            width_ = std::max(width_, line.naturalTextWidth());
        height_ += size * LineHeight;
    }
    layout_->endLayout();
    if (reorders) {
        // A run that the shaper's line has in pieces is laid out again by itself, in a direction of its own.
        const auto layOutAlone = [&](int start, int end, bool fromTheRight) {
            const QChar mark = fromTheRight ? Shaping::Marks::RightToLeftMark : Shaping::Marks::LeftToRightMark;
            QString run = text_.mid(start, end - start);
            for (QChar& unit : run)
                unit = Shaping::IsSteering(unit.unicode()) ? mark : unit;
            run.prepend(fromTheRight ? Shaping::Marks::RightToLeftOverride : Shaping::Marks::LeftToRightOverride);
            const ShaperText joined = ShaperText::ForJoiners(run);
            return std::make_shared<const Fonts::OneLine>(joined.Text(), font,
                                                          InShaperUnits(formats, joined, start - 1),
                                                          fromTheRight ? Qt::RightToLeft : Qt::LeftToRight);
        };
        const float align = style.alignByDirection && rightToLeft_ ? 1 : style.align;
        lines_ = PlaceRuns(*layout_, text_, shaper_, rightToLeft_, align, style.width + WidthSlack, layOutAlone);
        for (const PlacedLine& line : lines_)
            width_ = std::max(width_, line.width);
    }
    PlaceEmoji(spans, emoji);
}

ShapedParagraph::~ShapedParagraph() = default;

/// Where each emoji stands once the lines are drawn.
void ShapedParagraph::PlaceEmoji(const std::vector<MarkedUpText::Span>& spans,
                                 const std::vector<std::pair<int, int>>& emoji)
{
    int k = 0;
    for (const auto& [start, end] : emoji) {
        while (k + 1 < layout_->lineCount() && layout_->lineAt(k + 1).textStart() <= shaper_.ToShaper(start))
            ++k;
        const QTextLine line = layout_->lineAt(k);
        const PlacedRun* run = lines_.empty() ? nullptr : lines_[std::size_t(k)].RunOf(start);
        const double x = run && run->alone ? LeftOf(run->alone->layout, 0, start - run->start + 1, end - run->start + 1)
                                           : LeftOf(*layout_, k, shaper_.ToShaper(start), shaper_.ToShaper(end));
        if (std::isnan(x))
            continue;
        emoji_.push_back({text_.mid(start, end - start),
                          LargestSize(spans, start - prefix_, end - start, size_),
                          {x + (run ? run->shift : 0), line.y() + line.ascent()}});
    }
}

QStringList ShapedParagraph::DrawnLines() const
{
    QStringList lines;
    for (const PlacedLine& line : lines_) {
        QString seen;
        for (const PlacedRun& run : line.runs) {
            QString drawn;
            for (const char32_t letter : QStringView(text_).mid(run.start, run.end - run.start).toUcs4())
                if (!Shaping::IsSteering(letter))
                    drawn += QString::fromUcs4(&letter, 1);
            seen += run.fromTheRight ? Shaping::AsSeen(drawn) : drawn;
        }
        lines << seen;
    }
    if (!lines_.empty())
        return lines;
    for (int k = 0; k < layout_->lineCount(); ++k) {
        const QTextLine line = layout_->lineAt(k);
        const int start = std::max(line.textStart(), prefix_);
        lines << Shaping::EncodedAsSeen(QStringView(text_).mid(start, line.textStart() + line.textLength() - start));
    }
    return lines;
}

void ShapedParagraph::Paint(QPainter& painter, QPointF origin, const QRectF& visible, double density) const
{
    const auto hidden = [&](double top, double height) {
        return !visible.isEmpty() && (top > visible.bottom() || top + height < visible.top());
    };
    if (lines_.empty())
        layout_->draw(&painter, origin, {}, visible);
    for (const PlacedLine& line : lines_) {
        const QTextLine shaped = layout_->lineAt(line.index);
        const QRectF box = shaped.rect().translated(origin);
        if (hidden(box.top(), box.height()))
            continue;
        if (line.movedAsOne) {
            shaped.draw(&painter, origin + QPointF(line.runs.front().shift, 0));
            continue;
        }
        // Where the shaper ordered a line otherwise, each run is cut out of it and put in its place, or drawn from a
        // layout of its own where the line has it in pieces.
        for (const PlacedRun& run : line.runs) {
            if (run.alone) {
                const QTextLine alone = run.alone->line;
                alone.draw(&painter, origin + QPointF(run.shift, shaped.y() + shaped.ascent() - alone.ascent()));
                continue;
            }
            painter.save();
            painter.setClipRect(QRectF(origin.x() + run.x, box.top() - size_, run.width, box.height() + 2 * size_),
                                Qt::IntersectClip);
            shaped.draw(&painter, origin + QPointF(run.shift, 0));
            painter.restore();
        }
    }
    const QTransform transform = painter.worldTransform();
    const double ratio = painter.device()->devicePixelRatioF();
    // At rest a picture is made for the very pixels it covers, and copied onto them as it is.
    const bool atRest = transform.type() <= QTransform::TxScale && transform.m11() > 0 &&
                        std::abs(transform.m11() - transform.m22()) < 1e-6 &&
                        std::abs(transform.m11() * ratio - density) < 1e-3;
    for (const Picture& emoji : emoji_) {
        const EmojiPictures::Measure shape = EmojiPictures::Here().MeasureOf(emoji.cluster, emoji.size, bold_);
        const QPointF corner = origin + emoji.at - QPointF(1, shape.ascent + 1);
        if (hidden(corner.y(), 2 * emoji.size))
            continue;
        const QImage& picture = EmojiPictures::Here().Picture(emoji.cluster, emoji.size, density);
        if (!atRest) {
            painter.drawImage(QRectF(corner, QSizeF(picture.size()) / density), picture);
            continue;
        }
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawImage((transform.map(corner) * ratio).toPoint(), picture);
        painter.setWorldTransform(transform);
    }
}

} // namespace skyvale::text
