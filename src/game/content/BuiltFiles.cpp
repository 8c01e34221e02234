/*
 * Builds quiz, interface and popup texts for one campaign and language and saves them for their
 * readers to load. Both saves pick the campaign through MakeCurrent and build from
 * currentCampaign. The quiz save starts its own delayed reload, while the interface save leaves
 * that to its caller. Two coroutines wait for the campaigns to arrive, then save the first one in
 * its first listed language.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/CampaignRules.h"
#include "game/content/Selection.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"
#include "game/session/QuizManager.h"

namespace skyvale {
namespace {

/// Between writing a file and having its reader load it.
constexpr float ReloadDelay = 1;

// The list must hold at least one campaign, so callers await UntilCampaignsArrive first.
const CampaignData& FirstRequestedCampaign()
{
    return UpdateDataParser::Instance->campaignsUpdateData->campaigns.front();
}

int PositionOf(const std::vector<Category>& categories, const QString& name)
{
    const auto found = std::ranges::find(categories, name, &Category::name);
    return found == categories.end() ? -1 : int(found - categories.begin());
}

} // namespace

bool UpdateAPIManager::MakeCurrent(const QString& campaignName)
{
    if (!allCampaignsObj)
        return false;
    // The handle shares ownership of the whole list, which keeps the campaign valid if
    // allCampaignsObj is replaced.
    for (const CampaignData& campaign : allCampaignsObj->campaigns)
        if (campaign.name == campaignName)
            currentCampaign = SharedCampaign(allCampaignsObj, &campaign);
    // Without a match, a campaign chosen earlier stays current and still counts as success.
    return currentCampaign != nullptr;
}

void UpdateAPIManager::SaveQuestionsToJsonFile(const QString& campaignName, const QString& lang)
{
    // Cleared before the check, so after a failed save every category lookup gives -1.
    categoriesByCampaigns.clear();
    if (!MakeCurrent(campaignName))
        return;
    std::vector<Category> categories = CategoriesOf(*currentCampaign);
    categoriesByCampaigns[currentCampaign->name] = std::move(categories);
    quiz = BuildQuiz(*currentCampaign, lang, Prefs::GetString(Selection::PreferredLanguageKey), std::move(quiz));
    SaveQuiz(quiz);
    Run(LoadQuestionsAgain());
}

int UpdateAPIManager::GetQuestTypeIndex(const QString& campaignName, const QString& catgryName,
                                        const CampaignData& currCampaign) const
{
    // Serves only to check that the category is known; the result comes from CategoryCode, not
    // from the position.
    if (GetQuestTypeIndex(campaignName, catgryName) < 0)
        return -1;
    return CategoryCode(currCampaign, catgryName, Prefs::GetString(Selection::PreferredLanguageKey));
}

int UpdateAPIManager::GetQuestTypeIndex(const QString& campaignName, const QString& categoryName) const
{
    const auto categories = categoriesByCampaigns.find(campaignName);
    const int position = categories == categoriesByCampaigns.end() ? -1 : PositionOf(categories->second, categoryName);
    // Counts from one: the third category is at position 2 and gives 3. An unknown campaign or
    // category gives -1.
    return position < 0 ? -1 : position + 1;
}

Sequence UpdateAPIManager::_SaveQuestionsToJsonFile()
{
    co_await UntilCampaignsArrive();
    const CampaignData& first = FirstRequestedCampaign();
    if (!first.translations.empty())
        SaveQuestionsToJsonFile(first.name, first.translations.front().language);
}

Sequence UpdateAPIManager::LoadQuestionsAgain()
{
    co_await Seconds(ReloadDelay);
    // Looked up after the wait, as the manager may not exist by then.
    if (QuizManager::Instance)
        QuizManager::Instance->LoadFromJson();
}

void UpdateAPIManager::SaveUITextToJsonFile(const QString& campaignName, const QString& lang)
{
    if (!MakeCurrent(campaignName))
        return;
    uiInterfaceTxt = BuildUiTexts(*currentCampaign, lang, UITextHolder::Instance->Identifiers());
    uiInterfacePopupTxt = BuildPopups(*currentCampaign, lang);
    Files::WriteText(uiTextJsonFilePath, ToJson(uiInterfaceTxt));
    Files::WriteText(popupsTextJsonFilePath, ToJson(uiInterfacePopupTxt));
}

// Takes its strings by value, so that the coroutine holds its own copies however long it is
// suspended.
Sequence UpdateAPIManager::_SaveUITextToJsonFileWait(QString campaign, QString lang)
{
    SaveUITextToJsonFile(campaign, lang);
    co_await Seconds(ReloadDelay);
    co_await UITextHolder::Instance->_loadFromJson();
}

Sequence UpdateAPIManager::_SaveUITextToJsonFile()
{
    co_await UntilCampaignsArrive();
    const CampaignData& first = FirstRequestedCampaign();
    if (first.translations.empty())
        co_return;
    co_await _SaveUITextToJsonFileWait(first.name, first.translations.front().language);
    co_await UITextHolder::Instance->_loadFromJson();
}

Sequence UpdateAPIManager::LoadUITextAgain()
{
    co_await Seconds(ReloadDelay);
    UITextHolder::Instance->LoadFromJson();
}

void UpdateAPIManager::LoadUIInterfaceText()
{
    Run(UITextHolder::Instance->_loadFromJson());
}

} // namespace skyvale
