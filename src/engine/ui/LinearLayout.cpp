/*
 * Measures and places children in a row or a column. Widths are settled before heights, because
 * the height of an item may depend on its width. Measuring the height and arranging both go
 * through Widths, so they agree when given the same width. Room along the line that no item takes
 * is divided by `childAlignment`.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace skyvale {
namespace {

float Sum(const std::vector<float>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

/// Hands `spare` to the items that grow. What one cannot take because of its limit goes to the others.
void ShareOut(float spare, const std::vector<Object*>& items, std::vector<float>& lengths, float Vec2::*axis)
{
    // A round either hands out everything or brings at least one item to its limit, so as many
    // rounds as items are enough. With 100 to spare and two items that start at 0 with equal
    // `grow`, one limited to 30, the first round gives 30 and 50, and the second gives the
    // remaining 20 to the other.
    for (std::size_t round = 0; round < items.size() && spare > 0.01f; ++round) {
        const auto share = [&](std::size_t i) {
            return lengths[i] < items[i]->rect.maxSize.*axis ? items[i]->rect.grow : 0;
        };
        float shares = 0;
        for (std::size_t i = 0; i < items.size(); ++i)
            shares += share(i);
        // No item can grow further, and the division below would have a divisor of 0.
        if (shares == 0)
            return;

        const float each = spare / shares;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const float gain = std::min(each * share(i), items[i]->rect.maxSize.*axis - lengths[i]);
            lengths[i] += gain;
            spare -= gain;
        }
    }
}

float WidthInColumn(Object& item, float room)
{
    const bool ownWidth = item.rect.size.x > 0 || item.rect.fitWidth;
    // An item without a width of its own asks for its limit, and so stretches to the room.
    return std::min(room, ownWidth ? PreferredWidthOf(item) : item.rect.maxSize.x);
}

} // namespace

float LinearLayout::Gaps(std::size_t count) const
{
    return count > 1 ? spacing * float(count - 1) : 0;
}

std::vector<float> LinearLayout::Widths(const std::vector<Object*>& items, float room) const
{
    std::vector<float> widths;
    widths.reserve(items.size());
    if (direction == Direction::Column) {
        for (Object* item : items)
            widths.push_back(WidthInColumn(*item, room));
        return widths;
    }

    float yielding = 0;
    for (Object* item : items) {
        const bool fixed = item->rect.size.x > 0;
        // A growing item without a size starts at 0 and lives on its share alone. One that has
        // both a size and `grow` starts at its size and still gets a share.
        widths.push_back(fixed || item->rect.grow == 0 ? PreferredWidthOf(*item) : 0);
        yielding += fixed ? 0 : widths.back();
    }
    // This is negative in a row that is too short, and ShareOut then does nothing. With 100 of
    // room, no gaps, a fixed 60 and a content width of 80, `spare` is -40 and `yielding` 80, so
    // the 80 shrinks by half to 40. Fixed sizes that exceed the room on their own still stick out.
    const float spare = room - Gaps(items.size()) - Sum(widths);
    ShareOut(spare, items, widths, &Vec2::x);
    // In a row that is too short, what has no size of its own gives way.
    for (std::size_t i = 0; spare < 0 && yielding > 0 && i < items.size(); ++i)
        if (items[i]->rect.size.x <= 0)
            widths[i] *= std::max(0.f, 1 + spare / yielding);
    return widths;
}

float LinearLayout::PreferredWidth()
{
    const std::vector<Object*> items = Items();
    float width = direction == Direction::Row ? Gaps(items.size()) : 0;
    for (Object* item : items)
        width =
            direction == Direction::Row ? width + PreferredWidthOf(*item) : std::max(width, PreferredWidthOf(*item));
    return width + padding.left + padding.right;
}

float LinearLayout::PreferredHeight(float width)
{
    const std::vector<Object*> items = Items();
    const std::vector<float> widths = Widths(items, width - padding.left - padding.right);
    float height = direction == Direction::Column ? Gaps(items.size()) : 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float own = PreferredHeightOf(*items[i], widths[i]);
        height = direction == Direction::Column ? height + own : std::max(height, own);
    }
    return height + padding.top + padding.bottom;
}

bool LinearLayout::Arrange(QSizeF size)
{
    const std::vector<Object*> items = Items();
    const QRectF room = Inside(size);
    const std::vector<float> widths = Widths(items, float(room.width()));
    const float left = ShareFromLeft(childAlignment);
    const float top = ShareFromTop(childAlignment);

    if (direction == Direction::Row) {
        // With 90 left over and a share of 0.5, the row starts 45 in.
        double x = room.x() + (room.width() - Sum(widths) - Gaps(items.size())) * left;
        for (std::size_t i = 0; i < items.size(); ++i) {
            RectTransform& rect = items[i]->rect;
            const double height = rect.size.y > 0 || rect.fitHeight ? PreferredHeightOf(*items[i], widths[i])
                                                                    : std::min<double>(room.height(), rect.maxSize.y);
            rect.placed = QRectF(x, room.y() + (room.height() - height) * top, widths[i], height);
            x += widths[i] + spacing;
        }
        // True keeps PlaceChildren from placing these items by their anchors.
        return true;
    }

    std::vector<float> heights;
    heights.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RectTransform& rect = items[i]->rect;
        // Unlike widths in a row, these heights never shrink, so a column that is too tall runs
        // past its room.
        heights.push_back(rect.size.y > 0 || rect.grow == 0 ? PreferredHeightOf(*items[i], widths[i]) : 0);
    }
    ShareOut(float(room.height()) - Gaps(items.size()) - Sum(heights), items, heights, &Vec2::y);
    double y = room.y() + (room.height() - Sum(heights) - Gaps(items.size())) * top;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->rect.placed = QRectF(room.x() + (room.width() - widths[i]) * left, y, widths[i], heights[i]);
        y += heights[i] + spacing;
    }
    return true;
}

} // namespace skyvale
