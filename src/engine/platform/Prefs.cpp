/*
 * Keeps the preferences in memory and mirrors them to one JSON file. Open fills the store, the
 * getters read it, and the setters and Delete only mark it as changed. The file is written by
 * Save, which SaveIfChanged calls when something is marked.
 */
#include "engine/platform/Prefs.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace skyvale::Prefs {
namespace {

struct Store {
    TextMap<QString> texts;
    TextMap<int> integers;

    // These names are the keys in the file, so renaming one changes the file's format.
    void Members(auto& member)
    {
        member("texts", texts);
        member("integers", integers);
    }
};

Store store;
QString path;
bool changed = false;

template <class Value>
Value Get(const TextMap<Value>& values, const QString& key, const Value& fallback)
{
    const Value* value = values.Find(key);
    return value ? *value : fallback;
}

template <class Value>
void Set(TextMap<Value>& values, const QString& key, const Value& value)
{
    // Setting the value already held marks nothing, so repeating it every frame causes no writes.
    if (const Value* current = values.Find(key); current && *current == value)
        return;
    // Takes the key out of whichever map holds it, so a key that was a text can become an integer.
    // A changed key also moves to the end of its map's order.
    Delete(key);
    values[key] = value;
    changed = true;
}

} // namespace

void Open(const QString& folder)
{
    // Changes not yet saved are dropped here. If the file cannot be read or parsed, the store
    // stays empty, and a damaged file remains on disk until the next save.
    store = {};
    changed = false;
    path = folder.isEmpty() ? QString() : folder + "/preferences.json";
    const auto text = Files::ReadText(path);
    if (!text)
        return;
    QString error;
    if (auto stored = FromJson<Store>(*text, error))
        store = std::move(*stored);
    else
        Log::Error("The preferences in ", path, " are damaged and start afresh: ", error);
}

bool Has(const QString& key)
{
    return store.texts.Contains(key) || store.integers.Contains(key);
}

QString GetString(const QString& key, const QString& fallback)
{
    return Get(store.texts, key, fallback);
}

int GetInt(const QString& key, int fallback)
{
    return Get(store.integers, key, fallback);
}

void SetString(const QString& key, const QString& value)
{
    Set(store.texts, key, value);
}

void SetInt(const QString& key, int value)
{
    Set(store.integers, key, value);
}

void Delete(const QString& key)
{
    if (store.texts.Remove(key) || store.integers.Remove(key))
        changed = true;
}

void Save()
{
    // Cleared even when the write fails: a full disk is tried again at the next change, not in every frame.
    changed = false;
    if (!path.isEmpty())
        Files::WriteText(path, ToIndentedJson(store));
}

void SaveIfChanged()
{
    if (changed)
        Save();
}

} // namespace skyvale::Prefs
