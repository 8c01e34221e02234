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

void Outbox::AddSnapshot(Message message)
{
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
