#pragma once

#include "engine/core/Ref.h"

#include <unordered_map>
#include <vector>

namespace skyvale {

/// The bookkeeping of one `Object::Clone`. While it lives, every reference that is copied on this thread is noted,
/// so components get their references re-pointed without listing them.
class Cloning {
public:
    Cloning();
    Cloning(const Cloning&) = delete;
    ~Cloning();

    void Pair(const Tracked& original, const Tracked& copy) { copies_[&original] = &copy; }
    /// Points the noted references at the copies of their targets, where there are any.
    void Repoint();

private:
    friend class AnyRef;

    std::unordered_map<const Tracked*, const Tracked*> copies_;
    std::vector<AnyRef*> references_;
};

} // namespace skyvale
