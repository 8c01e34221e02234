#include "game/lobby/EmailPattern.h"

#include <QRegularExpression>

namespace skyvale {

bool IsEmailAddress(const QString& text)
{
    // Every repetition is possessive and ends at a character it cannot hold, so a near miss is not tried again in
    // each of the ways a label could be divided.
    static const QRegularExpression Address(R"(
        (?(DEFINE)
            (?<word>   [\p{L}\p{Nd}\p{Pc}-]++ )
            (?<number> 25[0-5] | 2[0-4][0-9] | [01]?[0-9]{1,2} )
        )
        \A (?: [a-zA-Z] | (?=[^@]{2}) (?&word) (?: \.(?&word) )*+ )
        @  (?: (?&number) (?: \.(?&number) ){3} | (?: [a-zA-Z] (?&word) \. )++ [a-zA-Z]{2,4} ) \z
    )",
                                            QRegularExpression::ExtendedPatternSyntaxOption);
    return Address.match(text).hasMatch();
}

} // namespace skyvale
