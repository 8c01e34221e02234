#pragma once

#include "net/RoomTypes.h"

#include <functional>
#include <tuple>
#include <type_traits>

namespace skyvale {

/// The address that one component has on every device of a room.
struct NetworkView {
    int id = 0;

    /// Outside a room this does nothing.
    void Call(const QString& method, net::Target target, std::vector<net::Value> arguments = {}) const;
};

inline constexpr NetworkView ClientView{1};
inline constexpr NetworkView ServerView{2};

/// The remote calls that one view answers, and who may make each. Any member of a room can send anything, so a call
/// reaches its handler only from a rightful sender and with arguments of the handler's own kinds.
class RemoteHandlers {
public:
    enum class From { Anyone, Master };

    explicit RemoteHandlers(NetworkView view) : view_(view) {}

    /// A handler takes `int`s and `const QString&`s, and after them the sender as a `const net::Player&` if it
    /// wants to know.
    template <class Owner, class... Parameters>
    void Add(const QString& method, From from, Owner& owner, void (Owner::*handler)(Parameters...))
    {
        const auto run = [&owner, handler](const net::RemoteCall& call) {
            Arguments arguments{call};
            // Braces, because they evaluate in order.
            const std::tuple values{arguments.Next<std::remove_cvref_t<Parameters>>()...};
            if (!arguments.Fit())
                return false;
            std::apply([&](const auto*... value) { (owner.*handler)(*value...); }, values);
            return true;
        };
        handlers_[method] = {from, run};
    }

    /// Calls to other views are passed over; a refused one is logged.
    void Dispatch(const net::RemoteCall& call) const;

private:
    struct Arguments {
        const net::RemoteCall& call;
        std::size_t taken = 0;
        bool mismatch = false;

        template <class Kind>
        const Kind* Next()
        {
            if constexpr (std::is_same_v<Kind, net::Player>) {
                return &call.sender;
            } else {
                const Kind* value =
                    taken < call.arguments.size() ? std::get_if<Kind>(&call.arguments[taken++]) : nullptr;
                mismatch |= !value;
                return value;
            }
        }

        bool Fit() const { return !mismatch && taken == call.arguments.size(); }
    };

    struct Handler {
        From from = From::Master;
        std::function<bool(const net::RemoteCall&)> run;
    };

    NetworkView view_;
    std::map<QString, Handler> handlers_;
};

} // namespace skyvale
