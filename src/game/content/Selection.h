#pragma once

#include "engine/platform/Prefs.h"

#include <QString>

/// The campaign and the language that the player chose. They live in the preference store, so they can be read at any
/// moment, even before the content store wakes.
namespace skyvale::Selection {

inline const QString CampaignKey = "CurCampaignName";
inline const QString LanguageKey = "CurLanguage";
/// Read as an override here and there, but set by nothing in the game.
inline const QString PreferredLanguageKey = "SelectedLanguagePrefs";

// The store's own memory of the dropdown rows, and of what the content-loaded line last announced.
inline const QString CampaignIndexKey = "CampaignIndex";
inline const QString LanguageIndexKey = "LanguageID";
inline const QString AnnouncedCampaignKey = "LastSelectedCampaignPrefs";
inline const QString AnnouncedLanguageKey = "LastSelectedLanguagePrefs";

/// Empty while there is none.
inline QString CampaignName()
{
    return Prefs::GetString(CampaignKey);
}

/// A language code such as "ar"; empty while there is none.
inline QString Language()
{
    return Prefs::GetString(LanguageKey);
}

inline bool HasCampaign()
{
    return Prefs::Has(CampaignKey);
}

inline bool HasLanguage()
{
    return Prefs::Has(LanguageKey);
}

} // namespace skyvale::Selection
