#pragma once

#include "game/content/TipRecords.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The campaign list, as the content service sends it and as the device stores it. Names and language codes are always
// compared exactly.

namespace skyvale {

/// A campaign's name and the links of its screen media in one language.
struct CampaignTranslations {
    QString language;
    QString name;
    QString description;
    QString logo;
    QString backgroundImage;
    QString splashScreenImage;
    QString backgroundVideo;
    QString serverTutorialVideo;
    QString clientTutorialVideo;

    void Members(auto& member)
    {
        member("language", language);
        member("name", name);
        member("description", description);
        member("logo", logo);
        member("backgroundImage", backgroundImage);
        member("splashScreenImage", splashScreenImage);
        member("backgroundVideo", backgroundVideo);
        member("serverTutorialVideo", serverTutorialVideo);
        member("clientTutorialVideo", clientTutorialVideo);
    }
};

struct CharacterTranslations {
    QString language;
    QString name;
    QString description;

    void Members(auto& member)
    {
        member("language", language);
        member("name", name);
        member("description", description);
    }
};

/// A character stands for the question category of the same name.
struct CharacterUpdateData {
    QString name;
    /// The category's number, as decimal text.
    QString code;
    QString image;
    std::vector<CharacterTranslations> translations;

    void Members(auto& member)
    {
        member("name", name);
        member("code", code);
        member("image", image);
        member("translations", translations);
    }
};

struct NameTranslation {
    QString language;
    QString name;

    void Members(auto& member)
    {
        member("language", language);
        member("name", name);
    }
};

struct Category {
    QString name;
    int id = 0;
    /// The service's value is ignored: the code comes from the category's character.
    int catCode = 0;
    std::vector<NameTranslation> translations;

    void Members(auto& member)
    {
        member("name", name);
        member("id", id);
        member("catCode", catCode);
        member("translations", translations);
    }
};

struct AnswerTranslations {
    QString language;
    QString answer;

    void Members(auto& member)
    {
        member("language", language);
        member("answer", answer);
    }
};

struct AnswerUpdateData {
    /// Shown in a language that has no translation of it.
    QString answer;
    bool isCorrect = false;
    std::vector<AnswerTranslations> translations;

    void Members(auto& member)
    {
        member("answer", answer);
        member("isCorrect", isCorrect);
        member("translations", translations);
    }
};

struct QuestionTranslations {
    QString language;
    QString text;
    QString image;
    QString video;

    void Members(auto& member)
    {
        member("language", language);
        member("text", text);
        member("image", image);
        member("video", video);
    }
};

struct QuestionsUpdateData {
    int id = 0;
    QString question;
    int time = 0;
    std::vector<QuestionTranslations> translations;
    std::optional<Category> category;
    std::vector<AnswerUpdateData> answers;

    void Members(auto& member)
    {
        member("id", id);
        member("question", question);
        member("time", time);
        member("translations", translations);
        member("category", category);
        member("answers", answers);
    }
};

using UITranslations = TextTranslation;

struct UIUpdateData {
    QString identifier;
    std::vector<UITranslations> translations;

    void Members(auto& member)
    {
        member("identifier", identifier);
        member("translations", translations);
    }
};

/// Everything for one quiz theme.
struct CampaignData {
    int id = 0;
    /// What the selection and the media folders know the campaign by.
    QString name;
    bool adsActive = false;
    /// Empty for a campaign without voice-overs.
    QString voicesBundleLink;
    bool isVoiceChatAvailable = false;
    QString distributionModel;
    QStringList compatibleGames;
    std::vector<CampaignTranslations> translations;
    std::vector<CharacterUpdateData> characters;
    std::vector<TextTipsUpdateData> textTips;
    std::vector<VideoTipsUpdateData> videoTips;
    std::vector<ImageTipsUpdateData> imageTips;
    std::vector<UIUpdateData> userInterfaceTexts;
    /// A question's position here is the number of its media files.
    std::vector<QuestionsUpdateData> questions;

    void Members(auto& member)
    {
        member("id", id);
        member("name", name);
        member("adsActive", adsActive);
        member("voicesBundleLink", voicesBundleLink);
        member("isVoiceChatAvailable", isVoiceChatAvailable);
        member("distributionModel", distributionModel);
        member("compatibleGames", compatibleGames);
        member("translations", translations);
        member("characters", characters);
        member("textTips", textTips);
        member("videoTips", videoTips);
        member("imageTips", imageTips);
        member("userInterfaceTexts", userInterfaceTexts);
        member("questions", questions);
    }
};

struct CampaignsUpdateData {
    std::vector<CampaignData> campaigns;

    void Members(auto& member) { member("campaigns", campaigns); }
};

/// A list is never edited once it is read, only replaced, and whoever still holds one of its campaigns keeps it alive.
using SharedCampaigns = std::shared_ptr<const CampaignsUpdateData>;
using SharedCampaign = std::shared_ptr<const CampaignData>;

} // namespace skyvale
