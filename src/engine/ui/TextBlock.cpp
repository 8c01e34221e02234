#include "engine/ui/TextBlock.h"

#include "engine/media/Emoji.h"
#include "engine/media/Shaping.h"
#include "engine/ui/Markup.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace skyvale {
namespace {

// Lines are spaced by the font size alone, so that a text is as high in Arabic as in English.
constexpr double LineHeight = 1.34;
constexpr double Baseline = 1.03;

/// Lets a line that was measured to fit still fit after rounding.
constexpr double WidthSlack = 0.1;

constexpr QChar LeftToRightOverride(0x202D);

/// Unhinted, a text takes the same room at every scale.
QFont Unhinted(const QStringList& families, int size, bool bold)
{
    QFont font(families);
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

/// What is not drawn as an emoji is drawn by the text fonts, symbols included, as a phone draws a heart or an arrow.
QFont FontOf(const TextStyle& style)
{
    return Unhinted({style.font, "Noto Sans Arabic", "Noto Sans Symbols", "Noto Sans Symbols2"}, style.size,
                    style.bold);
}

/// Keeps an emoji's room in the line at no cost of its own: the text font alone, which the shaper measures at once
/// whatever it lacks, widened by the difference and never seen.
QTextCharFormat StandInFormat(double spacing = 0)
{
    QTextCharFormat format;
    format.setFontFamilies({"Noto Sans"});
    format.setFontStyleStrategy(QFont::NoFontMerging);
    format.setForeground(Qt::transparent);
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(spacing);
    return format;
}

/// The width of one line of `text` as the shaper lays it out.
double WidthOf(const QString& text, const QFont& font, const QTextCharFormat& format = {})
{
    QTextLayout layout(text, font);
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setWrapMode(QTextOption::NoWrap);
    options.setUseDesignMetrics(true);
    layout.setTextOption(options);
    layout.setFormats({{0, int(text.size()), format}});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<float>::max() / 4);
    layout.endLayout();
    return line.horizontalAdvance();
}

/// Emoji as the colour font draws them, each cluster whole. The colour font's letters are pictures, which the shaper
/// would take out and measure again in every layout, so each emoji is measured and drawn once for each size and kept:
/// a text holds its room with a stand-in and lays the picture over it.
class EmojiPictures {
public:
    struct Emoji {
        double width = 0;
        double ascent = 0;
        /// What widens the stand-in to the emoji's width.
        double spacing = 0;
    };

    const Emoji& Of(const QString& cluster, int size, bool bold)
    {
        const QString key = cluster + QChar(bold ? u'b' : u'r') + QString::number(size);
        if (const auto found = measured_.constFind(key); found != measured_.cend())
            return *found;
        QTextLayout alone(cluster, ColourFont(size));
        alone.beginLayout();
        const QTextLine line = alone.createLine();
        alone.endLayout();
        Emoji emoji{.width = line.horizontalAdvance(), .ascent = line.ascent()};
        const QFont text = Unhinted({"Noto Sans"}, size, bold);
        const double standIn = WidthOf(cluster, text, StandInFormat());
        // The spacing widens each of the stand-in's clusters, of which the shaper may count more than one.
        const double clusters = WidthOf(cluster, text, StandInFormat(1)) - standIn;
        emoji.spacing = clusters > 0 ? (emoji.width - standIn) / clusters : 0;
        return *measured_.insert(key, emoji);
    }

