#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/content/CampaignRecords.h"
#include "game/content/QuizRecords.h"

#include <QColor>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace skyvale {

class Button;
class Dropdown;
class HttpRequest;
class Image;
class InputField;
class UiText;
class VideoPlayer;

enum class APIMenuState { None, SubMenu, ChangeContent, Update };

/// Who asked when the server failed: the start-up check, or the player from the menu.
enum class ServerErrorOnScreen { AutoUpdate, ManualUpdate };

/// The content store. It keeps the downloaded campaigns, builds the quiz and the UI texts for the campaign and language
/// that the player chose, fetches the media, and runs the menu in which all this is done. Each group of members below
/// names the source file that holds its code.
class UpdateAPIManager : public Component {
public:
    static inline Ref<UpdateAPIManager> Instance;

    // The content folder and the stored list: content/ContentFolder.cpp

    QString saveDataDirectoryPath;
    QString allCampaignFilePath;
    QString quizJsonFilePath;
    QString uiTextJsonFilePath;
    QString popupsTextJsonFilePath;
    /// Do not add a campaign's name to these folders by hand: `ContentPaths` makes it safe first.
    QString commonMediaFolderPath;
    QString questionImagesPath;
    QString questionVideosPath;
    QString charactersImagesPath;
    QString charactersImagesFolderPath;
    QString videosFolderPath;
    QString imagesFolderPath;
    QString backgroundVideoPath;

    /// Empty until a list is first read or stored.
    SharedCampaigns allCampaignsObj;
    std::vector<SharedCampaign> allcampaignsList;
    QString jsonOfDownloadedCampaigns;

    static QString GetExternalStoragePath();
    void SetAllFilesPath();
    Sequence SaveAllCampaignsToJson();
    void SetCampaignsList();
    /// The first stored campaign that bears the selected name, or null.
    const CampaignData* SelectedCampaign() const;
    void DeleteAllDownloadedFiles();
    static void DeleteSelectedCampaignAndLangPlayerPrefs();
    void SetToDefault();

    // The quiz, UI-text and popup files: content/BuiltFiles.cpp

    SharedCampaign currentCampaign;
    std::map<QString, std::vector<Category>> categoriesByCampaigns;
    Quiz quiz;
    UIInterfaceText uiInterfaceTxt;
    UIPopupText uiInterfacePopupTxt;

    /// Throws a `ContentError` for a campaign that makes no quiz.
    void SaveQuestionsToJsonFile(const QString& campaignName, const QString& lang);
    int GetQuestTypeIndex(const QString& campaignName, const QString& catgryName,
                          const CampaignData& currCampaign) const;
    int GetQuestTypeIndex(const QString& campaignName, const QString& categoryName) const;
    Sequence _SaveQuestionsToJsonFile();
    Sequence LoadQuestionsAgain();
    void SaveUITextToJsonFile(const QString& campaignName, const QString& lang);
    Sequence _SaveUITextToJsonFileWait(QString campaign, QString lang);
    Sequence _SaveUITextToJsonFile();
    Sequence LoadUITextAgain();
    void LoadUIInterfaceText();

    // The choice of campaign and language: content/CampaignChoice.cpp

    /// With the campaign's name.
    using CampaignChange = Event<QString>;
    /// With the language code.
    using LangChange = Event<QString>;
    using ChangeCampaign = Event<>;
    using ChangeLanguage = Event<>;

    static inline CampaignChange onCampaignChanged;
    static inline LangChange onLangChanged;
    static inline ChangeCampaign onChangeCampaign;
    static inline ChangeLanguage onChangeLanguage;

    Ref<Dropdown> campaignDropDown;
    Ref<Dropdown> languageDropDown;
    Ref<UiText> campaignSelectionMsgTxt;
    QStringList campaignNames;
    std::vector<int> campaignIdList;
    QStringList languageNames;
    QString selectedLanguage;
    int currentCampaignID = 0;
    bool needToShowContentUpdMsg = false;
    bool shouldRestartScene = false;

    const QString& SelectedLanguage() const { return selectedLanguage; }
    int CampaignID() const { return currentCampaignID; }
    void FillDropDownValues();
    void UpdateLanguages();
    void CampaignSelectionChange(int index);
    void LanguageSelectionChange(int index);
    Sequence ShowHideCampaignContentLoadedMessage(QString _recvdCampaignName);

    // The media download: download/MediaDownload.cpp

    bool isDownloadingNow = false;
    /// Of the language being fetched: logo, background picture, background video and splash picture.
    std::array<QString, 4> downloadLinks;

    void UpdateGameFromAPI();
    Sequence DownloadUIImagesVideos();
    Sequence DownloadImage(QString downloadlink, QString fileName, QString saveLocalFolderPath);
    Sequence DownloadVideo(QString downloadlink, QString fileName, QString saveLocalFolderPath);
    /// Eight bits a channel, whatever the picture came in.
    static QImage TextureToTexture2D(const QImage& texture);
    /// Counts the file of a failed request as missing, unless its link is at fault and another try would not help.
    void NoteFailedFetch(const HttpRequest& request, const QString& link);
    /// Gives the screen a few frames to itself between one file and the next.
    static Sequence PauseAfterFile();

    // The menu and its status line: download/UpdateMenu.cpp

