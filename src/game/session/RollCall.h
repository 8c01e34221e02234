#pragma once

#include "net/RoomTypes.h"

#include <set>

namespace skyvale {

/// Which members of the room have reported something. A bare count would let one who reported twice, or reported and
/// left, stand in for one who is still busy.
class RollCall {
public:
    /// False when the member had reported already.
    bool Add(const net::Player& member) { return reported_.insert(member.userId).second; }
    bool Has(const net::Player& member) const { return reported_.contains(member.userId); }
    void Clear() { reported_.clear(); }

    /// Whether everyone who is in the room now has reported.
    bool IsComplete() const;

private:
    std::set<QString> reported_;
};

} // namespace skyvale
