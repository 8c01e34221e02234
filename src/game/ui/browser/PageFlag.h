#pragma once

#include <QString>

namespace skyvale {

/// A flag as the page sends it: only "true" sets it, and an empty text says nothing.
inline bool ReadPageFlag(const QString& text, bool present)
{
    return text.isEmpty() ? present : text == u"true";
}

} // namespace skyvale
