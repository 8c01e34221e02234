#pragma once

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QColor;
class QPainter;
class QTextLayout;

namespace skyvale {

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

    /// Caret places, for a text of one line without markup.
    float CaretX(int index) const;
    int IndexAt(float x) const;

    void Paint(QPainter& painter, QPointF topLeft, const QColor& color) const;

private:
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        /// Characters put before the text to fix its direction.
        int prefix = 0;
    };

    void AddParagraph(const struct MarkedUpText& whole, int start, int length);

    QString text_;
    TextStyle style_;
    std::vector<Paragraph> paragraphs_;
    std::vector<int> lineStarts_;
    QRectF extent_;
    bool splitsAWord_ = false;
};

} // namespace skyvale
