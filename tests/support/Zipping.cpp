/*
 * Writes the entries to an archive in a temporary folder and returns its bytes.
 */
#include "support/Zipping.h"

#include "engine/platform/Files.h"

#include <QTemporaryDir>
#include <zip.h>

namespace skyvale {

QByteArray Zip(const std::vector<ArchiveEntry>& entries)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    zip_t* zip = zip_open(qPrintable(path), ZIP_CREATE, nullptr);
    // The archive borrows these buffers and reads them in zip_close, so the entries must stay
    // untouched until then.
    for (const auto& [name, bytes] : entries)
        zip_file_add(zip, qUtf8Printable(name), zip_source_buffer(zip, bytes.data(), bytes.size(), 0),
                     ZIP_FL_ENC_UTF_8);
    zip_close(zip);
    return Files::ReadBytes(path).value();
}

} // namespace skyvale
