/*
 * Unpacks a zip archive from memory through libzip. Unzip checks the number of entries first and
 * then the declared size of each before Unpack reads it. The first fault discards everything
 * unpacked so far. Archive and entry handles close themselves on each way out.
 */
#include "engine/media/Archive.h"

#include "engine/core/Log.h"

#include <zip.h>

#include <memory>

namespace skyvale::Archive {
namespace {

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ZipFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

std::nullopt_t Refuse(const char* reason)
{
    Log::Error("Can't open an archive: ", reason);
    return std::nullopt;
}

Zip Open(const QByteArray& bytes)
{
    // The 0 leaves the bytes with the caller: libzip neither copies nor frees them, so they must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
    Zip zip(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    // An opened archive owns its source; after a failure the source is still ours to free.
    if (!zip)
        zip_source_free(source);
    return zip;
}

std::optional<QByteArray> Unpack(zip_t* zip, const zip_stat_t& entry)
{
    const ZipFile file(zip_fopen_index(zip, entry.index, 0), zip_fclose);
    QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
    // Reading on to the end checks the checksum, and shows up an entry that is larger than it claims.
    char beyond = 0;
    // An error gives -1, which matches neither expected count.
    if (!file || zip_fread(file.get(), bytes.data(), entry.size) != bytes.size() ||
        zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::vector<ArchiveEntry>> Unzip(const QByteArray& bytes, ArchiveLimits limits)
{
    const Zip zip = bytes.isEmpty() ? Zip(nullptr, zip_discard) : Open(bytes);
    if (!zip)
        return Refuse("it is damaged, or no zip file");
    // Folders count towards this limit, though they are left out of the result.
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > limits.maxEntries)
        return Refuse("it has too many entries");

    std::vector<ArchiveEntry> entries;
    auto room = zip_uint64_t(limits.maxBytes);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(zip.get(), index, 0, &entry) != 0)
            return Refuse("its directory is damaged");
        const QString name = QString::fromUtf8(entry.name);
        if (name.endsWith('/'))
            continue;
        // Checked before memory is taken for the entry. With 100 bytes allowed, entries of 60 and
        // 50 fail at the second, since only 40 are left. Comparing with the remainder also keeps
        // the unsigned `room` from wrapping below zero.
        if (entry.size > room)
            return Refuse("it unpacks to too much");
        room -= entry.size;
        auto content = Unpack(zip.get(), entry);
        if (!content)
            return Refuse("an entry is damaged");
        entries.push_back({name, std::move(*content)});
    }
    return entries;
}

} // namespace skyvale::Archive
