/*
 * Makes sine tones as raw samples or as a WAV file, and measures how strong a pitch is in a
 * recording. Phase gives the angle at a sample for both directions, so Level looks for just the
 * wave that Samples wrote.
 */
#include "support/Tones.h"

#include "engine/media/AudioClip.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <complex>
#include <numbers>

namespace skyvale::Tones {
namespace {

double Phase(float hertz, size_t index, int sampleRate)
{
    return 2 * std::numbers::pi * hertz * static_cast<double>(index) / sampleRate;
}

} // namespace

std::vector<int16_t> Samples(float hertz, float seconds, int sampleRate)
{
    std::vector<int16_t> samples(std::lround(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(Amplitude * INT16_MAX * std::sin(Phase(hertz, i, sampleRate)));
    return samples;
}

QByteArray Wav(float hertz, float seconds, int sampleRate)
{
    const std::vector<int16_t> samples = Samples(hertz, seconds, sampleRate);
    const auto size = quint32(samples.size() * sizeof(int16_t));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    out << size + 36;
    out.writeRawData("WAVEfmt ", 8);
    // The types set the widths, as the stream writes an int in 4 bytes and a qint16 in 2.
    out << 16 << qint16(1) << qint16(1) << sampleRate << sampleRate * 2 << qint16(2) << qint16(16);
    out.writeRawData("data", 4);
    out << size;
    out.writeRawData(reinterpret_cast<const char*>(samples.data()), int(size));
    return wav;
}

float Level(std::span<const int16_t> samples, float hertz)
{
    constexpr size_t Window = Pcm::SampleRate / 20;
    double loudest = 0;
    // Windows are 2400 samples at 48 kHz and don't overlap. A shorter rest is ignored, so a
    // recording under 50 ms gives 0.
    for (size_t start = 0; start + Window <= samples.size(); start += Window) {
        std::complex<double> sum;
        for (size_t i = 0; i < Window; ++i)
            sum += std::polar(1.0, Phase(hertz, i, Pcm::SampleRate)) * double(samples[start + i]);
        // A sine of amplitude A sums to about A * Window / 2, hence the doubling. The absolute
        // value drops the phase, so it doesn't matter where in its cycle a window begins.
        loudest = std::max(loudest, 2 * std::abs(sum) / Window / INT16_MAX);
    }
    return static_cast<float>(loudest);
}

} // namespace skyvale::Tones
