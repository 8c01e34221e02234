#pragma once

#include "net/voice/VoiceClient.h"

#include <QStringList>

#include <functional>

namespace skyvale {

/// Another player's voice client, which a test steps by hand. It needs a world, for the time of its lines. Its speaker
/// starts muted, because everything in one process sounds through the same mixer.
class ScriptedTalker : public Tracked {
public:
    /// The issuer and the domain that the game uses.
    static inline const QString Realm = "skyvale";

    ScriptedTalker(net::Dialer& dialer, const QString& name, QString key, const QUrl& server = {});

    net::ChannelSession& Join(const QString& channelName, bool audio = true, bool text = true);
    void Say(const QString& text);
    /// Hands its client the next 20 ms of a tone, as a microphone would.
    void Sing(float hertz);

    net::VoiceClient client;
    Ref<net::LoginSession> login;
    /// The last one joined.
    Ref<net::ChannelSession> channel;
    /// Such as "+Ann", "-Ann", "Ann: hi", "Ann speaks", "Ann is quiet", "archive Ann: hi" and "failed: why".
    QStringList events;

private:
    net::Completion NoteFailure();

    QString key_;
    std::size_t framesSung_ = 0;
};

/// The level of a pitch in what the mixer plays while `step` is called once for every 20 ms of half a second.
float LevelHeard(float hertz, const std::function<void()>& step);

} // namespace skyvale
