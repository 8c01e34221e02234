/*
 * Runs a voice client through login, channel and speech, and notes what it hears as event lines.
 * Login happens in the constructor, and `Join` must come before `Say`, which uses the channel it
 * sets. `LevelHeard` measures the other side: it steps the clients, pulls sound from the shared
 * mixer and looks for one pitch in it.
 */
#include "support/ScriptedTalker.h"

#include "net/voice/VoiceCodec.h"
#include "support/Tones.h"

#include <utility>

namespace skyvale {
namespace {

constexpr std::chrono::seconds Validity{90};
// One frame lasts 20 ms, and 50 of them make the second after which the tone repeats.
constexpr std::size_t FramesPerSecond = 50;

} // namespace

ScriptedTalker::ScriptedTalker(net::Dialer& dialer, const QString& name, QString key, const QUrl& server)
    : client(dialer), key_(std::move(key))
{
    client.Initialize();
    client.outputDevices.Muted = true;
    login = client.GetLoginSession({Realm, name, Realm, name});
    login->BeginLogin(server, login->GetLoginToken(key_, Validity), NoteFailure());
    client.Pump();
}

net::ChannelSession& ScriptedTalker::Join(const QString& channelName, bool audio, bool text)
{
    channel = login->GetChannelSession({Realm, channelName, Realm});
    // Builds a handler that holds its own copies of the texts around the name, since it outlives
    // this call.
    const auto noteWho = [this](QString before, QString after = {}) {
        return [=, this](const net::Participant& who) { events << before + who.account.displayName + after; };
    };
    const auto noteLine = [this](QString before) {
        return [=, this](const net::ChannelTextMessage& line) {
            events << before + line.sender.displayName + ": " + line.text;
        };
    };
    // The handlers are in place before `BeginConnect`, so that what connecting itself brings is
    // noted too.
    channel->participantAdded.Subscribe(*this, noteWho("+"));
    channel->participantRemoving.Subscribe(*this, noteWho("-"));
    // The ending depends on the participant's state at the time of the event, so the line's maker
    // is called anew for each event.
    channel->speechChanged.Subscribe(
        *this, [=](const net::Participant& who) { noteWho("", who.speechDetected ? " speaks" : " is quiet")(who); });
    channel->messageReceived.Subscribe(*this, noteLine(""));
    channel->archiveMessageReceived.Subscribe(*this, noteLine("archive "));
    channel->BeginConnect(audio, text, true, channel->GetConnectToken(key_, Validity), NoteFailure());
    client.Pump();
    return *channel;
}

void ScriptedTalker::Say(const QString& text)
{
    // Does not pump, so the test decides when the client goes on.
    channel->BeginSendText(text, NoteFailure());
}

void ScriptedTalker::Sing(float hertz)
{
    // A whole number of cycles fits into a second, so the tone goes round without a seam.
    const std::vector<int16_t> second = Tones::Samples(hertz, 1);
    // The counter picks the frame within the second: calls 0 to 49 take frames 0 to 49, and call
    // 50 starts over at frame 0. Keeping it across calls makes the tone continue where it stopped.
    client.Capture(std::span(second).subspan(framesSung_++ % FramesPerSecond * net::FrameSamples, net::FrameSamples));
}

net::Completion ScriptedTalker::NoteFailure()
{
    return [this](const std::optional<QString>& error) {
        // Success leaves no line, so an event that starts with "failed: " is the sign that
        // something went wrong.
        if (error)
            events << "failed: " + *error;
    };
}

float LevelHeard(float hertz, const std::function<void()>& step)
{
    std::vector<int16_t> heard;
    std::vector<int16_t> stereo(2 * net::FrameSamples);
    for (std::size_t frame = 0; frame < FramesPerSecond / 2; ++frame) {
        // The step comes before the mixing, so sound that it delivers can be part of this frame.
        step();
        Mixer::Mix(stereo);
        // Takes the first sample of each stereo pair, which gives one channel. The 25 frames make
        // half a second, and the level is measured over its last quarter second.
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            heard.push_back(stereo[i]);
    }
    // The first half may hold the end of what was said before.
    return Tones::Level(std::span(heard).last(heard.size() / 2), hertz);
}

} // namespace skyvale
