#pragma once

#include "game/content/CampaignRecords.h"
#include "game/content/QuizRecords.h"

#include <stdexcept>

// What follows from a campaign. Every device of a room works these out for itself, so they depend on nothing but
// their arguments.

namespace skyvale {

/// A campaign whose categories and characters do not add up to a quiz.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// Removes the campaigns that are not meant for this game and distribution model.
void KeepCompatible(CampaignsUpdateData& list, const QString& distributionModel, const QString& game);

/// Whether every question exists in the translation's language.
bool DoesCampaignTranslationHaveAnyQuestion(const CampaignData& campaign, const CampaignTranslations& translation);
QStringList OfferedLanguages(const CampaignData& campaign);

// These three throw a `ContentError`.

/// The categories that the questions use, ordered by code.
std::vector<Category> CategoriesOf(const CampaignData& campaign);
/// The code of the first character that bears the category's name in `namesLanguage`, or in its first language when
/// the campaign has no such translation.
int CategoryCode(const CampaignData& campaign, const QString& categoryName, const QString& namesLanguage);
/// Ordered by category code, as text, and within a category as in the campaign. Built in the memory of an
/// `earlier` quiz, a large one takes about half the time.
Quiz BuildQuiz(const CampaignData& campaign, const QString& language, const QString& namesLanguage = {},
               Quiz earlier = {});

/// One text for each identifier, empty where the campaign has none in that language.
UIInterfaceText BuildUiTexts(const CampaignData& campaign, const QString& language, const QStringList& identifiers);
UIPopupText BuildPopups(const CampaignData& campaign, const QString& language);

} // namespace skyvale
