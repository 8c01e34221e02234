/*
 * Turns names and messages typed by players into lines for the room chat and the voice channel's
 * text. Both paths pass typed text through AsPiece, which takes out line breaks and direction
 * controls before anything is added around it. The voice path also escapes markup, because its
 * lines are shown with tags of their own.
 */
#include "game/lobby/chat/ChatLines.h"

#include "engine/ui/Markup.h"
#include "net/voice/VoiceTypes.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace skyvale {
namespace {

constexpr QChar RightToLeftMark = u'\u200F';
constexpr QChar OpenIsolate{0x2068};
constexpr QChar CloseIsolate{0x2069};

bool IsRightToLeft(QChar letter)
{
    return letter.direction() == QChar::DirAL || letter.direction() == QChar::DirR;
}

/// Some keyboards type ligatures, which a label would take for text that is shaped and reordered already.
bool IsArabicPresentationForm(QChar letter)
{
    return (letter >= QChar(0xFB50) && letter <= QChar(0xFDFF)) || (letter >= QChar(0xFE70) && letter <= QChar(0xFEFF));
}

QString Literally(const QString& typed)
{
    return EscapeMarkup(AsPiece(typed));
}

} // namespace

QString AsPiece(const QString& typed)
{
    static const QRegularExpression breaksAndSteering(R"([\p{Cc}\p{Zl}\p{Zp}\x{202A}-\x{202E}\x{2066}-\x{2069}])");
    QString piece;
    // Ligatures are spelled out first, and those that have no plain spelling are removed
    // afterwards. Typed isolate marks turn into spaces, so a leading mark in the result is one
    // added here, which BatchLine relies on.
    for (const QChar letter : typed)
        piece += IsArabicPresentationForm(letter) ? QString(letter).normalized(QString::NormalizationForm_KC) : letter;
    piece.replace(breaksAndSteering, " ").removeIf(IsArabicPresentationForm);
    return std::ranges::any_of(piece, IsRightToLeft) ? OpenIsolate + piece + CloseIsolate : piece;
}

QString BatchLine(const QStringList& senders, const QStringList& messages)
{
    const bool fromTheRight = messages.value(0).isRightToLeft();
    // In a line that runs from the right, it is the Latin pieces that need keeping apart.
    const auto piece = [fromTheRight](const QString& typed) {
        const QString text = AsPiece(typed);
        return fromTheRight && !text.startsWith(OpenIsolate) ? OpenIsolate + text + CloseIsolate : text;
    };
    QString line = fromTheRight ? QString(RightToLeftMark) : QString();
    // A sender without a matching message gets an empty text, as value() returns a default beyond
    // the end.
    for (qsizetype i = 0; i < senders.size(); ++i)
        line += piece(senders[i]) + ':' + piece(messages.value(i)) + ", ";
    return line;
}

void AppendToLog(QString& log, const QString& line)
{
    // The cut leaves room for the line break, so even the longest line fits an empty log.
    log += line.left(MaxChatLogLength - 1) + '\n';
    // Whole lines are dropped from the front. At 4010 characters the search starts at index 9, and
    // a break found there removes 10 and leaves 4000. The break just added guarantees a match.
    if (log.size() > MaxChatLogLength)
        log.remove(0, log.indexOf('\n', log.size() - MaxChatLogLength - 1) + 1);
}

VoiceLine FormatVoiceLine(const QString& sender, const net::ChannelTextMessage& message)
{
    const QString name = Literally(sender);
    const QString text = Literally(message.text);
    const QString time = QLocale().toString(message.receivedTime, QLocale::ShortFormat);
    const auto note = [&time](int size) {
        // Both values go into one arg() call, so a percent sign in the time could not be taken for
        // a placeholder.
        return QString("\n<color=#FFFFFF><size=%1>%2</size></color>").arg(QString::number(size), time);
    };
    // The raw message is tested, since `text` has already been escaped.
    if (message.text.contains("<Open>"))
        return {"<color=#FFFFFF>" + name + " has begun hosting a match.</color>" + note(0)};
    if (message.text.contains("<Closed>"))
        return {"<color=#FFFFFF>" + name + "'s match has ended.</color>" + note(0)};
    if (message.fromSelf)
        return {text + " :<color=#FFFFFF>" + name + " </color>" + note(15), Alignment::MiddleRight};
    return {"<color=#FFFFFF>" + name + " </color>: " + text + note(15)};
}

} // namespace skyvale
