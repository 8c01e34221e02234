#pragma once

#include "engine/core/Component.h"

#include <QString>

#include <any>
#include <cstdint>

namespace skyvale {

enum class MSG_ID : std::int32_t {
    /// Carries the `User` who is about to enter a room.
    CC_ADD_NEW_USER = 0,
    CC_START_QUIZ = 1,
    CC_START_BONUS_GAME = 2,
};

/// The envelope in which the lobby hands events to the quiz session, through `MessageBroker`.
struct RXMsg {
    RXMsg(Ref<Component> from, MSG_ID id, QString word, std::any payload)
        : sender(std::move(from)), msgID(id), data(std::move(payload)), command(std::move(word))
    {}
    RXMsg(Ref<Component> from, MSG_ID id, std::any payload) : RXMsg(std::move(from), id, {}, std::move(payload)) {}
    RXMsg(MSG_ID id, QString word) : RXMsg({}, id, std::move(word), {}) {}
    RXMsg(MSG_ID id, std::any payload) : RXMsg({}, id, {}, std::move(payload)) {}
    explicit RXMsg(MSG_ID id) : msgID(id) {}

    /// Takes the arguments of any constructor.
    template <class... Arguments>
    static RXMsg Create(Arguments&&... arguments)
    {
        return RXMsg(std::forward<Arguments>(arguments)...);
    }

    Ref<Component> sender;
    MSG_ID msgID;
    std::any data;
    QString command;
};

} // namespace skyvale
