/*
 * Holds the layout recipes shared by the lobby's screens, and KeepFresh, which hangs a small
 * component on a node to run a callback for as long as that node is shown.
 */
#include "scenes/lobby/LobbyParts.h"

namespace skyvale {
namespace {

constexpr float WideSpreadWidth = 1160;
constexpr float WideSpreadGap = 48;

// Refreshing on enable as well as on update means the first frame shown is already right. The
// callback is called unchecked, and an empty std::function would throw.
class Refresher : public Component {
public:
    std::function<void()> refresh;

private:
    void OnEnable() override { refresh(); }
    void Update() override { refresh(); }
};

} // namespace

void KeepFresh(Node owner, std::function<void()> refresh)
{
    // Set in the initialiser passed to Add, so that the callback is in place before OnEnable needs
    // it.
    owner->Add<Refresher>([&](Refresher& refresher) { refresher.refresh = std::move(refresh); });
}

SpreadParts Spread(Node view)
{
    const Node spread = view.Child("Spread").Fill({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});
    const SpreadParts parts{spread.Column().Gather(Alignment::MiddleCenter).Child("First"), spread.Child("Second")};
    for (const Node& half : {parts.first, parts.second})
        half.Column().Gather(Alignment::MiddleCenter);

    // In a wide window both halves grow by 1 and share the width equally; upright they grow by 0
    // and keep their natural height, gathered in the middle.
    ByOrientation(spread, [spread, parts](Node, bool isWide) {
        LinearLayout& line = spread->Get<LinearLayout>();
        line.direction = isWide ? LinearLayout::Direction::Row : LinearLayout::Direction::Column;
        line.spacing = isWide ? WideSpreadGap : Theme::Gap;
        spread.MaxWidth(isWide ? WideSpreadWidth : Theme::PageWidth);
        parts.first.Grow(isWide ? 1 : 0);
        parts.second.Grow(isWide ? 1 : 0);
    });
    return parts;
}

Node Badge(Node parent, const QString& icon, QColor color, float size)
{
    const Node badge = parent.Child("Badge").Size(size).Background(Theme::Flat(color, Theme::Round));
    // The icon scales with the badge: a badge of 140 gets an icon of 78.4.
    Icon(badge, icon, size * 0.56f).Color(Theme::White).At(Alignment::MiddleCenter);
    return badge;
}

Node BusyLine(Node parent, const QString& name, const Wording& wording)
{
    const Node line = parent.Child(name).Row(Theme::Gap / 2).Height(Theme::Touch);
    Spinner(line).Size(44);
    Body(line, wording);
    return line;
}

} // namespace skyvale
