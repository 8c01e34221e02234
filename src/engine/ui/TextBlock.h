#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QColor;
class QPainter;
class QTextLayout;

namespace skyvale {

struct MarkedUpText;

struct TextStyle {
    QString font;
    int size = 0;
    bool bold = false;
    bool markup = false;
    bool wrap = true;
    float width = 0;
    /// 0 left, 0.5 centred, 1 right.
    float align = 0;
    /// Right-to-left paragraphs go to the right, whatever `align` says.
    bool alignByDirection = false;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and ready to paint. It never changes, so two frames that hold the same one look alike.
class TextBlock {
public:
    TextBlock(QString text, TextStyle style);
    ~TextBlock();

    const QString& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    /// The area that its lines cover.
    QRectF Extent() const { return extent_; }
    const std::vector<int>& LineStarts() const { return lineStarts_; }
    /// Whether some word was too long for a line.
    bool SplitsAWord() const { return splitsAWord_; }
    /// Each line as a left-to-right reader sees it, without its markup: runs that read from the right turned, their
    /// brackets mirrored, and each grapheme cluster whole and in its own order.
    QStringList DrawnLines() const;

    /// Caret places, for a text of one line without markup. A caret stands between two grapheme clusters, never within
    /// one, and every such place has an x of its own.
    float CaretX(int index) const;
    int IndexAt(float x) const;

    void Paint(QPainter& painter, QPointF topLeft, const QColor& color) const;

private:
    /// Letters of one direction within a line in display order, laid out by themselves in reading order, so that the
    /// font's shaper joins them and keeps every cluster whole.
    struct Run {
        std::unique_ptr<QTextLayout> layout;
        /// Units of `text_`'s plain text, in reading order.
        int start = 0;
        int end = 0;
        bool fromTheRight = false;
        /// Where it is drawn, from the left of its line, and how far it goes.
        double x = 0;
        double width = 0;
        /// For each unit of the run, its index in the layout, or -1 for a mark that is not drawn.
        std::vector<int> drawnAt;
    };

    /// A paragraph that is drawn as it stands, or one line of a paragraph that was put into display order here.
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        /// Characters put before the text to fix its direction.
        int prefix = 0;
        /// A line in display order is made of runs, from the left, and knows where it starts and ends in reading order
        /// and the level of each of its units.
        std::vector<Run> runs;
        /// The runs' indices, in the order of their first units.
        std::vector<int> inReadingOrder;
        int firstUnit = 0;
        int endUnit = 0;
        std::vector<signed char> levels;
        /// Where the first run starts.
        double left = 0;
    };

    void AddParagraph(const MarkedUpText& whole, int start, int length);
    /// Puts each line of a paragraph in reading order into the order in which it is drawn.
    void AddDisplayLines(const MarkedUpText& whole, int start, const QTextLayout& measured, bool rightToLeft);
    /// Where the caret stands between two clusters of a line in display order.
    float DrawnCaretX(const Paragraph& line, int index) const;
    /// The run that draws the unit, or null.
    const Run* RunOf(const Paragraph& line, int unit) const;

    QString text_;
    TextStyle style_;
    std::vector<Paragraph> paragraphs_;
    std::vector<int> lineStarts_;
    QRectF extent_;
    bool splitsAWord_ = false;
};

} // namespace skyvale