    Ref<Object> updateMenuGO;
    std::vector<Ref<Object>> apiSettingSubMenuBtnsToMove;
    bool flipflop = false;
    APIMenuState currentApiMenuState = APIMenuState::None;
    Ref<Button> APIUpdateBtn;
    Ref<InputField> campaignIDInput;
    Ref<InputField> gameLanguageInput;
    Ref<Button> closeUpdateMenuBtn;
    Ref<Object> downloadBtnGO;
    Ref<Object> downloadConfirmationScreenGO;
    Ref<Object> selectYourContentTextGO;
    Ref<Image> progressButton;
    /// The status line.
    Ref<Object> finishedTextGO;
    /// Shown from the request to the end of the download.
    Ref<Object> finishedTextGOUpdate;
    QColor statusTextInitColor = Qt::black;
    Ref<Object> downloadingUpdatesText;
    Ref<Object> downloadingTextStatus;
    Ref<Object> apiAlertSignGO;
    Ref<UiText> campaignErrorMsgTxt;
    Ref<Object> serverErrorMsgPopup;
    Ref<UiText> serverErrorMsgTxt;
    Ref<Object> closeServerErrorPopupBtn;
    Ref<Object> retryFromServerErrorPopupBtn;
    Ref<Object> restartFromServerErrorPopupBtn;
    Ref<Object> downloadCompleteScreen;
    Ref<Object> restartScreen;
    Ref<Object> downldCompleteRestartTxtGO;
    int counterCLicks = 0;

    void APISubMenuAnimateBtnClick();
    Sequence AnimateSubMenu(bool canShowSubMenu);
    void ClickOpenUpdateMenu();
    void ClickOpenContentChangeMenu();
    void CloseBtnClick(Ref<Object> obj);
    void ShowUpdateView();
    void HideUpdateView();
    void HideDropDownMenu();
    void DisableDownloadControls();
    void ShowRestartScreenToApplyUpdate(bool isDownloadFinishedPopUp);
    void TryToConnectToNetwork();
    Sequence ResetCounter();

    UiText& StatusText() const;
    void ShowStatus(const QString& text);
    void SetStatusTextColor(QColor color);
    void SetStatusTextInitColor() { SetStatusTextColor(statusTextInitColor); }
    void ShowProgressMsg(const QString& msgText, QColor color, float delayToDisable);
    void UpdateDownloadProgress(float progressVal);
    void ResetDownloadProgress() { UpdateDownloadProgress(0); }
    void ShowCampaignDownloadErrorMsg(const QString& errorData);
    void SetActiveApiAlertText(bool activeStatus) { apiAlertSignGO->SetActive(activeStatus); }
    void ShowDownloadTextStatus() { downloadingUpdatesText->Show(); }
    void HideDownloadingUpdatesStatus() { downloadingUpdatesText->Hide(); }
    Sequence ResetUIOnServerFailure(QString errorTxt, ServerErrorOnScreen errorOnScreen);
    void ShowServerErrorPopup() { serverErrorMsgPopup->Show(); }
    void HideServerErrorPopup() { serverErrorMsgPopup->Hide(); }
    void HideDownloadCompleteScreen() { downloadCompleteScreen->Hide(); }

    // The campaign's pictures on the screens: download/ScreenMedia.cpp

    Ref<Image> splashImage;
    std::vector<Ref<Image>> allScreensLogo;
    std::vector<Ref<Image>> allBackgroundImages;
    /// The built-in pictures, by name. A campaign replaces the logos and backgrounds only when they are listed.
    std::vector<Sprite> imgsOther;
    std::vector<Sprite> allCharactersSprites;

    Sequence UpdateMedia();
    void UpdateAllImages();
    void UpdateSplashImage();
    void UpdateLogoImages();
    void UpdateBackgroundImages();
    void UpdateBonusCharacterImages();
    static void SetStoredTexToUI_IMG(const QString& imgFilePath, const Ref<Image>& image, int widthDivider);
    static void SetStoredTexToUI_IMG(const QImage& tex2D, Image& image);
    static std::vector<Sprite> SetStoredImgToSpriteList(const QStringList& characterPath);
    static QImage LoadPNG(const QString& filePath);
    static void UpdateVideoData(VideoPlayer& mediaPlayerObj, const QString& videoPath);
    void UpdateAllVideos() {}
    static int GetMaximumPlayersInRoom() { return 0; }

private:
    static inline const QString Refill = "Refill";

    void Awake() override;
    void Start() override;
    void Update() override;

    static Sequence UntilCampaignsArrive();
    SharedCampaign StoredCampaign(const QString& name) const;
    /// A name that is not stored leaves the current campaign as it is. False when there is none to work on.
    bool MakeCurrent(const QString& campaignName);

    Sequence RestoreChoice();
    Sequence _FillDropDownValues();
    void UpdateCampaigns();
    void SelectCampaign(int row);
    void SelectLanguage(int row);
    void BuildFiles(QString campaignName);
    void ReloadReaders();

    Sequence DownloadScreenMedia(QString campaignName, CampaignTranslations translation);
    Sequence DownloadCharacters(SharedCampaign campaign);
    Sequence DownloadQuestionMedia(SharedCampaign campaign);
    void StorePicture(const QByteArray& bytes, const QString& path);
    void EndCampaign(bool isLast);
    void ShowDownloadEnded();

    void OfferUpdateButton();
    void SetUpdateViewActive(bool active);
    void SetDropDownsInteractable(bool interactable);
    Sequence _ShowProgressMsg(QString msgText, QColor color, float delayToDisable);

    bool IsReplaceable(const QString& pictureName) const;

    int missedFiles_ = 0;
};

} // namespace skyvale
