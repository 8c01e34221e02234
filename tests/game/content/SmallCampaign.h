#pragma once

#include "engine/core/Log.h"
#include "game/content/CampaignRecords.h"

namespace skyvale {

inline void AddCategory(CampaignData& campaign, const QString& name, const QString& code)
{
    campaign.characters.push_back({.name = name, .code = code, .translations = {{"en", name}}});
}

/// A question that exists in every language of the campaign; its texts end in the language code.
inline QuestionsUpdateData& AddQuestion(CampaignData& campaign, int id, const QString& category)
{
    QuestionsUpdateData question{.id = id, .time = 20, .category = Category{.name = category, .id = 7}};
    question.answers = {{.answer = "No"}, {.answer = "Yes", .isCorrect = true}};
    for (const CampaignTranslations& each : campaign.translations) {
        question.translations.push_back({each.language, Concat(campaign.name, " ", id, " ", each.language)});
        question.answers[1].translations.push_back({each.language, "Yes " + each.language});
    }
    return campaign.questions.emplace_back(question);
}

/// A playable campaign of one question and no media, whose only UI text is the Play button's.
inline CampaignData SmallCampaign(int id, const QString& name, const QStringList& languages = {"en", "ru"})
{
    CampaignData campaign{.id = id, .name = name, .distributionModel = "B2B", .compatibleGames = {"Tockwise"}};
    campaign.userInterfaceTexts = {{"playTxt"}};
    for (const QString& language : languages) {
        campaign.translations.push_back({.language = language});
        campaign.userInterfaceTexts[0].translations.push_back({language, Concat("Go ", id, " ", language)});
    }
    AddCategory(campaign, "Stars", "1");
    AddQuestion(campaign, 1, "Stars");
    return campaign;
}

} // namespace skyvale
