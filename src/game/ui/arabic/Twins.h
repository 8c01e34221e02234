#pragma once

#include "engine/core/Object.h"
#include "game/content/Selection.h"

// The names and preferences that all right-to-left components go by.

namespace skyvale {

inline const QString ArabicCode = "ar";
inline const QString TwinSuffix = "_ArabicTranslator";
/// Marks a text that starts at the left edge, and so at the right one in Arabic.
inline const QString FlipAlignmentTag = "flipAlingnmentToArabic";

inline bool IsArabicSelected()
{
    return Selection::Language() == ArabicCode;
}

inline bool IsArabicPreferred()
{
    return Prefs::GetString(Selection::PreferredLanguageKey) == ArabicCode;
}

inline QString TwinNameOf(const Object& source)
{
    return source.name + TwinSuffix;
}

inline bool IsTwin(const Object& object)
{
    return object.name.contains(TwinSuffix);
}

} // namespace skyvale
