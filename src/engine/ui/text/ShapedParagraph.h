#pragma once

#include "engine/ui/Markup.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/text/RunPlacement.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QColor;
class QPainter;
class QRectF;
class QTextLayout;

namespace skyvale::text {

/// One paragraph of a text block, laid out by itself from the top of its own box in one style. It never changes, so
/// blocks that hold the same paragraph in the same style share it.
///
/// The shaper lays the paragraph out once, in reading order, which joins its letters and keeps every cluster whole as
/// it is typed. A paragraph with right-to-left letters is then put into display order line by line: every run of one
/// direction keeps its shaped letters and is only moved to where the game's own ordering puts it.
class ShapedParagraph {
public:
    ShapedParagraph(const QString& plain, const std::vector<MarkedUpText::Span>& spans, const TextStyle& style);
    ~ShapedParagraph();

    /// Counted from the paragraph's start.
    const std::vector<int>& LineStarts() const { return lineStarts_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    bool RightToLeft() const { return rightToLeft_; }
    bool SplitsAWord() const { return splitsAWord_; }
    /// Each line as a left-to-right reader sees it, without markup.
    QStringList DrawnLines() const;

    /// Caret places on the first line, which is all that a field has.
    float CaretX(int index) const;
    int IndexAt(float x) const;

    /// Draws what is within `visible`, with emoji pictured at `density` device pixels a unit.
    void Paint(QPainter& painter, QPointF origin, const QRectF& visible, double density) const;

private:
    /// Each emoji that is laid over its stand-in: the cluster, its size, and where its line's baseline starts it.
    struct Picture {
        QString cluster;
        int size = 0;
        QPointF at;
    };

    void PlaceEmoji(const std::vector<MarkedUpText::Span>& spans, const std::vector<std::pair<int, int>>& emoji);
    /// Where the caret stands between two clusters of a line in display order.
    float DrawnCaretX(const PlacedLine& line, int index) const;

    /// As it is read, with what goes before it to fix its direction. The shaper may be handed a few marks otherwise.
    QString text_;
    ShaperText shaper_;
    std::unique_ptr<QTextLayout> layout_;
    /// Characters put before the text to fix its direction.
    int prefix_ = 0;
    bool rightToLeft_ = false;
    bool bold_ = false;
    int size_ = 0;
    /// Empty where the paragraph is drawn as the shaper laid it out.
    std::vector<PlacedLine> lines_;
    std::vector<int> lineStarts_;
    std::vector<Picture> emoji_;
    double width_ = 0;
    double height_ = 0;
    bool splitsAWord_ = false;
};

} // namespace skyvale::text
