#pragma once

#include "engine/media/AudioClip.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A language's voice-overs come as a zip with a folder "VoicesHolder", which holds one folder for each list of clips.

namespace skyvale {

/// The clips of one language, by the occasion on which they are spoken.
struct VoiceLists {
    std::vector<AudioClip> correctAnswerVoices;
    std::vector<AudioClip> wrongAnswerVoices;
    std::vector<AudioClip> scorredPerfectVoices;
    std::vector<AudioClip> scorredOkayVoices;
    std::vector<AudioClip> scorredBadlyVoices;
    std::vector<AudioClip> correctAnswerAfterSeveralWrongVoices;
    std::vector<AudioClip> startGameVoices;
};

namespace VoiceArchive {

inline const QString FileName = "voices";
/// Sound is kept decoded, where it takes a hundred times the room that it can be packed into.
inline constexpr float MaxSeconds = 600;

/// The address of a language's archive, resolved against the campaign's link. Empty when the language's code cannot be
/// one step of a path.
QString Address(const QString& campaignLink, const QString& language);

/// Whether the bytes are a whole archive with a clip in any of its lists. Nothing is decoded.
bool IsValid(const QByteArray& bytes);

/// Nothing for an archive that is not valid. A clip that does not decode is left out, and so is all that follows once
/// `maxSeconds` of sound are read. This takes a while, and any thread may call it.
std::optional<VoiceLists> Read(const QByteArray& bytes, float maxSeconds = MaxSeconds);

} // namespace VoiceArchive
} // namespace skyvale
