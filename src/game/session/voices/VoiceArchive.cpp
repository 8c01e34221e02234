#include "game/session/voices/VoiceArchive.h"

#include "engine/core/Log.h"
#include "engine/media/Archive.h"

#include <QUrl>

#include <map>
#include <mutex>

namespace skyvale::VoiceArchive {
namespace {

using List = std::vector<AudioClip> VoiceLists::*;

/// Null for a file that lies in none of the lists' folders.
List ListOf(const ArchiveEntry& entry)
{
    static const std::map<QString, List> folders = {
        {"VoicesHolder/correctAnswerVoices", &VoiceLists::correctAnswerVoices},
        {"VoicesHolder/wrongAnswerVoices", &VoiceLists::wrongAnswerVoices},
        {"VoicesHolder/scorredPerfectVoices", &VoiceLists::scorredPerfectVoices},
        {"VoicesHolder/scorredOkayVoices", &VoiceLists::scorredOkayVoices},
        {"VoicesHolder/scorredBadlyVoices", &VoiceLists::scorredBadlyVoices},
        {"VoicesHolder/correctAnswerAfterSeveralWrongVoices", &VoiceLists::correctAnswerAfterSeveralWrongVoices},
        {"VoicesHolder/startGameVoices", &VoiceLists::startGameVoices},
    };
    const auto folder = folders.find(entry.name.section('/', 0, -2));
    return folder == folders.end() ? nullptr : folder->second;
}

std::vector<ArchiveEntry> ClipFiles(const QByteArray& bytes)
{
    auto files = Archive::Unzip(bytes).value_or(std::vector<ArchiveEntry>());
    std::erase_if(files, [](const ArchiveEntry& file) { return !ListOf(file); });
    return files;
}

/// The lists of the archive read last. Every scene load reads its language's archive again, and decoding each clip
/// once spares that time, and the few bytes that the system's sound decoder loses with every sound it opens.
struct LastRead {
    std::mutex lock;
    QByteArray bytes;
    float maxSeconds = 0;
    VoiceLists lists;
};

LastRead& Last()
{
    static LastRead last;
    return last;
}

} // namespace

QString Address(const QString& campaignLink, const QString& language)
{
    // The code comes from the content service, and must not lead to another folder or host.
    if (language.isEmpty() || language == "." || language == "..")
        return {};
    const QUrl reference(QString::fromLatin1(QUrl::toPercentEncoding(language)) + "/" + FileName);
    return QUrl(campaignLink).resolved(reference).toString(QUrl::FullyEncoded);
}

bool IsValid(const QByteArray& bytes)
{
    return !ClipFiles(bytes).empty();
}

std::optional<VoiceLists> Read(const QByteArray& bytes, float maxSeconds)
{
    LastRead& last = Last();
    {
        const std::scoped_lock lock(last.lock);
        if (!bytes.isEmpty() && bytes == last.bytes && maxSeconds == last.maxSeconds)
            return last.lists;
    }
    const std::vector<ArchiveEntry> files = ClipFiles(bytes);
    if (files.empty())
        return std::nullopt;

    VoiceLists lists;
    float seconds = 0;
    for (const ArchiveEntry& file : files) {
        if (seconds >= maxSeconds) {
            Log::Warning("The voice-overs are too long: those from ", file.name, " on are left out");
            break;
        }
        if (const auto clip = AudioClip::FromBytes(file.bytes, file.name)) {
            seconds += clip->Length();
            (lists.*ListOf(file)).push_back(*clip);
        }
    }
    const std::scoped_lock lock(last.lock);
    last.bytes = bytes;
    last.maxSeconds = maxSeconds;
    last.lists = lists;
    return lists;
}

} // namespace skyvale::VoiceArchive
