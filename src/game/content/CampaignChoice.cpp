#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/ui/Dropdown.h"
#include "game/content/CampaignRules.h"
#include "game/content/Selection.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/DownloadStatus.h"
#include "game/download/UpdateDataParser.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"

namespace skyvale {
namespace {

constexpr float RefillDelay = 0.3f;
/// Long enough for the refill to have restored the choice.
constexpr float FirstBuildDelay = 0.4f;
constexpr float MissingContentCheckDelay = 0.5f;
constexpr float LoadedLineSeconds = 6;

/// The row that was last chosen, or the first when the list has shrunk since.
int StoredRow(const QString& key, const QStringList& rows)
{
    const int row = Prefs::GetInt(key);
    return row >= 0 && row < rows.size() ? row : 0;
}

/// For a campaign that is complete in no language. Built for none at all, every one of its questions would be blank.
QString MakeshiftLanguage(const CampaignData& campaign)
{
    if (Selection::HasLanguage() || campaign.translations.empty())
        return Selection::Language();
    return campaign.translations.front().language;
}

/// Any row but the first is announced by the dropdown, just as if the player had chosen it.
void Offer(Dropdown& dropdown, const QStringList& options, int row)
{
    dropdown.ClearOptions();
    dropdown.AddOptions(options);
    dropdown.SetValue(row);
}

/// Notes the choice under `key`, and says whether it differs from the one noted before.
bool IsNews(const QString& key, const QString& choice)
{
    if (Prefs::Has(key) && Prefs::GetString(key) == choice)
        return false;
    Prefs::SetString(key, choice);
    Prefs::Save();
    return true;
}

} // namespace

void UpdateAPIManager::Start()
{
    Run(RestoreChoice());
}

Sequence UpdateAPIManager::RestoreChoice()
{
    if (Files::Exists(allCampaignFilePath)) {
        FillDropDownValues();
        co_await Seconds(FirstBuildDelay);
        DownloadStatus::NoteUpdated();
        if (currentCampaign)
            BuildFiles(currentCampaign->name);
        else
            Log::Error("!!!!currentCampaign is null");
    } else {
        UITextHolder::Instance->LoadFromJson();
    }
    const UiText* status = finishedTextGO->Find<UiText>();
    statusTextInitColor = status ? status->color : QColor(Qt::black);

    co_await Seconds(MissingContentCheckDelay);
    if (UpdateDataParser::Instance)
        UpdateDataParser::Instance->CheckCampaignMissingData_And_ShowAlert();
}

void UpdateAPIManager::FillDropDownValues()
{
    Log::Info("Refilling the campaign and language lists");
    Run(_FillDropDownValues(), Refill);
}

Sequence UpdateAPIManager::_FillDropDownValues()
{
    SetCampaignsList();
    if (allcampaignsList.empty())
        co_return;
    SetDropDownsInteractable(true);
    co_await Seconds(RefillDelay);
    if (allcampaignsList.empty())
        co_return;

    UpdateCampaigns();
    UpdateLanguages();
    co_await _SaveUITextToJsonFileWait(currentCampaign->name, selectedLanguage);
    co_await UITextHolder::Instance->_loadFromJson();
    // By name, because a running download moves `currentCampaign` on to the campaign it is fetching.
    SaveQuestionsToJsonFile(Selection::CampaignName(), selectedLanguage);
}

void UpdateAPIManager::UpdateCampaigns()
{
    campaignNames.clear();
    campaignIdList.clear();
    for (const SharedCampaign& campaign : allcampaignsList) {
        if (!campaignNames.contains(campaign->name)) {
            campaignNames << campaign->name;
            campaignIdList.push_back(campaign->id);
        }
    }
    const int row = StoredRow(Selection::CampaignIndexKey, campaignNames);
    SelectCampaign(row);
    Offer(*campaignDropDown, campaignNames, row);
}

void UpdateAPIManager::SelectCampaign(int row)
{
    currentCampaignID = campaignIdList.at(row);
    Prefs::SetString(Selection::CampaignKey, campaignNames[row]);
    if (const SharedCampaign campaign = StoredCampaign(campaignNames[row]))
        currentCampaign = campaign;
}

void UpdateAPIManager::UpdateLanguages()
{
    languageNames = currentCampaign ? OfferedLanguages(*currentCampaign) : QStringList();
    const int row = StoredRow(Selection::LanguageIndexKey, languageNames);
    if (!languageNames.isEmpty())
        SelectLanguage(row);
    else if (currentCampaign && selectedLanguage.isEmpty())
        selectedLanguage = MakeshiftLanguage(*currentCampaign);
    Offer(*languageDropDown, languageNames, row);
    // The player's language is not on offer here, and the voice-overs must hear which one has taken its place.
    if (!languageNames.isEmpty() && row != Prefs::GetInt(Selection::LanguageIndexKey))
        LanguageSelectionChange(row);
}

void UpdateAPIManager::SelectLanguage(int row)
{
    if (row < 0 || row >= languageNames.size())
        throw std::out_of_range("No language is offered in that row");
    selectedLanguage = languageNames[row];
    Prefs::SetString(Selection::LanguageKey, selectedLanguage);
}

void UpdateAPIManager::CampaignSelectionChange(int index)
{
    SelectCampaign(index);
    Prefs::SetInt(Selection::CampaignIndexKey, index);
    UpdateLanguages();
    BuildFiles(Selection::CampaignName());
    onCampaignChanged.Raise(campaignDropDown->SelectedText());
    shouldRestartScene = true;

    needToShowContentUpdMsg = IsNews(Selection::AnnouncedCampaignKey, Selection::CampaignName());
    UITextHolder::Instance->LoadFromJson();
    ReloadReaders();
    onChangeCampaign.Raise();
}

void UpdateAPIManager::LanguageSelectionChange(int index)
{
    SelectLanguage(index);
    Prefs::SetInt(Selection::LanguageIndexKey, index);
    BuildFiles(Selection::CampaignName());
    shouldRestartScene = true;
    ReloadReaders();
    onChangeLanguage.Raise();
    onLangChanged.Raise(selectedLanguage);

    needToShowContentUpdMsg = IsNews(Selection::AnnouncedLanguageKey, selectedLanguage);
    UITextHolder::Instance->LoadFromJson();
}

void UpdateAPIManager::BuildFiles(QString campaignName)
{
    SaveQuestionsToJsonFile(campaignName, selectedLanguage);
    SaveUITextToJsonFile(campaignName, selectedLanguage);
}

void UpdateAPIManager::ReloadReaders()
{
    if (QuizManager::Instance)
        QuizManager::Instance->LoadFromJson();
    if (ServerManager::Instance) {
        ServerManager::Instance->LoadFromJson();
        ServerManager::Instance->_AddCategoryDictonary();
    }
    Run(UpdateMedia());
    if (QuizManager::Instance)
        QuizManager::Instance->CheckAndLoadDownloadedCategoryImages();
    UpdateDataParser::Instance->CheckCampaignMissingData_And_ShowAlert();
}

Sequence UpdateAPIManager::ShowHideCampaignContentLoadedMessage(QString _recvdCampaignName)
{
    if (!_recvdCampaignName.isEmpty() && !isDownloadingNow) {
        campaignSelectionMsgTxt->Owner().Show();
        campaignSelectionMsgTxt->text = Concat("\"", _recvdCampaignName, " - ", Selection::Language(), "\" ",
                                               UITextHolder::Instance->TextOfIdentifierContaining("campaignLoadedTxt"));
        co_await Seconds(LoadedLineSeconds);
        campaignSelectionMsgTxt->text.clear();
    }
    campaignSelectionMsgTxt->Owner().Hide();
}

} // namespace skyvale
