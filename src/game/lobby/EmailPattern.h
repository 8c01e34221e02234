#pragma once

#include <QString>

namespace skyvale {

/// What counts as an e-mail address. Test with `IsEmailAddress`: run as it stands, this takes exponential time.
inline constexpr const char* EmailPattern =
    R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
    R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

/// Whether the whole text matches `EmailPattern`. It takes time in proportion to the text, so a form may ask at every
/// physics step.
bool IsEmailAddress(const QString& text);

} // namespace skyvale
