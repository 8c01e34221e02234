#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QColor;
class QPainter;

namespace skyvale {

namespace text {
class ShapedParagraph;
}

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
/// A block is a column of paragraphs, each laid out by itself. A paragraph that another block laid out in the same
/// style is taken over as it stands, so that a log that grows by a line pays for that line alone.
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

    /// With its emoji pictured at `density` device pixels a unit: those of the screen at rest, so that they are as
    /// sharp as the letters beside them.
    void Paint(QPainter& painter, QPointF topLeft, const QColor& color, double density) const;

private:
    QString text_;
    TextStyle style_;
    std::vector<std::shared_ptr<const text::ShapedParagraph>> paragraphs_;
    /// Where each paragraph starts, from the top of the block.
    std::vector<double> tops_;
    std::vector<int> lineStarts_;
    QRectF extent_;
    bool splitsAWord_ = false;
};

} // namespace skyvale
