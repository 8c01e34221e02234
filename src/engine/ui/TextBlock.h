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
///
/// Each paragraph is laid out once by the font's shaper, in reading order, which joins its letters and keeps every
/// cluster whole as it is typed. A paragraph with right-to-left letters is then put into display order line by line:
/// every run of one direction keeps its shaped letters and is only moved to where the game's own ordering puts it. A
/// paragraph that another block laid out in the same style is taken over as it stands, so that a log that grows by a
/// line pays for that line alone.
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

    /// How a paragraph is laid out; its own business.
    struct Paragraph;
    struct Line;
    struct Run;

private:
    /// Where the caret stands between two clusters of a line in display order.
    float DrawnCaretX(const Paragraph& paragraph, const Line& line, int index) const;

    QString text_;
    TextStyle style_;
    std::vector<std::shared_ptr<const Paragraph>> paragraphs_;
    /// Where each paragraph starts, from the top of the block.
    std::vector<double> tops_;
    std::vector<int> lineStarts_;
    QRectF extent_;
    bool splitsAWord_ = false;
};

} // namespace skyvale
