#include "server/services/Outbox.h"

#include <utility>

namespace skyvale::server {
namespace {

/// With its bookkeeping, so that a backlog of tiny messages is bounded too.
std::size_t Footprint(const Message& message)
{
    return message->size() + 64;
}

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

Message Outbox::Take()
{
    const bool lastingFirst =
        perishable_.empty() || (!lasting_.empty() && lasting_.front().number < perishable_.front().number);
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
    lastingBytes_ = 0;
}

} // namespace skyvale::server
