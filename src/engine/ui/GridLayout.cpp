/*
 * Lays items out in cells of equal size. Shape derives columns and rows from the item count; the
 * preferred sizes and Arrange build on it.
 */
#include "engine/ui/Layout.h"

namespace skyvale {
namespace {

float Span(int cells, float cell, float gap)
{
    // There is one gap fewer than cells: three cells of 100 with gaps of 10 span 320. No cells
    // span 0, not minus one gap.
    return cells > 0 ? float(cells) * (cell + gap) - gap : 0;
}

} // namespace

QSize GridLayout::Shape() const
{
    const int count = int(Items().size());
    // Never more than there are items, so two items with a count of five make two columns, not
    // five. At least 1, as it is a divisor below.
    const int fixed = std::clamp(constraintCount, 1, std::max(count, 1));
    // Rounds up: seven items in three columns need three rows. Without items this is 0.
    const int free = (count + fixed - 1) / fixed;
    return constraint == Constraint::FixedColumnCount ? QSize(fixed, free) : QSize(free, fixed);
}

float GridLayout::PreferredWidth()
{
    return Span(Shape().width(), cellSize.x, spacing.x) + padding.left + padding.right;
}

float GridLayout::PreferredHeight(float)
{
    return Span(Shape().height(), cellSize.y, spacing.y) + padding.top + padding.bottom;
}

bool GridLayout::Arrange(QSizeF size)
{
    const auto [columns, rows] = std::pair(Shape().width(), Shape().height());
    const QRectF room = Inside(size);
    // The widest cell with which all columns fit. A room of 290 with three columns and gaps of 10
    // gives 300 / 3 - 10 = 90, so cells of 100 shrink to 90. Heights are not shrunk.
    const float widest = (float(room.width()) + spacing.x) / float(std::max(columns, 1)) - spacing.x;
    const Vec2 cell{std::max(0.f, std::min(cellSize.x, widest)), cellSize.y};
    const QPointF origin(room.x() + (room.width() - Span(columns, cell.x, spacing.x)) * ShareFromLeft(childAlignment),
                         room.y() + (room.height() - Span(rows, cell.y, spacing.y)) * ShareFromTop(childAlignment));

    int index = 0;
    for (Object* item : Items()) {
        // With three columns and two rows, item 4 lands in column 1, row 1 when filling along
        // rows, and in column 2, row 0 when filling down columns. Zero columns or rows occur only
        // without items, when this loop does not run.
        int column = startAxis == Axis::Horizontal ? index % columns : index / rows;
        int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
        // Starting from the right or the bottom mirrors the index, so column 0 of three becomes
        // column 2.
        if (startCorner == Corner::UpperRight || startCorner == Corner::LowerRight)
            column = columns - 1 - column;
        if (startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight)
            row = rows - 1 - row;
        item->rect.placed = QRectF(origin.x() + float(column) * (cell.x + spacing.x),
                                   origin.y() + float(row) * (cell.y + spacing.y), cell.x, cell.y);
        ++index;
    }
    return true;
}

} // namespace skyvale
