#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace skyvale {

/// A private PulseAudio daemon with a speaker and a microphone that are not connected to each other. Another program
/// uses them when its `PULSE_SERVER` is `Address()`; the test itself goes through `SoundDevices`.
class SoundServer {
public:
    /// With `feedback` the microphone hears the speaker, and what is said comes out of the speaker too.
    explicit SoundServer(bool feedback = false);
    ~SoundServer();

    QString Address() const;
    /// How many streams are playing into the speaker and the microphone.
    qsizetype StreamCount() const;

    /// Forgets what was heard, and records the speaker from now on.
    void Listen();
    /// Since `Listen`, as 48 kHz mono samples.
    std::vector<int16_t> Heard();

    /// Starts sounding 48 kHz mono samples into the microphone, in place of any earlier ones.
    void Say(const std::vector<int16_t>& samples);
    /// Ends both the listening and the saying.
    void Hush();

private:
    void StartClient(QProcess& client, const QStringList& arguments) const;

    QString mouth_;
    QTemporaryDir folder_;
    QProcess daemon_;
    QProcess recorder_;
    QProcess talker_;
    QByteArray heard_;
};

/// Gives the test's own mixer and microphone real devices while it lives, and listens to the speaker.
class SoundDevices {
public:
    SoundDevices();
    SoundDevices(const SoundDevices&) = delete;
    ~SoundDevices();

    SoundServer* operator->() const { return &server_; }

private:
    SoundServer& server_;
};

} // namespace skyvale
