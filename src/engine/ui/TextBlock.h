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
    /// Each line as it is drawn from left to right, without its markup.
    QStringList DrawnLines() const;

    /// Caret places, for a text of one line without markup.
    float CaretX(int index) const;
    int IndexAt(float x) const;

    void Paint(QPainter& painter, QPointF topLeft, const QColor& color) const;

private:
    /// A paragraph that is drawn as it stands, or one line of a paragraph that was put into display order here.
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        /// Characters put before the text to fix its direction.
        int prefix = 0;
        /// A line in display order knows, for each letter from `firstUnit` on in reading order, where it is drawn (-1
        /// for a mark that is not), and for each drawn one whether it reads from the right.
        bool reordered = false;
        int firstUnit = 0;
        std::vector<int> drawnAt;
        std::vector<bool> fromTheRight;
    };

    void AddParagraph(const MarkedUpText& whole, int start, int length);
    /// Puts each line of a paragraph in reading order into the order in which it is drawn.
    void AddDisplayLines(const MarkedUpText& whole, int start, const QTextLayout& measured, bool rightToLeft);
    float DrawnCaretX(const Paragraph& line, int index) const;

    QString text_;
    TextStyle style_;
    std::vector<Paragraph> paragraphs_;
    std::vector<int> lineStarts_;
    QRectF extent_;
    bool splitsAWord_ = false;
};

} // namespace skyvale
