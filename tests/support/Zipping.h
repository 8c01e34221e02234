#pragma once

#include "engine/media/Archive.h"

namespace skyvale {

/// A zip archive of the entries. A name that ends in a slash is a folder.
QByteArray Zip(const std::vector<ArchiveEntry>& entries);

} // namespace skyvale
