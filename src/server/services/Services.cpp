/*
 * Creates each service once and finds it by the path a client asks for. `Flush` passes the call on
 * to them all, in the order of their paths.
 */
#include "server/services/Services.h"

#include "net/protocol/Chat.h"
#include "net/protocol/Rooms.h"
#include "net/protocol/Voice.h"
#include "server/services/ChatService.h"
#include "server/services/RoomService.h"
#include "server/services/VoiceService.h"

namespace skyvale::server {

Services::Services(const ServiceSettings& settings)
{
    // The keys are views, so the path constants must outlive the map.
    byPath_.emplace(net::protocol::rooms::Path, MakeRoomService());
    byPath_.emplace(net::protocol::chat::Path, MakeChatService());
    byPath_.emplace(net::protocol::voice::Path, MakeVoiceService(settings.voiceKey));
}

Service* Services::Find(std::string_view path) const
{
    const auto found = byPath_.find(path);
    return found == byPath_.end() ? nullptr : found->second.get();
}

void Services::Flush()
{
    for (const auto& [path, service] : byPath_)
        service->Flush();
}

} // namespace skyvale::server
