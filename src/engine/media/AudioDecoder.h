#pragma once

#include "engine/media/AudioClip.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace skyvale {

/// Decodes a WAV, Ogg or MP3 sound on the decoding thread and hands the result to `done` there. A sound that is
/// damaged or too long is logged under its `name` and has no samples.
void DecodeAudio(const QByteArray& bytes, const QString& name, std::function<void(Pcm)> done);

} // namespace skyvale
