#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace skyvale {

/// Calls its handlers in the order they subscribed. Every subscription has an owner and ends with it. Handlers may
/// subscribe, unsubscribe and raise again while it is being raised; what a handler throws reaches the raiser.
template <class... Args>
class Event {
public:
    /// `handler` is a method of `owner` or any other callable. It is called with `bound` when that is given,
    /// otherwise with the event's arguments, or with none when it takes none. Only a method follows its owner into
    /// a clone.
    template <class Owner, class Handler, class... Bound>
    void Subscribe(Owner& owner, Handler handler, Bound... bound)
    {
        std::erase_if(subscriptions_, [](const Subscription& each) { return !each.owner; });
        const auto call = [handler, bound...]([[maybe_unused]] Tracked& self, [[maybe_unused]] Args... args) {
            const auto invoke = [&](auto&... receiver) {
                if constexpr (sizeof...(Bound) > 0 || std::is_invocable_v<Handler, decltype(receiver)...>)
                    std::invoke(handler, receiver..., bound...);
                else
                    std::invoke(handler, receiver..., args...);
            };
            if constexpr (std::is_member_function_pointer_v<Handler>)
                invoke(static_cast<Owner&>(self));
            else
                invoke();
        };
        subscriptions_.push_back({AnyRef(&owner), call, ++lastId_});
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner)
    {
        std::erase_if(subscriptions_, [&](const Subscription& each) { return each.owner.Target() == &owner; });
    }

    void Clear() { subscriptions_.clear(); }

    void Raise(Args... args) const
    {
        const std::vector<Subscription> snapshot = subscriptions_;
        for (const Subscription& each : snapshot)
            if (each.owner && std::ranges::count(subscriptions_, each.id, &Subscription::id) > 0)
                each.call(*each.owner.Target(), args...);
    }

private:
    struct Subscription {
        AnyRef owner;
        std::function<void(Tracked&, Args...)> call;
        int id;
    };

    std::vector<Subscription> subscriptions_;
    int lastId_ = 0;
};

/// Carries messages between components that do not know each other. The message's type is its address.
namespace MessageBroker {

template <class Message>
Event<const Message&>& Receive()
{
    static Event<const Message&> stream;
    return stream;
}

/// Every subscriber has seen the message when this returns.
template <class Message>
void Publish(const Message& message)
{
    Receive<Message>().Raise(message);
}

} // namespace MessageBroker
} // namespace skyvale
