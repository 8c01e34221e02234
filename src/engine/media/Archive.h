#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace skyvale {

struct ArchiveEntry {
    /// The name inside the archive, as in "VoicesHolder/startGameVoices/1.ogg". It comes from outside: never make a
    /// path of it.
    QString name;
    QByteArray bytes;
};

struct ArchiveLimits {
    int maxEntries = 1000;
    /// Of all entries together, unpacked.
    qint64 maxBytes = 64 << 20;
};

namespace Archive {

/// The files of a zip archive, in its order and without its folders. An archive that is damaged or beyond the limits
/// is logged and gives nothing. Any thread may call this.
std::optional<std::vector<ArchiveEntry>> Unzip(const QByteArray& bytes, ArchiveLimits limits = {});

} // namespace Archive
} // namespace skyvale
