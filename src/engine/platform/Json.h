#pragma once

#include "engine/core/Log.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/JsonWriter.h"
#include "engine/platform/TextMap.h"

#include <QString>

#include <optional>

/// Records as JSON text. A record lists its members once, in the order in which they are written:
///
///     struct Answer {
///         QString answer;
///         bool isCorrect = false;
///
///         void Members(auto& member)
///         {
///             member("answer", answer);
///             member("isCorrect", isCorrect);
///         }
///     };
///
/// A member is a QString, int, float, bool, another record, or a std::vector, QStringList, TextMap or std::optional of
/// these. `member("audio", nullptr)` holds a place: it is written as null and never read.
namespace skyvale {

template <class Record>
QString ToJson(const Record& record)
{
    return JsonWriter(JsonWriter::Layout::Compact).TextOf(record);
}

template <class Record>
QString ToIndentedJson(const Record& record)
{
    return JsonWriter(JsonWriter::Layout::Indented).TextOf(record);
}

/// Members that are missing or null keep their defaults, and unknown ones are ignored. A text that is empty, null or
/// malformed, or holds a value of the wrong kind, gives no record and says why in `error`.
template <class Record>
std::optional<Record> FromJson(const QString& text, QString& error)
{
    try {
        Record record{};
        JsonReader::Parse(text).Read(record);
        return record;
    } catch (const JsonError& failure) {
        error = failure.Text();
        return std::nullopt;
    }
}

/// The same, with the reason for a failure going to the log.
template <class Record>
std::optional<Record> FromJson(const QString& text)
{
    QString error;
    auto record = FromJson<Record>(text, error);
    if (!record)
        Log::Error("Unreadable JSON: ", error);
    return record;
}

} // namespace skyvale
