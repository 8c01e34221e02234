#include "game/minigames/PlayerList.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace skyvale {
namespace {

enum Column { Name, Email, Mobile, Score, Date, Time, ColumnCount };

/// Whether a spreadsheet that opens the list would run the field as a formula, as it would a mobile number "+44…".
/// A field that begins with an apostrophe counts too: only then can reading tell the guard from the player's own.
bool NeedsGuard(QStringView field)
{
    return !field.isEmpty() && QStringView(u"=+-@\t'").contains(field.front());
}

/// A list that an older game wrote holds "'Tis" as it was typed, so only an apostrophe that stands where a guard
/// would stand is taken off.
QString Unguarded(QString field)
{
    if (field.startsWith('\'') && NeedsGuard(QStringView(field).sliced(1)))
        field.remove(0, 1);
    return field;
}

/// A form's field holds one line, so an entry does too; a break that got into one anyway becomes a space, and a
/// carriage return never leads a field as written. The apostrophe makes a spreadsheet show the field as text.
QString Quoted(QString field)
{
    field.replace('\r', ' ').replace('\n', ' ');
    if (NeedsGuard(field))
        field.prepend('\'');
    return field.contains(',') || field.contains('"') ? '"' + field.replace('"', "\"\"") + '"' : field;
}

QByteArray LineOf(const PlayerEntry& player)
{
    QStringList fields{player.name, player.email, player.mobile, QString::number(player.score),
                       player.date, player.time};
    std::ranges::transform(fields, fields.begin(), Quoted);
    return fields.join(',').toUtf8();
}

QStringList FieldsOf(const QString& line)
{
    static const QRegularExpression field(R"re(,(?:"((?:[^"]|"")*+)"(?=,|$)|([^,]*)))re");
    QStringList fields;
    // The comma in front lets an empty first field be found like any other.
    for (const QRegularExpressionMatch& match : field.globalMatch(',' + line))
        fields << Unguarded(match.hasCaptured(1) ? match.captured(1).replace("\"\"", "\"") : match.captured(2));
    return fields;
}

/// Nothing when the line is another player's, or no entry at all.
std::optional<int> StoredScore(const QByteArray& line, const QString& email)
{
    const QStringList fields = FieldsOf(QString::fromUtf8(line));
    bool isNumber = false;
    const int score = fields.value(Score).toInt(&isNumber);
    if (fields.size() < ColumnCount || !isNumber || fields[Email] != email)
        return std::nullopt;
    return score;
}

} // namespace

QByteArray EmptyPlayerList()
{
    return QByteArray("Name,Email,Mobile,Score,Date,Time") + LineEnd;
}

QByteArray WithPlayer(QByteArray list, PlayerEntry player)
{
    if (list.isEmpty())
        list = EmptyPlayerList();
    if (!list.endsWith('\n'))
        list += LineEnd;

    QByteArrayList lines = list.split('\n');
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const qsizetype length = line->size() - (line->endsWith('\r') ? 1 : 0);
        if (const auto stored = StoredScore(line->first(length), player.email)) {
            player.score = std::max(player.score, *stored);
            line->replace(0, length, LineOf(player));
            return lines.join('\n');
        }
    }
    return list + LineOf(player) + LineEnd;
}

} // namespace skyvale
