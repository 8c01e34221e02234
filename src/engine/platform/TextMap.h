#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace skyvale {

/// A small map from texts to values that keeps its keys in the order in which they were added.
template <class Value>
class TextMap {
public:
    using Entry = std::pair<QString, Value>;

    TextMap() = default;
    TextMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Adds the key with a default value when it is new.
    Value& operator[](const QString& key)
    {
        if (Value* value = Find(key))
            return *value;
        return entries_.emplace_back(key, Value{}).second;
    }

    const Value* Find(const QString& key) const
    {
        for (const Entry& entry : entries_) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const QString& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const QString& key) const { return Find(key) != nullptr; }

    /// Tells whether the key was there.
    bool Remove(const QString& key)
    {
        return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    size_t size() const { return entries_.size(); }
    bool operator==(const TextMap&) const = default;

private:
    std::vector<Entry> entries_;
};

} // namespace skyvale
