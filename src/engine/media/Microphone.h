#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QAudioSource;

namespace skyvale {

/// Records from the default input for as long as it lives. Without a microphone, without the permission or with the
/// mixer's devices off, it stays closed and delivers nothing.
class Microphone {
public:
    /// Hears 48 kHz mono samples on the main thread, in pieces of any length. It must not destroy the microphone.
    using Listener = std::function<void(std::span<const int16_t> samples)>;

    explicit Microphone(Listener listener);
    ~Microphone();

    bool IsOpen() const { return source_ != nullptr; }

private:
    std::unique_ptr<QAudioSource> source_;
};

} // namespace skyvale
