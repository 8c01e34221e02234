/*
 * Maintains the scene tree, in which a parent owns its children and components and a child holds a
 * plain pointer back up. Changes to activity or parentage end in Sync, which passes down the
 * subtree so that its components can catch up with their new state. Destroy only hides, marks and
 * queues an object; TearDown later takes the subtree apart and frees it. Lookups, visits and
 * copies pass over doomed children, while Sync and TearDown still reach them.
 */
#include "engine/core/Object.h"

#include "engine/core/Cloning.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace skyvale {
namespace {

[[noreturn]] void Misuse(const QString& message)
{
    throw std::logic_error(message.toStdString());
}

/// Callbacks may add to a list or reorder it, but nothing is freed before the end of the frame.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned)
{
    std::vector<T*> all;
    all.reserve(owned.size());
    for (const auto& each : owned)
        all.push_back(each.get());
    return all;
}

} // namespace

bool Object::IsActiveInHierarchy() const
{
    return active_ && (!parent_ || parent_->IsActiveInHierarchy());
}

void Object::SetActive(bool active)
{
    // A doomed object keeps its state, so nothing can show it again before it is freed.
    if (doomed_ || std::exchange(active_, active) == active)
        return;
    Sync();
}

void Object::Destroy()
{
    // Hiding has to come first, because SetActive ignores an object that is already doomed. The
    // exchange below keeps a second call from queuing the object twice.
    Hide();
    if (!std::exchange(doomed_, true))
        World::Current().doomedObjects_.emplace_back(this);
}

QString Object::Path() const
{
    // The topmost object is left out of the path: for Door in Level in the root, the result is
    // "Level/Door".
    return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const
{
    std::vector<Object*> children = Snapshot(children_);
    std::erase_if(children, [](const Object* child) { return child->doomed_; });
    return children;
}

Object& Object::Child(int index) const
{
    const std::vector<Object*> children = Children();
    // The index counts living children only, so destroying one shifts the later ones down at once,
    // before it is freed.
    if (index < 0 || index >= std::ssize(children))
        Misuse(Concat(Path(), " has no child ", index, ": check ChildCount first"));
    return *children[index];
}

Object& Object::Child(const QString& childName) const
{
    Object* child = FindChild(childName);
    if (!child)
        Misuse(Concat(Path(), " has no child \"", childName, "\": build it, or use FindChild"));
    return *child;
}

Object* Object::FindChild(const QString& childName) const
{
    // Where names repeat, the first living child wins. A replacement added in the same frame as
    // its namesake was destroyed is therefore found.
    for (const auto& child : children_)
        if (child->name == childName && !child->doomed_)
            return child.get();
    return nullptr;
}

Object& Object::AddChild(const QString& childName)
{
    return Adopt(std::make_unique<Object>(childName));
}

void Object::SetParent(Object& parent)
{
    // IsWithin also holds for the object itself, so this rejects both itself and its descendants
    // before Detach has changed anything.
    if (parent.IsWithin(*this))
        Misuse(Path() + " cannot go inside itself: move the new parent out first");
    parent.Adopt(Detach()).Sync();
}

Object& Object::Clone(Object& parent) const
{
    std::unique_ptr<Object> copy;
    {
        // This scope ends before the copy joins the tree, so references copied by later code are
        // no longer noted. If copying throws, the half-made copy is freed and the parent stays
        // unchanged.
        Cloning cloning;
        copy = CopyTree(cloning);
        cloning.Repoint();
    }
    Object& clone = parent.Adopt(std::move(copy));
    clone.Sync();
    return clone;
}

void Object::Visit(const std::function<void(Object&)>& visit)
{
    visit(*this);
    // The list is taken after the visit above, so children added to this object by that call are
    // visited too.
    for (Object* child : Children())
        child->Visit(visit);
}

void Object::Attach(std::unique_ptr<Component> component)
{
    component->owner_ = this;
    components_.push_back(std::move(component));
}

Object& Object::Adopt(std::unique_ptr<Object> child)
{
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach()
{
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::unique_ptr<Object> Object::CopyTree(Cloning& cloning) const
{
    auto copy = std::make_unique<Object>(name);
    copy->tag = tag;
    copy->rect = rect;
    // Set directly, since SetActive would sync a tree that is still being built.
    copy->active_ = active_;
    cloning.Pair(*this, *copy);

    for (const auto& component : components_) {
        if (component->doomed_)
            continue;
        if (!component->copy_)
            Misuse(Path() + " has a component that cannot be copied: add that one to the clone instead");
        // Attach must precede Pair, which takes the copy from the back of the list.
        copy->Attach(component->copy_(*component));
        cloning.Pair(*component, *copy->components_.back());
    }
    for (const Object* child : Children())
        copy->Adopt(child->CopyTree(cloning));
    return copy;
}

void Object::Sync()
{
    if (World::Current().building_)
        return;
    for (Component* component : Snapshot(components_))
        component->Sync();
    for (Object* child : Snapshot(children_))
        child->Sync();
}

void Object::TearDown()
{
    Hide();
    doomed_ = true;

    std::vector<Component*> all;
    const std::function<void(Object&)> collect = [&](Object& object) {
        std::ranges::copy(Snapshot(object.components_), std::back_inserter(all));
        for (const auto& child : object.children_)
            collect(*child);
    };
    collect(*this);
    // The whole subtree is torn down before the first release, parents before children.
    for (Component* component : all)
        component->TearDown();
    for (Component* component : all)
        component->Release();
    // The returned pointer is dropped here, which deletes this object and its subtree. No member
    // may be touched afterwards.
    Detach();
}

void Object::Remove(Component& component)
{
    component.TearDown();
    component.Release();
    std::erase_if(components_, [&](const auto& each) { return each.get() == &component; });
}

} // namespace skyvale
