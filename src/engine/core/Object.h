#pragma once

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

#include <QString>

#include <vector>

namespace skyvale {

/// A node of the scene tree: a named rectangle with components and children. Children are drawn over their parent,
/// later ones over earlier ones. An inactive object hides and pauses everything below it.
class Object final : public Tracked {
public:
    explicit Object(QString objectName) : name(std::move(objectName)) {}

    QString name;
    QString tag;
    RectTransform rect;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Hides the object now and removes it, with all below it, at the end of the frame.
    void Destroy();

    Object* Parent() const { return parent_; }
    /// The names from the scene down to this object, joined by "/".
    QString Path() const;
    bool IsWithin(const Object& ancestor) const;

    /// The children in drawing order, less those that were destroyed in this frame.
    std::vector<Object*> Children() const;
    int ChildCount() const { return int(Children().size()); }
    /// These two throw when there is no such child.
    Object& Child(int index) const;
    Object& Child(const QString& childName) const;
    Object* FindChild(const QString& childName) const;

    Object& AddChild(const QString& childName);
    /// Makes this the last child of `parent`, which may be its present one. Its rectangle keeps its values.
    void SetParent(Object& parent);

    /// Copies the object, its components and its children to the end of `parent`. References that pointed into the
    /// original point into the copy. Keep templates hidden, and show the copy once it is filled in.
    Object& Clone(Object& parent) const;

    /// `configure` runs before the component's `Awake`.
    template <class T, class Configure>
    T& Add(Configure configure)
    {
        auto made = std::make_unique<T>();
        T& component = *made;
        if constexpr (std::is_copy_constructible_v<T>)
            made->Component::copy_ = [](const Component& original) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        Attach(std::move(made));
        configure(component);
        component.Component::Sync();
        return component;
    }

    template <class T>
    T& Add()
    {
        return Add<T>([](T&) {});
    }

    /// The object's first component of that kind, or null.
    template <class T>
    T* Find() const
    {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()); found && !component->doomed_)
                return found;
        return nullptr;
    }

    /// Like `Find`, but throws when there is none.
    template <class T>
    T& Get() const
    {
        return *Ref<T>(Find<T>());
    }

    /// The nearest one on this object or an ancestor.
    template <class T>
    T* FindAbove() const
    {
        T* found = Find<T>();
        return found || !parent_ ? found : parent_->FindAbove<T>();
    }

    /// All on this object and below it, in tree order, hidden ones included.
    template <class T>
    std::vector<T*> FindAllBelow()
    {
        std::vector<T*> all;
        Visit([&all](Object& object) {
            if (T* found = object.Find<T>())
                all.push_back(found);
        });
        return all;
    }

    template <class T>
    T* FindBelow()
    {
        const std::vector<T*> all = FindAllBelow<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Calls `visit` for this object and all below it, parents first, hidden ones included.
    void Visit(const std::function<void(Object&)>& visit);

    /// For the passes that walk the tree every frame and change nothing in it.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Component;
    friend class World;

    void Attach(std::unique_ptr<Component> component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> CopyTree(class Cloning& cloning) const;
    void Sync();
    void TearDown();
    void Remove(Component& component);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Object>> children_;
    bool active_ = true;
    bool doomed_ = false;
};

} // namespace skyvale
