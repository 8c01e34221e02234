#pragma once

#include "server/services/Service.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace skyvale::server {

/// The messages that wait for one peer, in the order they were added.
class Outbox {
public:
    static constexpr std::size_t MaxBytes = 2 * 1024 * 1024;
    /// A second of one speaker's voice.
    static constexpr std::size_t MaxPerishable = 50;

    /// False when the backlog is over the limit already. One large message alone is no sign of a slow peer.
    bool Add(Message message);
    /// Makes room by forgetting the oldest perishable message.
    void AddPerishable(Message message);
    /// Takes the place of the snapshot that still waits, if one does, and the sequels of that one go with it. It goes
    /// after everything else that waits. It is not counted against the limit: only one waits at a time, and its size
    /// is the lobby's doing, not the peer's.
    void AddSnapshot(Message message);
    /// As `Add`, but belongs to the snapshot that waits, if one does.
    bool AddSequel(Message message);
    /// Null when nothing waits.
    Message Take();
    void Clear();

private:
    struct Entry {
        std::uint64_t number;
        Message message;
        /// The number of the snapshot that it is a sequel of, while that one waits.
        std::uint64_t sequelOf = 0;
    };

    std::deque<Entry> lasting_;
    std::deque<Entry> perishable_;
    std::optional<Entry> snapshot_;
    std::uint64_t added_ = 0;
    std::size_t lastingBytes_ = 0;
};

} // namespace skyvale::server