    /// At the scale at which it is drawn, so that it is as sharp as the font can make it.
    const QImage& Picture(const QString& cluster, int size, double scale)
    {
        const QString key = cluster + QString::number(size) + u'@' + QString::number(scale, 'f', 3);
        if (const auto found = pictures_.constFind(key); found != pictures_.cend())
            return *found;
        if (pictures_.size() >= KeptPictures)
            pictures_.clear();
        QTextLayout alone(cluster, ColourFont(size));
        alone.beginLayout();
        QTextLine line = alone.createLine();
        alone.endLayout();
        QImage picture(int(std::ceil((line.horizontalAdvance() + 2) * scale)),
                       int(std::ceil((line.height() + 2) * scale)), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        alone.draw(&painter, {1, 1});
        return *pictures_.insert(key, picture);
    }

private:
    static constexpr qsizetype KeptPictures = 512;

    static QFont ColourFont(int size)
    {
        QFont font = Unhinted({"Noto Color Emoji"}, size, false);
        // Every letter of the cluster from the one font, so that it shapes whole, a keycap's digit and selector too.
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
        return font;
    }

    QHash<QString, Emoji> measured_;
    QHash<QString, QImage> pictures_;
};

EmojiPictures& Emojis()
{
    thread_local EmojiPictures emojis;
    return emojis;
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

/// The spans of markup that reach into a paragraph, counted from its start.
std::vector<MarkedUpText::Span> SpansWithin(const MarkedUpText& whole, int start, int length)
{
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

/// From the left, how far the shaper drew `length` units from `start` on its line, and how wide.
std::pair<double, double> ShapedSpan(const QTextLine& line, int start, int length)
{
    const QList<QGlyphRun> glyphs = line.glyphRuns(start, length);
    if (glyphs.isEmpty())
        return {std::numeric_limits<double>::quiet_NaN(), 0};
    QRectF covered = glyphs.front().boundingRect();
    for (const QGlyphRun& run : glyphs)
        covered = covered.united(run.boundingRect());
    return {covered.left(), covered.width()};
}

} // namespace

/// Letters of one direction within a line in display order, which the shaper drew elsewhere on the line: where it
/// goes, and how far it is moved from where the shaper put it.
struct TextBlock::Run {
    /// Units of the paragraph, in reading order.
    int start = 0;
    int end = 0;
    bool fromTheRight = false;
    /// From the left of the block.
    double x = 0;
    double width = 0;
    double shift = 0;
};

/// A line of a paragraph that was put into display order here.
struct TextBlock::Line {
    /// The line of the paragraph's layout that it draws.
    int index = 0;
    int firstUnit = 0;
    int endUnit = 0;
    /// From the left.
    std::vector<Run> runs;
    /// The runs' indices, in the order of their first units.
    std::vector<int> inReadingOrder;
    /// For each unit of the line, its level as the line is drawn: a run within another is one higher.
    std::vector<signed char> levels;
    /// Whether every run moves by the same, when the line is drawn in one piece.
    bool movedAsOne = true;
};

/// A paragraph laid out by itself, from the top of its own box, in a style. Blocks that hold the same paragraph in
/// the same style share it.
struct TextBlock::Paragraph {
    /// As it is read, with what goes before it to fix its direction. The shaper may be handed a few marks otherwise.
    QString text;
    std::unique_ptr<QTextLayout> layout;
    /// Characters put before the text to fix its direction.
    int prefix = 0;
    bool rightToLeft = false;
    /// Empty where the paragraph is drawn as the shaper laid it out.
    std::vector<Line> lines;
    /// Counted from the paragraph's start.
    std::vector<int> lineStarts;
    /// Each emoji that is laid over its stand-in: the cluster, its size, and where its line's baseline starts it.
    struct Picture {
        QString cluster;
        int size = 0;
        QPointF at;
    };
    std::vector<Picture> emoji;
    double width = 0;
    double height = 0;
    bool splitsAWord = false;

    /// The run that draws the unit, or null.
    const Run* RunOf(const Line& line, int unit) const;
};

namespace {

/// What decides how a paragraph is laid out.
struct ParagraphKey {
    QString text;
    TextStyle style;
    std::vector<MarkedUpText::Span> spans;

    bool operator==(const ParagraphKey& other) const
    {
        const auto same = [](const MarkedUpText::Span& a, const MarkedUpText::Span& b) {
            return a.start == b.start && a.length == b.length && a.color == b.color && a.size == b.size &&
                   a.underline == b.underline;
        };
        return text == other.text && style == other.style && std::ranges::equal(spans, other.spans, same);
    }
};

struct ParagraphKeyHash {
    std::size_t operator()(const ParagraphKey& key) const
    {
        const TextStyle& style = key.style;
        return qHashMulti(0, key.text, style.font, style.size, style.bold, style.markup, style.wrap, style.width,
                          style.align, style.alignByDirection, key.spans.size());
    }
};

/// The paragraphs that some block holds, so that another block of the same text finds them laid out. Only what is
/// held is kept.
class ParagraphCache {
public:
    std::shared_ptr<const TextBlock::Paragraph> Find(const ParagraphKey& key) const
    {
        const auto found = held_.find(key);
        return found == held_.end() ? nullptr : found->second.lock();
    }

    void Keep(ParagraphKey key, const std::shared_ptr<const TextBlock::Paragraph>& paragraph)
    {
        held_.insert_or_assign(std::move(key), paragraph);
        if (held_.size() < 2 * swept_)
            return;
        std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
        swept_ = std::max<std::size_t>(held_.size(), 64);
    }

private:
    std::unordered_map<ParagraphKey, std::weak_ptr<const TextBlock::Paragraph>, ParagraphKeyHash> held_;
    std::size_t swept_ = 64;
};

ParagraphCache& Paragraphs()
{
    thread_local ParagraphCache cache;
    return cache;
}

} // namespace

const TextBlock::Run* TextBlock::Paragraph::RunOf(const Line& line, int unit) const
{
    const auto after = std::ranges::upper_bound(line.inReadingOrder, unit, {},
                                                [&](int run) { return line.runs[std::size_t(run)].start; });
    if (after == line.inReadingOrder.begin())
        return nullptr;
    const Run& run = line.runs[std::size_t(*std::prev(after))];
    return unit < run.end ? &run : nullptr;
}

namespace {

/// Puts each line of a reordered paragraph into the order in which it is drawn, each run where the game's own
/// ordering puts it. The space at a break is not drawn and takes no room.
void OrderLines(TextBlock::Paragraph& paragraph, const TextStyle& style)
{
    const QTextLayout& layout = *paragraph.layout;
    const Shaping::Paragraph ordered(paragraph.text, paragraph.rightToLeft);
    const float align = style.alignByDirection && paragraph.rightToLeft ? 1 : style.align;
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine cut = layout.lineAt(k);
        const int first = cut.textStart();
        // A mark that the shaper was given beyond the text is none of the text's.
        const int end = std::min(first + cut.textLength(), int(paragraph.text.size()));
        Shaping::DrawnLine drawn = ordered.Line(first, end);
        TextBlock::Line line{.index = k, .firstUnit = first, .endUnit = end, .levels = std::move(drawn.levels)};

        // The white space that ends a line before a break is where reading goes on to the next line.
        int hanging = end;
        while (k + 1 < layout.lineCount() && hanging > first && paragraph.text[hanging - 1].isSpace())
            --hanging;
        double x = 0;
        double drawnWidth = 0;
        double hangingWidth = 0;
        for (const Shaping::DrawnLine::Run& piece : drawn.runs) {
            const auto [shapedAt, width] = ShapedSpan(cut, int(piece.start), int(piece.end - piece.start));
            TextBlock::Run run{.start = int(piece.start),
                               .end = int(piece.end),
                               .fromTheRight = piece.fromTheRight,
                               .x = x,
                               .width = width,
                               .shift = std::isnan(shapedAt) ? 0 : x - shapedAt};
            const int hangs = std::max(0, run.end - std::max(run.start, hanging));
            if (hangs > 0)
                hangingWidth += ShapedSpan(cut, run.end - hangs, hangs).second;
            x += width;
            line.runs.push_back(run);
        }
        drawnWidth = x - hangingWidth;
        // What hangs stands beyond the edge where the paragraph's reading ends.
        const double left =
            (style.width + WidthSlack - drawnWidth) * align - (paragraph.rightToLeft ? hangingWidth : 0);
        for (TextBlock::Run& run : line.runs) {
            run.x += left;
            run.shift += left;
            line.movedAsOne = line.movedAsOne && std::abs(run.shift - line.runs.front().shift) < 0.01;
        }
        line.inReadingOrder.resize(line.runs.size());
        std::iota(line.inReadingOrder.begin(), line.inReadingOrder.end(), 0);
        std::ranges::sort(line.inReadingOrder, {}, [&](int run) { return line.runs[std::size_t(run)].start; });
        paragraph.width = std::max(paragraph.width, drawnWidth);
        paragraph.lines.push_back(std::move(line));
    }
}

/// The text as the shaper is to join it. A joiner keeps the letter before it in its joined form, but the shaper lets
/// a joiner that ends a word of the other direction go with what follows, away from its letter: at the end of the
/// text, or before a mark that steers the order, as when a chat line that ends in "ه‍" is set apart from its
/// sender's name. There a mark of the letter's own direction keeps them together. The order is the game's own, so the
/// shaper may have the steering mark's place for it.
QString ForTheShaper(QString text)
{
    constexpr QChar ZeroWidthNonJoiner(0x200C), ZeroWidthJoiner(0x200D), LeftToRightMark(0x200E),
        RightToLeftMark(0x200F);
    for (qsizetype unit = 1; unit <= text.size(); ++unit) {
        if (text[unit - 1] != ZeroWidthJoiner && text[unit - 1] != ZeroWidthNonJoiner)
            continue;
        const qsizetype before = unit - 2;
        if (before < 0)
            continue;
        const char32_t letter = text[before].isLowSurrogate() && before > 0
                                    ? QChar::surrogateToUcs4(text[before - 1], text[before])
                                    : char32_t(text[before].unicode());
        const QChar::Direction direction = QChar::direction(letter);
        const QChar mark = direction == QChar::DirR || direction == QChar::DirAL ? RightToLeftMark : LeftToRightMark;
        if (unit == text.size())
            text += mark;
        else if (Shaping::IsSteering(text[unit].unicode()))
            text[unit] = mark;
    }
    return text;
}

/// Where each emoji stands once the lines are drawn.
void PlaceEmoji(TextBlock::Paragraph& paragraph, const std::vector<MarkedUpText::Span>& spans, const TextStyle& style,
                const std::vector<std::pair<int, int>>& emoji)
{
    const QTextLayout& layout = *paragraph.layout;
    int k = 0;
    for (const auto& [start, end] : emoji) {
        while (k + 1 < layout.lineCount() && layout.lineAt(k + 1).textStart() <= start)
            ++k;
        const QTextLine line = layout.lineAt(k);
        const auto [x, width] = ShapedSpan(line, start, end - start);
        if (std::isnan(x))
            continue;
        double shift = 0;
        if (!paragraph.lines.empty()) {
            const TextBlock::Run* run = paragraph.RunOf(paragraph.lines[std::size_t(k)], start);
            shift = run ? run->shift : 0;
        }
        paragraph.emoji.push_back({paragraph.text.mid(start, end - start),
                                   LargestSize(spans, start - paragraph.prefix, end - start, style.size),
                                   {x + shift, line.y() + line.ascent()}});
    }
}

std::shared_ptr<const TextBlock::Paragraph> LayOut(const QString& plain, const std::vector<MarkedUpText::Span>& spans,
                                                   const TextStyle& style)
{
    auto paragraph = std::make_shared<TextBlock::Paragraph>();
    QString text = plain;
    // A line that a twin put into display order is drawn as it stands.
    const bool displayOrdered = Shaping::IsInDisplayOrder(text);
    paragraph->prefix = displayOrdered && !text.startsWith(LeftToRightOverride) ? 1 : 0;
    paragraph->rightToLeft = !displayOrdered && text.isRightToLeft();
    // Qt would order such a paragraph by itself, but the game's own ordering is the one all its texts go by.
    const bool reorders = !displayOrdered && Shaping::HasRightToLeftLetters(text);
    if (paragraph->prefix > 0)
        text.prepend(LeftToRightOverride);

    paragraph->text = text;
    // Only where the order is the game's own may the shaper have other marks: it orders every other text itself.
    auto& layout = paragraph->layout =
        std::make_unique<QTextLayout>(reorders ? ForTheShaper(text) : text, FontOf(style));
    layout->setTextOption(OptionsOf(style, paragraph->rightToLeft));
    layout->setCacheEnabled(true);
    const int prefix = paragraph->prefix;
    QList<QTextLayout::FormatRange> formats;
    for (const MarkedUpText::Span& span : spans)
        formats.append({span.start + prefix, span.length, FormatOf(span)});
    // Last, so that they win over the spans wherever they meet.
    std::vector<std::pair<int, int>> emoji;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (const auto& [from, to] : Emoji::EmojiClusters(text)) {
        clusters.setPosition(from);
        for (qsizetype start = from, end; start < to; start = end) {
            end = std::min<qsizetype>(clusters.toNextBoundary(), to);
            const int size = LargestSize(spans, int(start) - prefix, int(end - start), style.size);
            const double spacing = Emojis().Of(text.mid(start, end - start), size, style.bold).spacing;
            formats.append({int(start), int(end - start), StandInFormat(spacing)});
            emoji.emplace_back(int(start), int(end));
        }
    }
    layout->setFormats(formats);

    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(style.width + WidthSlack);
        const int first = std::max(line.textStart() - prefix, 0);
        const int end = std::min(line.textStart() + line.textLength(), int(text.size()));
        const int size = LargestSize(spans, first, end - prefix - first, style.size);
        line.setPosition({0, paragraph->height + size * Baseline - line.ascent()});

        paragraph->lineStarts.push_back(first);
        paragraph->splitsAWord =
            paragraph->splitsAWord || (end < text.size() && text[end - 1].isLetter() && text[end].isLetter());
        if (!reorders)
            paragraph->width = std::max(paragraph->width, line.naturalTextWidth());
        paragraph->height += size * LineHeight;
    }
    layout->endLayout();
    if (reorders)
        OrderLines(*paragraph, style);
    PlaceEmoji(*paragraph, spans, style, emoji);
    return paragraph;
}

} // namespace

TextBlock::TextBlock(QString text, TextStyle style) : text_(std::move(text)), style_(std::move(style))
{
    const MarkedUpText whole = style_.markup ? ParseMarkup(text_) : MarkedUpText{.plain = text_};
    ParagraphCache& cache = Paragraphs();
    int start = 0;
    double width = 0;
    for (const QStringView piece : QStringView(whole.plain).split(u'\n')) {
        const int length = int(piece.size()) - (piece.endsWith(u'\r') ? 1 : 0);
        ParagraphKey key{whole.plain.mid(start, length), style_, SpansWithin(whole, start, length)};
        std::shared_ptr<const Paragraph> paragraph = cache.Find(key);
        if (!paragraph) {
            paragraph = LayOut(key.text, key.spans, style_);
            cache.Keep(std::move(key), paragraph);
        }

        for (const int line : paragraph->lineStarts)
            lineStarts_.push_back(start + line);
        splitsAWord_ = splitsAWord_ || paragraph->splitsAWord;
        width = std::max(width, paragraph->width);
        if (style_.alignByDirection && paragraph->rightToLeft)
            width = std::max<double>(width, style_.width);
        tops_.push_back(extent_.height());
        extent_.setHeight(extent_.height() + paragraph->height);
        paragraphs_.push_back(std::move(paragraph));
        start += int(piece.size()) + 1;
    }
    extent_.setWidth(width);
    extent_.moveLeft((style_.width - width) * style_.align);
    if (!style_.markup)
        return;
    for (int& index : lineStarts_)
        index = index == 0 ? 0 : index < std::ssize(whole.sourceIndex) ? whole.sourceIndex[index] : int(text_.size());
}

TextBlock::~TextBlock() = default;

float TextBlock::DrawnCaretX(const Paragraph& paragraph, const Line& line, int index) const
{
    index = std::clamp(index, line.firstUnit, line.endUnit);
    const Run* before = index > line.firstUnit ? paragraph.RunOf(line, index - 1) : nullptr;
    const Run* after = index < line.endUnit ? paragraph.RunOf(line, index) : nullptr;
    const auto level = [&](int unit) { return line.levels[std::size_t(unit - line.firstUnit)]; };
    // Between two runs, the caret goes with the one that is embedded in the other: then the places on both sides of
    // an embedded word each have an x of their own, where reading enters the word and where it leaves it.
    const bool entering = after && (!before || before == after || level(index) > level(index - 1));
    const Run& run = entering ? *after : *before;
    const bool leftEdge =
        (index == run.start && entering && !run.fromTheRight) || (index == run.end && !entering && run.fromTheRight);
    const bool rightEdge =
        (index == run.start && entering && run.fromTheRight) || (index == run.end && !entering && !run.fromTheRight);
    if (leftEdge)
        return float(run.x);
    if (rightEdge)
        return float(run.x + run.width);
    // Inside a run, the shaper knows where each cluster is. A mark that steers the order stands where the next letter
    // does.
    const QString& text = paragraph.text;
    int unit = index;
    while (unit < run.end && Shaping::IsSteering(text[unit].unicode()))
        ++unit;
    if (unit == run.end)
        return float(run.fromTheRight ? run.x : run.x + run.width);
    return float(paragraph.layout->lineAt(line.index).cursorToX(unit) + run.shift);
}

float TextBlock::CaretX(int index) const
{
    const Paragraph& first = *paragraphs_.front();
    if (!first.lines.empty())
        return DrawnCaretX(first, first.lines.front(), index);
    return float(first.layout->lineAt(0).cursorToX(index + first.prefix));
}

int TextBlock::IndexAt(float x) const
{
    const Paragraph& first = *paragraphs_.front();
    const Line* line = first.lines.empty() ? nullptr : &first.lines.front();
    const int start = line ? line->firstUnit : 0;
    const int end = line ? line->endUnit : int(text_.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text_);
    const auto caretX = [&](int index) { return line ? DrawnCaretX(first, *line, index) : CaretX(index); };
    const auto isPlace = [&](int index) {
        clusters.setPosition(index);
        return clusters.isAtBoundary();
    };
    std::vector<int> candidates;
    // The shaper finds the letter under `x` in one pass; the places around it are the nearest within its run.
    const auto around = [&](int unit) {
        unit = std::clamp(unit, start, end);
        if (isPlace(unit)) {
            candidates.push_back(unit);
            return;
        }
        clusters.setPosition(unit);
        candidates.push_back(std::max(int(clusters.toPreviousBoundary()), start));
        clusters.setPosition(unit);
        candidates.push_back(std::min(int(clusters.toNextBoundary()), end));
    };
    if (!line) {
        const int at = first.layout->lineAt(0).xToCursor(x) - first.prefix;
        around(at);
        around(at - 1);
        around(at + 1);
    } else {
        // The places at the edges of runs, which other runs may own, and those within the run under `x`.
        const Run* under = &line->runs.front();
        for (const Run& run : line->runs) {
            for (const int edge : {run.start, run.end})
                if (isPlace(edge))
                    candidates.push_back(edge);
            if (x >= run.x)
                under = &run;
        }
        const int at = first.layout->lineAt(line->index).xToCursor(x - under->shift);
        const int unit = std::clamp(at, under->start, under->end);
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
    for (const auto& paragraph : paragraphs_) {
        const QString& text = paragraph->text;
        for (const Line& line : paragraph->lines) {
            QString seen;
            for (const Run& run : line.runs) {
                QString drawn;
                for (const char32_t letter : QStringView(text).mid(run.start, run.end - run.start).toUcs4())
                    if (!Shaping::IsSteering(letter))
                        drawn += QString::fromUcs4(&letter, 1);
                seen += run.fromTheRight ? Shaping::AsSeen(drawn) : drawn;
            }
            lines << seen;
        }
        if (!paragraph->lines.empty())
            continue;
        for (int k = 0; k < paragraph->layout->lineCount(); ++k) {
            const QTextLine line = paragraph->layout->lineAt(k);
            const int start = std::max(line.textStart(), paragraph->prefix);
            lines << Shaping::EncodedAsSeen(QStringView(text).mid(start, line.textStart() + line.textLength() - start));
        }
    }
    return lines;
}

void TextBlock::Paint(QPainter& painter, QPointF topLeft, const QColor& color) const
{
    // A long document is mostly scrolled out of sight.
    const QRectF visible = painter.clipBoundingRect().adjusted(0, -style_.size, 0, style_.size);
    const auto hidden = [&](double top, double height) {
        return !visible.isEmpty() && (top > visible.bottom() || top + height < visible.top());
    };
    const double scale = std::max(std::hypot(painter.transform().m11(), painter.transform().m12()), 0.01);
    painter.setPen(color);
    for (std::size_t k = 0; k < paragraphs_.size(); ++k) {
        const Paragraph& paragraph = *paragraphs_[k];
        const QPointF origin = topLeft + QPointF(0, tops_[k]);
        if (hidden(origin.y(), paragraph.height))
            continue;
        if (paragraph.lines.empty())
            paragraph.layout->draw(&painter, origin, {}, visible);
        for (const Line& line : paragraph.lines) {
            const QTextLine shaped = paragraph.layout->lineAt(line.index);
            const QRectF box = shaped.rect().translated(origin);
            if (hidden(box.top(), box.height()))
                continue;
            if (line.movedAsOne) {
                shaped.draw(&painter, origin + QPointF(line.runs.front().shift, 0));
                continue;
            }
            // Where the shaper ordered a line otherwise, each run is cut out of it and put in its place.
            for (const Run& run : line.runs) {
                painter.save();
                painter.setClipRect(
                    QRectF(origin.x() + run.x, box.top() - style_.size, run.width, box.height() + 2 * style_.size),
                    Qt::IntersectClip);
                shaped.draw(&painter, origin + QPointF(run.shift, 0));
                painter.restore();
            }
        }
        for (const Paragraph::Picture& emoji : paragraph.emoji) {
            const EmojiPictures::Emoji& shape = Emojis().Of(emoji.cluster, emoji.size, style_.bold);
            const QPointF corner = origin + emoji.at - QPointF(1, shape.ascent + 1);
            if (hidden(corner.y(), 2 * emoji.size))
                continue;
            const QImage& picture = Emojis().Picture(emoji.cluster, emoji.size, scale);
            painter.drawImage(QRectF(corner, QSizeF(picture.size()) / scale), picture);
        }
    }
}

} // namespace skyvale
