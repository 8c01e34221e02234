/*
 * Scrolls `content` by an offset that counts down from its top, from 0 to `range_`. Arrange
 * derives the range and places the content, while dragging, gliding and revealing only change the
 * offset, which shows at the next layout. Update runs the glide after a flick.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Clock.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"

namespace skyvale {
namespace {

/// The share of a flick's speed that is left after a second.
constexpr float Friction = 0.02f;
constexpr float SlowestGlide = 8;
constexpr float BarWidth = 6;
constexpr float RevealMargin = 12;

} // namespace

void ScrollView::Measure()
{
    // SizeOf places the owner but not its children, so Arrange is called here to bring `range_` up
    // to date.
    const Vec2 size = SizeOf(Owner());
    Arrange({size.x, size.y});
}

float ScrollView::VerticalPosition()
{
    Measure();
    // The top is 1 and the bottom 0: an offset of 75 in a range of 300 gives 0.75. Content that
    // fits counts as at the top.
    return range_ > 0 ? 1 - offset_ / range_ : 1;
}

void ScrollView::SetVerticalPosition(float position)
{
    Measure();
    velocity_ = 0;
    offset_ = (1 - std::clamp(position, 0.f, 1.f)) * range_;
}

void ScrollView::ScrollBy(float units)
{
    offset_ = std::clamp(offset_ + units, 0.f, range_);
}

void ScrollView::Reveal(Object& object)
{
    for (Object* above = object.Parent(); above; above = above->Parent()) {
        auto* view = above->Find<ScrollView>();
        if (!view)
            continue;
        // Inner views come first, and the object is placed anew for each view, so the scrolling
        // already done counts. This also refreshes `range_` before ScrollBy clamps to it.
        const QRectF wanted = TransformOf(*above).inverted().mapRect(WindowRectOf(object));
        const auto below = float(wanted.bottom() + RevealMargin - above->rect.placed.height());
        // In a view 200 high, an object from 230 to 260 scrolls by 260 + 12 - 200 = 72. For one
        // too tall to fit, the top wins.
        view->ScrollBy(std::min(float(wanted.top()) - RevealMargin, std::max(below, 0.f)));
    }
}

bool ScrollView::CanReach(Object& object)
{
    std::vector<std::pair<ScrollView*, float>> offsets;
    for (Object* above = object.Parent(); above; above = above->Parent())
        if (auto* view = above->Find<ScrollView>())
            offsets.emplace_back(view, view->offset_);

    Reveal(object);
    const bool reachable = Input::IsReachable(object);
    for (const auto& [view, offset] : offsets)
        view->offset_ = offset;
    return reachable;
}

float ScrollView::PreferredHeight(float width)
{
    return content ? PreferredHeightOf(*content, width) : 0;
}

bool ScrollView::Arrange(QSizeF size)
{
    if (!content)
        return false;
    const float width = std::min(float(size.width()), content->rect.maxSize.x);
    const float height = std::max(PreferredHeightOf(*content, width), float(size.height()));
    // An excess of up to half a unit counts as none, so rounding does not bring up a bar.
    range_ = height - float(size.height()) > 0.5f ? height - float(size.height()) : 0;
    offset_ = std::clamp(offset_, 0.f, range_);
    // PlaceChildren adds `position` to the box set here, so a leftover one would shift the
    // content.
    content->rect.position = {};
    content->rect.placed = QRectF((size.width() - width) / 2, -std::round(offset_), width, height);
    return true;
}

void ScrollView::Decorate(DrawState& state)
{
    state.ClipToRect();
}

void ScrollView::DrawOver(DrawList& list, const DrawState& state)
{
    if (range_ <= 0)
        return;
    const double height = state.size.height();
    // A view 200 high with a range of 200 gets a bar of 100, and an offset of 100 puts it at 50.
    const double length = std::max(height * height / (height + range_), 6.0 * BarWidth);
    const QRectF bar(state.size.width() - BarWidth, (height - length) * offset_ / range_, BarWidth, length);
    list.Add(state, {.rect = bar, .sprite = Panel{.fill = barColor, .radius = BarWidth}});
}

void ScrollView::OnBeginDrag(const PointerEvent&)
{
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    ScrollBy(event.delta.y / float(TransformOf(Owner()).m22()));
}

void ScrollView::OnEndDrag(const PointerEvent&)
{
    dragging_ = false;
}

void ScrollView::Update()
{
    const float delta = Clock::Delta();
    if (dragging_ && delta > 0) {
        // Holding still halves the speed each frame, so a pause before letting go leaves little
        // glide.
        velocity_ = std::lerp(velocity_, (offset_ - offsetLastFrame_) / delta, 0.5f);
    } else if (std::abs(velocity_) > SlowestGlide) {
        ScrollBy(velocity_ * delta);
        // The power makes the slowing independent of the frame rate.
        velocity_ *= std::pow(Friction, delta);
    }
    // This is noted in every frame, so the first frame of a drag measures only its own movement.
    offsetLastFrame_ = offset_;
}

} // namespace skyvale
