/*
 * The first two recipes attach a component and hand it a callable: Refresher runs it on enabling
 * and on each update, OrientationSwitch through a watch on the screen's orientation. PopsIn gives
 * an Animator one state whose pose function scales the object.
 */
#include "engine/core/Animator.h"
#include "engine/ui/Screen.h"
#include "scenes/Widgets.h"

#include <QEasingCurve>

// The recipes of Widgets.h that make an object follow the game or the window.

namespace skyvale {
namespace {

class Refresher : public Component {
public:
    std::function<void()> refresh;

private:
    void OnEnable() override { refresh(); }
    void Update() override { refresh(); }
};

class OrientationSwitch : public Component {
public:
    std::function<void(Node, bool)> arrange;

private:
    void Awake() override
    {
        Watch(Screen::IsLandscape, [this](bool landscape) { arrange(Owner(), landscape); });
    }
};

} // namespace

void KeepFresh(Node owner, std::function<void()> refresh)
{
    // OnEnable calls `refresh` without a check, and an empty std::function throws, so the callable
    // goes in while the component is being added.
    owner->Add<Refresher>([&](Refresher& refresher) { refresher.refresh = std::move(refresh); });
}

void ByOrientation(Node node, std::function<void(Node, bool)> arrange)
{
    node.Add<OrientationSwitch>()->arrange = std::move(arrange);
}

Node PopsIn(Node node)
{
    const auto spring = [](Object& object, float moment) {
        const auto progress = float(QEasingCurve(QEasingCurve::OutBack).valueForProgress(moment));
        // OutBack overshoots its end, so the scale starts at 0.7, briefly passes 1 and settles at
        // 0.7 + 0.3 = 1.
        object.rect.scale = Vec2::All(0.7f + 0.3f * progress);
    };
    node.Add<Animator>()->states = {{.name = "Pop", .seconds = 0.3f, .pose = spring}};
    return node;
}

} // namespace skyvale
