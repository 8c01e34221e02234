/*
 * Holds a parsed JSON value with its children and copies it into records. A record's Members calls
 * the reader with a name and a variable; the reader finds the value and Read hands it to the Fill
 * overload for the variable's type, which recurses for lists, maps and nested records. A mismatch
 * throws, and the path to it is put together on the way out.
 */
#pragma once

#include "engine/platform/TextMap.h"

#include <QStringList>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace skyvale {

/// Why a JSON text gave no record.
struct JsonError {
    QString problem;
    /// The names that lead to the offending value, outermost first.
    QStringList path;

    QString Text() const { return path.isEmpty() ? problem : path.join('.') + ": " + problem; }
};

/// One parsed JSON value, which fills a record or one of its members, or throws a JsonError. Use it through Json.h.
class JsonReader {
public:
    // This also bounds the recursion when the nested vectors are destroyed.
    static constexpr size_t MaxDepth = 64;
    static constexpr size_t MaxValues = 2'000'000;

    static JsonReader Parse(const QString& text);

    template <class Value>
    void Read(Value& value) const
    {
        if (std::holds_alternative<std::monostate>(value_))
            return;
        try {
            Fill(value);
        } catch (JsonError& error) {
            // The exception passes the innermost value first, so prepending puts the outermost
            // name in front. List items have no name and add nothing: a bad age within a list
            // gives "players.age".
            if (!name_.empty())
                error.path.prepend(QString::fromStdString(name_));
            throw;
        }
    }

    /// What a record's `Members` calls.
    template <class Value>
    void operator()(const char* name, Value& value) const
    {
        if (const JsonReader* member = Find(name))
            member->Read(value);
    }
    // A literal nullptr cannot bind to the Value& above, so placeholders need this overload.
    void operator()(const char*, std::nullptr_t) const {}

private:
    class Builder;
    struct List {
        std::vector<JsonReader> items;
    };
    struct Object {
        std::vector<JsonReader> members;
    };

    void Fill(bool& flag) const;
    void Fill(int& number) const;
    void Fill(float& number) const;
    void Fill(QString& text) const;
    void Fill(QStringList& texts) const { FillList(texts); }

    template <class Item>
    void Fill(std::vector<Item>& items) const
    {
        FillList(items);
    }

    template <class Value>
    void Fill(std::optional<Value>& value) const
    {
        Fill(value.emplace());
    }

    template <class Value>
    void Fill(TextMap<Value>& map) const
    {
        map = {};
        for (const JsonReader& member : AsObject())
            member.Read(map[QString::fromStdString(member.name_)]);
    }

    template <class Record>
    void Fill(Record& record) const
    {
        // Without this check, a record whose Members looks nothing up would accept a value of any
        // kind.
        AsObject();
        record.Members(*this);
    }

    template <class Items>
    void FillList(Items& items) const
    {
        items.clear();
        items.reserve(AsList().size());
        for (const JsonReader& source : AsList()) {
            // A null item keeps this default, so [1,null,3] gives the ints 1, 0 and 3. The local
            // is also needed for a vector of bool, whose elements cannot bind to a bool&.
            typename Items::value_type item{};
            source.Read(item);
            items.push_back(std::move(item));
        }
    }

    const std::vector<JsonReader>& AsList() const;
    const std::vector<JsonReader>& AsObject() const;
    const JsonReader* Find(const char* name) const;

    std::string name_;
    std::variant<std::monostate, bool, double, QString, List, Object> value_;
};

} // namespace skyvale
