/*
 * Keeps a pointer to the one Services object for the static accessors, which throw
 * std::logic_error before it is constructed and after it is destroyed.
 */
#include "game/Services.h"

#include <stdexcept>

namespace skyvale {
namespace {

Services* current = nullptr;

Services& Current()
{
    if (!current)
        throw std::logic_error("There are no services: create a Game before its managers");
    return *current;
}

} // namespace

// The dialer and room client are held by reference, so both must outlive this object.
Services::Services(Settings settings, net::Dialer& dialer, net::RoomClient& rooms)
    : settings_(std::move(settings)), dialer_(dialer), rooms_(rooms)
{
    current = this;
}

Services::~Services()
{
    current = nullptr;
}

const Settings& Services::Config()
{
    return Current().settings_;
}

net::Dialer& Services::Dialer()
{
    return Current().dialer_;
}

net::RoomClient& Services::Rooms()
{
    return Current().rooms_;
}

} // namespace skyvale
