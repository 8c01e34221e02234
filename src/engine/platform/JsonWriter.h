#pragma once

#include "engine/platform/TextMap.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace skyvale {

/// Spells a record out as JSON while walking it, with no document in between: a quiz of thousands of questions is
/// written within a frame. Use it through Json.h.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout) : layout_(layout) {}

    template <class Value>
    QString TextOf(const Value& value) &&
    {
        Write(value);
        return std::move(text_);
    }

    /// What a record's `Members` calls.
    template <class Value>
    void operator()(const char* name, const Value& value)
    {
        WriteName(name);
        Write(value);
    }

private:
    void Write(std::nullptr_t);
    void Write(bool flag);
    void Write(int number);
    void Write(float number);
    void Write(const QString& text);
    void Write(const QStringList& texts) { WriteList(texts); }

    template <class Item>
    void Write(const std::vector<Item>& items)
    {
        WriteList(items);
    }

    template <class Value>
    void Write(const std::optional<Value>& value)
    {
        value ? Write(*value) : Write(nullptr);
    }

    template <class Value>
    void Write(const TextMap<Value>& map)
    {
        Open(u'{');
        for (const auto& [key, value] : map) {
            WriteKey(key);
            Write(value);
        }
        Close(u'}');
    }

    template <class Record>
    void Write(const Record& record)
    {
        Open(u'{');
        // One `Members` serves reading too, so it cannot be const; nothing is changed here.
        const_cast<Record&>(record).Members(*this);
        Close(u'}');
    }

    void WriteList(const auto& items)
    {
        Open(u'[');
        for (const auto& item : items) {
            StartItem();
            Write(item);
        }
        Close(u']');
    }

    void WriteName(const char* name);
    void WriteKey(const QString& key);
    void WriteColon();
    void Open(char16_t bracket);
    void StartItem();
    void Close(char16_t bracket);
    void BreakLine();

    QString text_;
    Layout layout_;
    int depth_ = 0;
    bool hasItems_ = false;
};

} // namespace skyvale
