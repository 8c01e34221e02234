/*
 * Checks that the sample content in the source tree is complete and consistent. SetUp() reads the
 * campaign list, and each test then follows its records to the texts, pictures, videos and voice
 * archives they name. Most checks go through sets, which drop repeats and compare in both
 * directions. A trace or message names the record or path at fault.
 */
#include "engine/media/Archive.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Pictures.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/CampaignRecords.h"
#include "support/Testing.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <vector>

namespace skyvale {
namespace {

// The order counts: translations are compared with this list as a sequence and later picked by its
// index.
const QStringList Languages{"en", "ar", "ru"};

// Links are relative to the sample directory and are appended as they stand, so an empty one would
// name the directory itself.
QString InSample(const QString& link)
{
    return SKYVALE_SOURCE_DIR "/sample/" + link;
}

QStringList LanguagesOf(const auto& record)
{
    QStringList languages;
    for (const auto& translation : record.translations)
        languages << translation.language;
    return languages;
}

class SampleTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto list = FromJson<CampaignsUpdateData>(Files::ReadText(InSample("campaigns.json")).value_or(""));
        ASSERT_TRUE(list);
        campaigns = list->campaigns;
        // A fatal failure in SetUp() keeps the test body from running; otherwise the loops over an
        // empty list would pass without checking anything.
        ASSERT_EQ(campaigns.size(), 2u);
    }

    std::vector<CampaignData> campaigns;
};

TEST_F(SampleTest, EveryQuestionCanBeAskedInEveryLanguage)
{
    for (const auto& campaign : campaigns) {
        EXPECT_EQ(LanguagesOf(campaign), Languages);
        QStringList categories;
        for (const auto& character : campaign.characters) {
            categories << character.translations.at(0).name;
            // The name was added just before, so codes count from "1" in the order of the
            // characters.
            EXPECT_EQ(character.code, QString::number(categories.size()));
        }
        for (const auto& question : campaign.questions) {
            SCOPED_TRACE(question.id);
            EXPECT_EQ(LanguagesOf(question), Languages);
            // A question names its category by the character's name in the first language, so
            // renaming one without the other breaks the link.
            EXPECT_THAT(categories, testing::Contains(question.category.value().name));
            EXPECT_EQ(std::ranges::count(question.answers, true, &AnswerUpdateData::isCorrect), 1);
            for (qsizetype language = 0; language < Languages.size(); ++language) {
                QSet<QString> distinct;
                for (const auto& answer : question.answers)
                    distinct << answer.translations.at(language).answer;
                // Two answers that read the same in one language shrink the set to 3, even if they
                // differ in the others.
                EXPECT_EQ(distinct.size(), 4);
            }
        }
    }
}

TEST_F(SampleTest, EveryPictureDecodesAndEveryVideoIsThere)
{
    QSet<QString> pictures;
    QSet<QString> videos;
    for (const auto& campaign : campaigns) {
        for (const auto& screens : campaign.translations) {
            pictures << screens.logo << screens.backgroundImage << screens.splashScreenImage;
            videos << screens.backgroundVideo;
        }
        for (const auto& character : campaign.characters)
            pictures << character.image;
        for (const auto& question : campaign.questions) {
            for (const auto& translation : question.translations) {
                pictures << translation.image;
                videos << translation.video;
            }
        }
    }
    // An empty link stands for no picture and is taken out first. Screens and questions may share
    // a file, which the set loads only once.
    for (const QString& link : pictures.subtract({""}))
        EXPECT_FALSE(Pictures::Load(InSample(link)).isNull()) << link.toStdString();
    // Videos are only looked for, not decoded.
    for (const QString& link : videos.subtract({""}))
        EXPECT_TRUE(Files::Exists(InSample(link))) << link.toStdString();
}

TEST_F(SampleTest, EveryVoiceArchiveFillsAllSevenListsWithClipsThatDecode)
{
    const QSet<QString> expected{"correctAnswerVoices",
                                 "wrongAnswerVoices",
                                 "scorredPerfectVoices",
                                 "scorredOkayVoices",
                                 "scorredBadlyVoices",
                                 "startGameVoices",
                                 "correctAnswerAfterSeveralWrongVoices"};
    for (const auto& campaign : campaigns) {
        for (const QString& language : Languages) {
            // Nothing is put between link and language, so the link has to end with its own slash.
            const QString path = InSample(campaign.voicesBundleLink + language + "/voices");
            SCOPED_TRACE(path.toStdString());
            const auto entries = Archive::Unzip(Files::ReadBytes(path).value_or(""));
            ASSERT_TRUE(entries);
            QSet<QString> lists;
            for (const auto& [name, bytes] : *entries) {
                EXPECT_TRUE(name.startsWith("VoicesHolder/") && AudioClip::FromBytes(bytes, name))
                    << name.toStdString();
                // Takes the folder below the top one: "VoicesHolder/startGameVoices/a" gives
                // "startGameVoices". A list without clips thus never appears and fails the
                // comparison.
                lists << name.section('/', 1, 1);
            }
            EXPECT_EQ(lists, expected);
        }
    }
}

TEST_F(SampleTest, TheInterfaceTextsAreThoseOfTheirSources)
{
    QSet<QString> written;
    for (const QString& path : Files::List(SKYVALE_SOURCE_DIR "/tools/media/ui-texts")) {
        for (const QString& row : Files::ReadText(path).value_or("").split('\n')) {
            // The identifier is the part of a row before the first tab. Blank rows and those
            // starting with # hold none.
            if (!row.trimmed().isEmpty() && !row.startsWith('#'))
                written << row.section('\t', 0, 0);
        }
    }
    for (const auto& campaign : campaigns) {
        QSet<QString> served;
        for (const auto& text : campaign.userInterfaceTexts)
            served << text.identifier;
        // Fails both for a text added to the sources but not yet served and for one still served
        // after its removal. Only identifiers are compared, so a changed wording goes unnoticed
        // here.
        EXPECT_EQ(served, written) << "Run tools/media/build-sample --json-only";
    }
}

} // namespace
} // namespace skyvale
