#include "server/services/Outbox.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace skyvale::server {
namespace {

/// With its bookkeeping, so that a backlog of tiny messages is bounded too.
std::size_t Footprint(const Message& message)
{
    return message->size() + 64;
}

constexpr std::uint64_t Nothing = std::numeric_limits<std::uint64_t>::max();

} // namespace

bool Outbox::Add(Message message)
{
    if (lastingBytes_ > MaxBytes)
        return false;
    lastingBytes_ += Footprint(message);
    lasting_.push_back({++added_, std::move(message)});
    return true;
}

void Outbox::AddPerishable(Message message)
{
    if (perishable_.size() == MaxPerishable)
        perishable_.pop_front();
    perishable_.push_back({++added_, std::move(message)});
}

bool Outbox::AddSequel(Message message)
{
    if (!Add(std::move(message)))
        return false;
    lasting_.back().sequelOf = snapshot_ ? snapshot_->number : 0;
    return true;
}

void Outbox::AddSnapshot(Message message)
{
    if (snapshot_) {
        // A list that never went out takes what was said about it along: a peer that hears of changes to a list it
        // does not have, or leaving a lobby it never heard it joined, would be misled.
        const std::uint64_t replaced = snapshot_->number;
        std::erase_if(lasting_, [&](const Entry& entry) {
            if (entry.sequelOf != replaced)
                return false;
            lastingBytes_ -= Footprint(entry.message);
            return true;
        });
    }
    snapshot_ = Entry{++added_, std::move(message)};
}

Message Outbox::Take()
{
    const std::uint64_t lasting = lasting_.empty() ? Nothing : lasting_.front().number;
    const std::uint64_t perishable = perishable_.empty() ? Nothing : perishable_.front().number;
    if (snapshot_ && snapshot_->number < std::min(lasting, perishable)) {
        Message message = std::move(snapshot_->message);
        snapshot_.reset();
        return message;
    }
    const bool lastingFirst = lasting < perishable;
    std::deque<Entry>& queue = lastingFirst ? lasting_ : perishable_;
    if (queue.empty())
        return nullptr;
    Message message = std::move(queue.front().message);
    queue.pop_front();
    if (lastingFirst)
        lastingBytes_ -= Footprint(message);
    return message;
}

void Outbox::Clear()
{
    lasting_.clear();
    perishable_.clear();
    snapshot_.reset();
    lastingBytes_ = 0;
}

} // namespace skyvale::server
