/*
 * Appends JSON to one string as values are visited. Open, StartItem and Close must be called in
 * matching order, because depth_ and hasItems_ are the only record of where the writer stands.
 * StartItem puts the comma before an item, so none is left over at the end of a container.
 */
#include "engine/platform/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace skyvale {
namespace {

constexpr int IndentWidth = 2;

QString Escaped(char16_t unit)
{
    switch (unit) {
    case u'"': return "\\\"";
    case u'\\': return "\\\\";
    case u'\n': return "\\n";
    case u'\r': return "\\r";
    case u'\t': return "\\t";
    default: return QString::asprintf("\\u%04x", unit);
    }
}

} // namespace

void JsonWriter::Write(std::nullptr_t)
{
    text_ += u"null";
}

void JsonWriter::Write(bool flag)
{
    text_ += QStringView(flag ? u"true" : u"false");
}

void JsonWriter::Write(int number)
{
    std::array<char, 16> digits;
    text_ += QLatin1String(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

void JsonWriter::Write(float number)
{
    // JSON has no spelling for infinity or NaN, so both become null.
    if (!std::isfinite(number))
        return Write(nullptr);
    std::array<char, 64> digits;
    const QLatin1String written(digits.data(),
                                std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr);
    text_ += written;
    // The shortest form of 3 is "3"; the suffix makes it "3.0", still recognisable as a fraction.
    if (!written.contains(u'.'))
        text_ += u".0";
}

void JsonWriter::Write(const QString& text)
{
    text_ += u'"';
    const QChar* plainFrom = text.cbegin();
    for (const QChar& unit : text) {
        if (unit >= u' ' && unit != u'"' && unit != u'\\')
            continue;
        // Copies the plain run before this character in one piece. For a"b that is a, then the
        // escaped quote; b follows after the loop.
        text_ += QStringView(plainFrom, &unit);
        text_ += Escaped(unit.unicode());
        plainFrom = &unit + 1;
    }
    text_ += QStringView(plainFrom, text.cend());
    text_ += u'"';
}

void JsonWriter::WriteName(const char* name)
{
    StartItem();
    text_ += u'"';
    // Not escaped, so a member name must be Latin-1 without quotes, backslashes or control
    // characters.
    text_ += QLatin1String(name);
    text_ += u'"';
    WriteColon();
}

void JsonWriter::WriteKey(const QString& key)
{
    StartItem();
    Write(key);
    WriteColon();
}

void JsonWriter::WriteColon()
{
    text_ += u':';
    if (layout_ == Layout::Indented)
        text_ += u' ';
}

void JsonWriter::Open(char16_t bracket)
{
    text_ += bracket;
    ++depth_;
    hasItems_ = false;
}

void JsonWriter::StartItem()
{
    if (hasItems_)
        text_ += u',';
    hasItems_ = true;
    BreakLine();
}

void JsonWriter::Close(char16_t bracket)
{
    --depth_;
    // An empty container stays on one line, as {} or [].
    if (hasItems_)
        BreakLine();
    text_ += bracket;
    // The closed container is itself an item of its parent, so a following sibling needs a comma.
    hasItems_ = true;
}

void JsonWriter::BreakLine()
{
    if (layout_ == Layout::Compact)
        return;
    text_ += u'\n';
    text_.resize(text_.size() + depth_ * IndentWidth, u' ');
}

} // namespace skyvale
