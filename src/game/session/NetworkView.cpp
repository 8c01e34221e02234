/*
 * Sends calls to a view on the room's other devices and checks the incoming ones before they reach
 * a handler.
 */
#include "game/session/NetworkView.h"

#include "engine/core/Log.h"
#include "game/Services.h"
#include "net/RoomClient.h"

namespace skyvale {

void NetworkView::Call(const QString& method, net::Target target, std::vector<net::Value> arguments) const
{
    Services::Rooms().Call(id, method, target, std::move(arguments));
}

void RemoteHandlers::Dispatch(const net::RemoteCall& call) const
{
    // Every view may be handed every call, so one meant for another view is normal and is not
    // logged.
    if (call.viewId != view_.id)
        return;

    const auto refuse = [&call](const char* reason) {
        Log::Warning("Dropped the call ", call.method, " from ", call.sender.nickname, ": ", reason);
    };
    // The sender is checked before the arguments are read. The handler's run tests those itself
    // and returns false without calling the method when their number or kinds do not fit.
    const auto handler = handlers_.find(call.method);
    if (handler == handlers_.end())
        refuse("there is no such call");
    else if (handler->second.from == From::Master && !call.fromMaster)
        refuse("only the master may make it");
    else if (!handler->second.run(call))
        refuse("its arguments are wrong");
}

} // namespace skyvale
