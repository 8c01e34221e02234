#include "drive/Pilot.h"

#include "engine/Engine.h"
#include "engine/media/Clusters.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

#include <QKeySequence>

#include <cmath>

namespace skyvale {
namespace {

struct Sighting {
    Object* object;
    QRect rect;
    /// Null for a control.
    Label* label;
    /// In window pixels.
    float fontSize;
};

/// Window pixels per unit, upwards: a card that is being turned over narrows its text, but does not make it smaller.
float HeightScale(const QTransform& transform)
{
    return float(std::hypot(transform.m21(), transform.m22()));
}

[[noreturn]] void Fail(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

void Survey(Object& object, const DrawState& state, std::vector<Sighting>& seen)
{
    if (state.opacity <= 0)
        return;
    const QRectF rect = state.transform.mapRect(state.Rect());
    ForEachUi(object, [&](UiComponent& ui) {
        if (const auto* image = dynamic_cast<Image*>(&ui); image && image->hidesBeneath && state.opacity == 1)
            seen.clear();
        auto* label = dynamic_cast<Label*>(&ui);
        if (label && (label->DrawsAnything() || label->transparent) && rect.intersects(state.clip))
            seen.push_back({&object, rect.toRect(), label,
                            float(label->BlockIn(state.size)->Style().size) * HeightScale(state.transform)});
    });
    if (object.Find<Selectable>() && rect.intersects(state.clip))
        seen.push_back({&object, rect.toRect(), nullptr, 0});

    PlaceChildren(object);
    for (const auto& child : object.OwnedChildren())
        if (child->IsActive())
            Survey(*child, state.Enter(*child), seen);
}

/// Why a tap on the object would do nothing; empty when it would work.
QString Obstacle(Object& object)
{
    if (!object.IsActiveInHierarchy())
        return "hidden";
    Selectable* control = object.FindAbove<Selectable>();
    if (control && !control->IsUsable())
        return "disabled";
    return ScrollView::CanReach(control ? control->Owner() : object) ? "" : "covered";
}

std::vector<QString> LinesOf(Label& label)
{
    const QStringList lines = label.Block()->DrawnLines();
    return {lines.begin(), lines.end()};
}

} // namespace

bool PathEndsWith(const QString& path, const QString& name)
{
    return path == name || path.endsWith('/' + name);
}

std::vector<ScreenItem> Pilot::Look() const
{
    std::vector<Sighting> seen;
    Survey(engine_.world.Stage(), DrawState::Of(engine_.world.Stage()), seen);

    std::vector<ScreenItem> items;
    for (auto sighting = seen.begin(); sighting != seen.end(); ++sighting) {
        const auto [object, rect, label, fontSize] = *sighting;
        const auto caption = std::find_if(sighting, seen.end(), [within = object](const Sighting& each) {
            return each.label && each.label->DrawsAnything() && each.object->IsWithin(*within);
        });
        // A text that a twin stands in for is listed with what the twin draws, so it has one name in every language.
        if (label && caption == seen.end())
            continue;
        items.push_back({.path = object->Path(),
                         .name = object->name,
                         .text = caption == seen.end() ? QString() : caption->label->PlainText(),
                         .lines = caption == seen.end() ? std::vector<QString>() : LinesOf(*caption->label),
                         .rect = {rect.x(), rect.y(), rect.width(), rect.height()},
                         .size = caption == seen.end() ? 0 : caption->fontSize,
                         .pressable = !label && Obstacle(*object).isEmpty(),
                         // A field scrolls what does not fit.
                         .overflow = label && !label->transparent && label->Overflows() &&
                                     (label->wrap || !object->FindAbove<EditBox>())});
    }
    return items;
}

void Pilot::Tap(const QString& name)
{
    std::vector<Object*> matches;
    engine_.world.Stage().Visit([&](Object& object) {
        if (name.endsWith(object.name) && PathEndsWith(object.Path(), name))
            matches.push_back(&object);
    });
    if (matches.empty())
        Fail("nothing is named " + name);

    QString reason = "hidden";
    for (Object* object : matches) {
        const QString obstacle = Obstacle(*object);
        if (obstacle.isEmpty()) {
            ScrollView::Reveal(*object);
            return Tap(WindowRectOf(*object).center());
        }
        reason = obstacle == "hidden" ? reason : obstacle;
    }
    Fail(name + " is " + reason);
}

void Pilot::Tap(QPointF windowPoint)
{
    engine_.input.Press(windowPoint);
    engine_.input.Release(windowPoint);
    runFrame_();
}

/// One key a grapheme cluster, as a phone's keyboard commits a family or a flag whole rather than one code point at a
/// time.
void Pilot::Type(const QString& text)
{
    for (const QString& cluster : Clusters::Split(text))
        engine_.input.Key({.key = int(QChar::toUpper(cluster.toUcs4().front())), .text = cluster});
    runFrame_();
}

void Pilot::Key(const QString& name)
{
    const QKeySequence keys(name);
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        Fail("there is no key " + name);
    engine_.input.Key({keys[0].key(), keys[0].keyboardModifiers(), keys[0].key() == Qt::Key_Space ? " " : ""});
    runFrame_();
    // A field takes the focus a frame after the key that sent it there, and whatever is typed next is meant for it.
    runFrame_();
}

} // namespace skyvale
