#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "scenes/Theme.h"

namespace skyvale {

/// A builder's hold on an object and on the component that gives it its role. Settings chain, `->` reaches the
/// component, and it converts to a reference to either:
///
///     hosting.roomMaxPlayersInputfield = Field(form, "PlayerLimitField", "Players (1-4)").DigitsOnly();
///     hosting.waitingScreen = View(lobby, "Waiting").Hidden();
template <class T>
class Widget {
public:
    Widget(Object& object) requires std::same_as<T, Object> : object_(&object), role_(&object) {}
    Widget(T& component) requires(!std::same_as<T, Object>) : object_(&component.Owner()), role_(&component) {}
    template <class Other>
    Widget(Widget<Other> other) requires std::same_as<T, Object> : Widget(other.Owner())
    {}

    Object& Owner() const { return *object_; }
    T* operator->() const { return role_; }
    T& operator*() const { return *role_; }

    template <class Target>
    requires std::same_as<Target, Object> || std::derived_from<T, Target>
    operator Ref<Target>() const
    {
        if constexpr (std::same_as<Target, Object>)
            return object_;
        else
            return role_;
    }

    /// A new child, which fills this object until it is told otherwise.
    Widget<Object> Child(const QString& name) const { return object_->AddChild(name); }

    template <class Role>
    Widget<Role> Add() const
    {
        return object_->Add<Role>();
    }

    /// Adds a behaviour that needs no settings and goes on with the chain.
    template <class Behaviour>
    Widget With() const
    {
        object_->Add<Behaviour>();
        return *this;
    }

    Widget Named(const QString& name) const { return Set(object_->name, name); }
    Widget Tagged(const QString& tag) const { return Set(object_->tag, tag); }
    Widget Hidden() const
    {
        object_->Hide();
        return *this;
    }

    // Size and place

    Widget Width(float width) const { return Extent(&Vec2::x).Set(Rect().size.x, width); }
    Widget Height(float height) const { return Extent(&Vec2::y).Set(Rect().size.y, height); }
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget MaxWidth(float width) const { return Set(Rect().maxSize.x, width); }
    Widget MaxHeight(float height) const { return Set(Rect().maxSize.y, height); }
    Widget FitWidth() const { return Set(Rect().fitWidth, true); }
    Widget FitHeight() const { return Set(Rect().fitHeight, true); }
    /// In a row or column: takes this share of the room that is left.
    Widget Grow(float share = 1) const { return Set(Rect().grow, share); }

    /// Fills the parent but for these margins. Like `At` and `Along`, it takes the object out of a container's care.
    Widget Fill(Insets margin = {}) const
    {
        Anchor({0, 0}, {1, 1}).Rect().SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
        return *this;
    }

    /// Pins it to a corner, the middle of an edge or the centre of the parent. The offsets lead inwards from an edge,
    /// and right and up from the centre.
    Widget At(Alignment place, float x = 0, float y = 0) const
    {
        const Vec2 point{ShareFromLeft(place), 1 - ShareFromTop(place)};
        Rect().position = {point.x == 1 ? -x : x, point.y == 1 ? -y : y};
        return Anchor(point, point).Set(Rect().pivot, point);
    }

    /// Stretches it across the parent at the top, middle or bottom, `y` in from there and `margin` from the sides.
    Widget Along(Alignment place, float y = 0, float margin = 0) const
    {
        const float level = At(place, 0, y).Rect().anchorMin.y;
        return Anchor({0, level}, {1, level}).Set(Rect().size.x, -2 * margin).Set(Rect().pivot.x, 0.5f);
    }

    /// Covers that part of the parent, from (0, 0) at the bottom left to (1, 1) at the top right.
    Widget Anchor(Vec2 min, Vec2 max) const
    {
        return Set(Rect().anchorMin, min).Set(Rect().anchorMax, max).Set(Rect().floating, true);
    }

    // Containers

    Widget Column(float spacing = Theme::Gap) const { return Set(Line().spacing, spacing); }
    Widget Row(float spacing = Theme::Gap) const
    {
        return Column(spacing).Sideways(true).Gather(Alignment::MiddleCenter);
    }
    /// Turns a column into a row or back, and leaves its spacing as it is.
    Widget Sideways(bool isRow) const
    {
        return Set(Line().direction, isRow ? LinearLayout::Direction::Row : LinearLayout::Direction::Column);
    }
    Widget Padding(Insets padding) const { return Set(Box().padding, padding); }
    Widget Padding(float x, float y) const { return Padding({x, x, y, y}); }
    Widget Gather(Alignment place) const { return Set(Box().childAlignment, place); }

    /// Draws `sprite` behind the children.
    Widget Background(const Sprite& sprite) const { return Set(Own<Image>().sprite, sprite); }

    // Texts and pictures

    Widget Color(QColor color) const { return Set(role_->color, color); }
    Widget Align(Alignment alignment) const
    {
        // What starts at the left edge starts at the right one in Arabic.
        return Set(role_->alignment, alignment)
            .Tagged(alignment == Alignment::MiddleLeft ? "flipAlingnmentToArabic" : "");
    }
    Widget Left() const { return Align(Alignment::MiddleLeft); }
    Widget FontSize(int size) const { return Set(role_->fontSize, size); }
    Widget Bold() const { return Set(role_->bold, true); }
    Widget Markup() const { return Set(role_->markup, true); }
    /// Shrinks the text, down to `smallest`, where its font size would not fit.
    Widget BestFit(int smallest = 18) const
    {
        return Set(role_->bestFit, true).Set(role_->bestFitMin, smallest).Set(role_->bestFitMax, role_->fontSize);
    }

    // Controls

    /// Takes what `Event::Subscribe` takes: `OnClick(quiz, &QuizManager::PressAnswerBtn, 2)`.
    template <class Listener, class Handler, class... Bound>
    Widget OnClick(Listener& listener, Handler handler, Bound... bound) const
    {
        role_->onClick.Subscribe(listener, handler, bound...);
        return *this;
    }
    template <class Listener, class Handler>
    Widget OnChange(Listener& listener, Handler handler) const
    {
        role_->onValueChanged.Subscribe(listener, handler);
        return *this;
    }
    Widget Hides(Widget<Object> target) const { return OnClick(*target, &Object::Hide); }
    Widget Disabled() const { return Set(role_->interactable, false); }
    Widget DigitsOnly() const { return Set(role_->digitsOnly, true); }
    Widget Limit(int characters) const { return Set(role_->characterLimit, characters); }

private:
    RectTransform& Rect() const { return object_->rect; }
    LinearLayout& Line() const { return Own<LinearLayout>(); }
    Container& Box() const { return object_->Find<Container>() ? object_->Get<Container>() : Line(); }

    template <class Role>
    Role& Own() const
    {
        Role* found = object_->Find<Role>();
        return found ? *found : object_->Add<Role>();
    }

    template <class Value>
    Widget Set(Value& field, const std::type_identity_t<Value>& value) const
    {
        field = value;
        return *this;
    }

    /// An object that is given a size along an axis stops stretching along it.
    Widget Extent(float Vec2::*axis) const
    {
        const float middle = (Rect().anchorMin.*axis + Rect().anchorMax.*axis) / 2;
        return Set(Rect().anchorMin.*axis, middle).Set(Rect().anchorMax.*axis, middle);
    }

    Object* object_;
    T* role_;
};

using Node = Widget<Object>;

} // namespace skyvale
