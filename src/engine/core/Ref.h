#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace skyvale {

/// Something that a `Ref` can point at. A copy is a thing of its own: references keep to the original.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Forget(); }

protected:
    /// Empties every reference to this.
    void Forget() { *cell_ = nullptr; }

private:
    friend class AnyRef;
    std::shared_ptr<Tracked*> cell_ = std::make_shared<Tracked*>(this);
};

/// Thrown when an empty reference is used.
class EmptyReference : public std::logic_error {
public:
    explicit EmptyReference(const std::type_info& type);
};

/// What all references share, whatever they point at.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Tracked* target) : cell_(target ? target->cell_ : nullptr) {}
    /// Copies made while an object is cloned are noted, so that they can be pointed at the clone's own parts.
    AnyRef(const AnyRef& other);
    AnyRef(AnyRef&&) noexcept = default;
    AnyRef& operator=(const AnyRef&) = default;
    AnyRef& operator=(AnyRef&&) noexcept = default;

    Tracked* Target() const { return cell_ ? *cell_ : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

private:
    std::shared_ptr<Tracked*> cell_;
};

/// A reference to an object or a component that reads as empty once its target is gone. Test it like a pointer;
/// using an empty one throws, which ends the current step of the frame and nothing else. `T` may be incomplete
/// where the reference is only declared.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(T* target) : AnyRef(target) {}
    Ref(T& target) : AnyRef(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : AnyRef(other.Target())
    {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            throw EmptyReference(typeid(T));
        return *Get();
    }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    bool operator==(const T* other) const { return Get() == other; }
};

} // namespace skyvale
