/*
 * Names the causes of a disconnect and maps the server's close codes to them, passing the reason
 * text through unchanged.
 */
#include "net/Transport.h"

#include "net/protocol/Common.h"

namespace skyvale::net {

// A value outside the enumeration gives an empty string.
QString ToString(DisconnectCause cause)
{
    switch (cause) {
    case DisconnectCause::ByRequest: return "ByRequest";
    case DisconnectCause::Unreachable: return "Unreachable";
    case DisconnectCause::ConnectionLost: return "ConnectionLost";
    case DisconnectCause::Timeout: return "Timeout";
    case DisconnectCause::ServerShutdown: return "ServerShutdown";
    case DisconnectCause::Refused: return "Refused";
    case DisconnectCause::ClosedByMaster: return "ClosedByMaster";
    case DisconnectCause::BadMessage: return "BadMessage";
    }
    return {};
}

// Several codes can share a cause: `Flooding` and `TooSlow` both become `Refused`. A code without
// a case counts as a lost connection. `ByRequest`, `Unreachable` and `BadMessage` never result
// from here.
LinkEnd LinkEnd::FromServer(int closeCode, const QString& reason)
{
    using enum protocol::CloseCode;
    switch (static_cast<protocol::CloseCode>(closeCode)) {
    case Shutdown: return {DisconnectCause::ServerShutdown, reason};
    case Silent: return {DisconnectCause::Timeout, reason};
    case Removed: return {DisconnectCause::ClosedByMaster, reason};
    case Malformed:
    case Flooding:
    case TooSlow:
    case Refused: return {DisconnectCause::Refused, reason};
    }
    return {DisconnectCause::ConnectionLost, reason};
}

} // namespace skyvale::net
