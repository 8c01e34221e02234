#pragma once

#include <QString>

/// The preference store: texts and integers by key, kept across starts. Reading never touches the disk, so it may be
/// done every frame. A key holds one kind at a time, and reads as absent for the other.
namespace skyvale::Prefs {

/// Forgets what is in memory and reads the store of `folder`. With an empty folder nothing is read or ever saved.
void Open(const QString& folder);

bool Has(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void Delete(const QString& key);

/// Writes the store now.
void Save();
/// The frame loop calls this, so a change reaches the disk by the end of its frame.
void SaveIfChanged();

} // namespace skyvale::Prefs
