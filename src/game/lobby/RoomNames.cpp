/*
 * Builds and splits the names used on the room service, with an underscore between their parts,
 * and derives voice channel names from them. What is joined here must be split by the same
 * separator.
 */
#include "game/lobby/RoomNames.h"

#include <QCryptographicHash>

namespace skyvale {
namespace {

constexpr QChar Separator = u'_';
constexpr int DigestDigits = 16;

} // namespace

QString FullRoomName(const QString& prefix, const QString& typedName)
{
    return prefix.trimmed() + Separator + typedName;
}

QString ShownRoomName(const QString& fullName)
{
    // Parts 1 to 2 are kept, so "Skyvale_Team A_2_x" gives "Team A_2".
    return fullName.contains(Separator) ? fullName.section(Separator, 1, 2) : fullName;
}

QString NicknameOf(const QString& playerName, const QString& userId)
{
    return playerName + Separator + userId;
}

QString ShownPlayerName(const QString& nickname)
{
    return nickname.section(Separator, 0, 0);
}

QString VoiceChannelName(const QString& fullRoomName)
{
    // A name that loses nothing is used unchanged. "Team A" loses its space and becomes "TeamA."
    // plus 16 hex digits of the digest.
    QString plain = SpecialClass::RemoveSpecialCharacters(fullRoomName);
    if (plain == fullRoomName)
        return plain;
    // Without the digest all rooms with Arabic or Cyrillic names would share one channel.
    const QByteArray digest = QCryptographicHash::hash(fullRoomName.toUtf8(), QCryptographicHash::Md5);
    return plain + u'.' + QString::fromLatin1(digest.toHex().left(DigestDigits));
}

QString SpecialClass::RemoveSpecialCharacters(QString text)
{
    text.removeIf([](QChar each) {
        const bool isAsciiLetterOrDigit = each.unicode() < 128 && each.isLetterOrNumber();
        return !isAsciiLetterOrDigit && each != Separator && each != u'.';
    });
    return text;
}

} // namespace skyvale
