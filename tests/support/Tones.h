#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

/// Sine tones to play, and a way to find them again in what was heard. Samples are mono.
namespace skyvale::Tones {

/// Half of full scale.
constexpr float Amplitude = 0.5f;

std::vector<int16_t> Samples(float hertz, float seconds, int sampleRate = 48'000);
/// The same as a WAV file.
QByteArray Wav(float hertz, float seconds, int sampleRate = 48'000);

/// The amplitude of a pitch in the loudest 50 ms of a 48 kHz recording, where full scale is 1.
float Level(std::span<const int16_t> samples, float hertz);

} // namespace skyvale::Tones
