/*
 * Steers a voices controller from outside, through preferences, stored archives and raised events,
 * and watches it through the loaded holder, the audio source, the log and the paths asked of a
 * fake web server. The clips of an archive are named after a language, so the name of the first
 * correct-answer clip tells which archive is loaded. Because archives are read on other threads,
 * tests poll for a result before they check what follows from it. A stored file and its language
 * have to be in place before the controller starts.
 */
#include "game/session/voices/VoicesCtrl.h"

#include "engine/media/AudioSource.h"
#include "engine/platform/Files.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"
#include "game/session/voices/VoicesHolder.h"
#include "support/FakeWebServer.h"
#include "support/StageTest.h"
#include "support/Tones.h"
#include "support/Waiting.h"
#include "support/Zipping.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using enum AnswersStatOngoingStates;

constexpr float ClipSeconds = 0.5f;

/// One clip in each of the lists, named after the language.
QByteArray ArchiveOf(const QString& language, const QStringList& lists = {"correctAnswer"})
{
    std::vector<ArchiveEntry> files;
    // The clip's file name is the bare language: "en" in the list "correctAnswer" becomes
    // VoicesHolder/correctAnswerVoices/en.
    for (const QString& list : lists)
        files.push_back({Concat("VoicesHolder/", list, "Voices/", language), Tones::Wav(440, ClipSeconds)});
    return Zip(files);
}

class Voices : public StageTest {
protected:
    Voices()
    {
        Prefs::SetString(Selection::CampaignKey, campaign->name);
        Prefs::SetString(Selection::LanguageKey, "ru");
        // Disabled, the content store holds its list and does nothing else.
        auto& store = canvas->AddChild("Store").Add<UpdateAPIManager>([](Component& it) { it.SetEnabled(false); });
        // The store shares this campaign with the fixture, so a test that changes voicesBundleLink
        // later changes it for the store as well.
        store.allcampaignsList = {campaign};
    }

    /// As at a start of the game scene.
    void Start()
    {
        // A test may start more than once. The earlier controller is destroyed and a frame is run
        // before the next one is added, so that the two don't answer the same events side by side.
        if (voices)
            voices->Owner().Destroy();
        player.RunFrame();
        voices = canvas->AddChild("Voices").Add<VoicesCtrl>();
        // Set before the next frame runs, so that the controller has its source from its first
        // frame on.
        voices->audioSource = voices->Owner().Add<AudioSource>();
        player.RunFrame();
    }

    void StartWith(const QString& language, const QByteArray& archive)
    {
        // With the file and the remembered language laid down first, the voices come from disk and
        // the web server sees no request for them.
        Files::WriteBytes(FileOf(language), archive);
        Prefs::SetString(VoicesCtrl::LanguageKey, language);
        Start();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(ComesToSpeak(language));
    }

    void ChooseLanguage(const QString& language)
    {
        Prefs::SetString(Selection::LanguageKey, language);
        UpdateAPIManager::onLangChanged.Raise(language);
    }

    /// Archives are read on other threads, in real time.
    bool Until(const std::function<bool()>& holds)
    {
        // Each try advances the game by at most 0.25 s, and tries repeat while the threads work.
        // How much game time passes is therefore not fixed; checks of exact times use player.Run
        // instead.
        return Eventually([&] { return player.RunUntil(holds, 0.25f); });
    }
    bool Logs(const QString& fragment)
    {
        return Until([&] { return log.Saw(fragment); });
    }
    bool ComesToSpeak(const QString& language)
    {
        return Until([&] { return SpokenLanguage() == language; });
    }

    static QString SpokenLanguage()
    {
        // Empty as long as no holder exists. Once there is one, at(0) needs a clip in this list,
        // so an archive awaited with ComesToSpeak must contain "correctAnswer", as ArchiveOf's
        // default does.
        return VoicesHolder::Instance ? VoicesHolder::Instance->correctAnswerVoices.at(0).Name().section('/', -1) : "";
    }

    /// The list from which the comment on a state came; empty for silence.
    QString CommentOn(AnswersStatOngoingStates state, int inRow)
    {
        // Cleared first, so that a clip left by an earlier call can't pass for the answer to this
        // one. From "VoicesHolder/scorredOkayVoices/ru" the middle part is taken and "Voices"
        // removed, which leaves "scorredOkay".
        voices->audioSource->clip = {};
        PlayerAnswersOngoingStatistics::onAnswerStateChanged.Raise(state, inRow);
        return voices->audioSource->clip.Name().section('/', 1, 1).remove(QString("Voices"));
    }

    QString FileOf(const QString& language) const { return data.filePath("VoicesStorage/" + language + "/voices"); }
    static bool IsDue() { return Prefs::Has(VoicesCtrl::DownloadDueKey); }

    // Must stay above campaign, whose initialiser asks it for a URL: members are built in the
    // order of their declaration.
    FakeWebServer web;
    std::shared_ptr<CampaignData> campaign =
        std::make_shared<CampaignData>(CampaignData{.name = "Space", .voicesBundleLink = web.Url("/v/")});
    Ref<VoicesCtrl> voices;
};

TEST_F(Voices, EachTurnOfARunHasItsOwnListAndAPlainOneToFallBackOn)
{
    // `own` is expected when the archive has all the lists named here, `plain` when it has just
    // correctAnswer and wrongAnswer. A perfect answer at two in a row is silent with either
    // archive.
    const struct {
        AnswersStatOngoingStates state;
        int inRow;
        QString own, plain;
    } cases[] = {
        {CORRECT, 1, "correctAnswer", "correctAnswer"},
        {WRONG, 2, "wrongAnswer", "wrongAnswer"},
        {SCORRED_OK, 2, "scorredOkay", "correctAnswer"},
        {SCORRED_PERFECT, 2, "", ""},
        {SCORRED_PERFECT, 3, "scorredPerfect", "correctAnswer"},
        {SCORRED_BADLY, 3, "scorredBadly", "wrongAnswer"},
        {CORRECT_AFTER_SEVERAL_WRONG, 1, "correctAnswerAfterSeveralWrong", "correctAnswer"},
    };
    StartWith("en", ArchiveOf("en", {"correctAnswer", "wrongAnswer"}));
    for (const auto& each : cases)
        EXPECT_EQ(CommentOn(each.state, each.inRow), each.plain);

    StartWith("ru", ArchiveOf("ru", {"correctAnswer", "wrongAnswer", "scorredOkay", "scorredPerfect", "scorredBadly",
                                     "correctAnswerAfterSeveralWrong"}));
    for (const auto& each : cases)
        EXPECT_EQ(CommentOn(each.state, each.inRow), each.own);

    // At three in a row the perfect list is certain, at four it shares the draws with scorredOkay.
    // For 200 independent draws with 98 expected, the standard deviation is about 7, so a margin
    // of 25 seldom fails by chance.
    std::map<QString, int> third, fourth;
    for (int draw = 0; draw < 200; ++draw) {
        ++third[CommentOn(SCORRED_PERFECT, 3)];
        ++fourth[CommentOn(SCORRED_PERFECT, 4)];
    }
    EXPECT_EQ(third["scorredPerfect"], 200);
    EXPECT_NEAR(fourth["scorredPerfect"], 98, 25);
    EXPECT_EQ(fourth["scorredPerfect"] + fourth["scorredOkay"], 200);
}

TEST_F(Voices, ACommentIsAnnouncedFromItsStartToItsEnd)
{
    QStringList events;
    VoicesCtrl::onPlayVoiceStarted.Subscribe(*canvas, [&](float length) { events << Concat("started ", length); });
    VoicesCtrl::onPlayVoiceFinished.Subscribe(*canvas, [&] { events << "finished"; });
    Start();
    voices->PlayCorrectAnswerVoice();
    EXPECT_THAT(events, testing::IsEmpty()) << "nothing is loaded";

    StartWith("en", ArchiveOf("en"));
    // This archive has no greeting, so the call is announced with length 0 and finished at once.
    // The comment after it starts with its own 0.5 s.
    voices->PlayStartGameVoice();
    voices->PlayCorrectAnswerVoice();
    // At 0.4 s the clip is still playing; the later 0.2 s bring it to 0.6 s, past its end.
    player.Run(ClipSeconds - 0.1f);
    EXPECT_THAT(events, ElementsAre("started 0", "finished", "started 0.5"));
    EXPECT_THAT(voices->audioSource->Played(), ElementsAre("VoicesHolder/correctAnswerVoices/en"));
    player.Run(0.2f);
    EXPECT_EQ(events.last(), "finished");
}

TEST_F(Voices, OnlyASuccessfulCampaignDownloadRenewsTheArchive)
{
    StartWith("ru", ArchiveOf("ru"));
    UpdateDataParser::onUpdateFinished.Raise(false, "");
    EXPECT_TRUE(Files::Exists(FileOf("ru")));
    EXPECT_FALSE(IsDue());

    // Success removes the stored file, but the voices already loaded stay in use.
    UpdateDataParser::onUpdateFinished.Raise(true, "{}");
    EXPECT_FALSE(Files::Exists(FileOf("ru")));
    EXPECT_EQ(SpokenLanguage(), "ru");

    // Served under "ru" but named "renewed", so the loaded name proves that the clips came from
    // the web.
    web.On("/v/ru/voices", {.body = ArchiveOf("renewed")});
    Start();
    // The download waits after a start: for these 4.9 s no request may go out.
    player.Run(4.9f);
    EXPECT_THAT(web.Paths(), testing::IsEmpty());
    ASSERT_TRUE(ComesToSpeak("renewed"));
    EXPECT_THAT(web.Paths(), ElementsAre("/v/ru/voices"));
    EXPECT_FALSE(IsDue());
}

TEST_F(Voices, ALanguageIsFetchedOnceAndEnglishStandsInForOneWithoutVoices)
{
    web.On("/v/en/voices", {.body = ArchiveOf("en")});
    StartWith("ru", ArchiveOf("ru"));

    ChooseLanguage("ar");
    ASSERT_TRUE(ComesToSpeak("en"));
    // Still on disk from StartWith, which is why no request for "ru" is among the paths below.
    ChooseLanguage("ru");
    ASSERT_TRUE(ComesToSpeak("ru"));
    ChooseLanguage("bg");
    // The first 404 was that of "ar", so a count of two means that "bg" has been answered too.
    ASSERT_TRUE(Until([&] { return log.Count("VOICE Voices asset bundle download error: 404") == 2; }));

    Start();
    ASSERT_TRUE(ComesToSpeak("en"));
    // English is fetched once, for "ar"; its stored file then serves "bg" as well. "bg" is asked
    // for twice, when chosen and again after the restart, because it never got a file.
    EXPECT_THAT(web.Paths(), ElementsAre("/v/ar/voices", "/v/en/voices", "/v/bg/voices", "/v/bg/voices"));
    EXPECT_TRUE(IsDue());
}

TEST_F(Voices, ABadLinkAnswerOrFileLeavesTheLoadedVoicesInPlace)
{
    StartWith("en", ArchiveOf("en"));

    web.On("/v/ru/voices", {.body = "<html>Please log in</html>"});
    ChooseLanguage("ru");
    ASSERT_TRUE(Logs("the answer is no archive of voices"));
    EXPECT_FALSE(Files::Exists(FileOf("ru")));
    EXPECT_TRUE(IsDue());

    campaign->voicesBundleLink = "file:///etc/";
    ChooseLanguage("ar");
    ASSERT_TRUE(Logs("is no web address"));

    // The closing record of a zip takes at least 22 bytes, so cutting off 30 removes it and the
    // archive can't be opened.
    Files::WriteBytes(FileOf("bg"), ArchiveOf("bg").chopped(30));
    ChooseLanguage("bg");
    ASSERT_TRUE(Logs(FileOf("bg") + " is no archive of voices"));
    // Gives an unwanted replacement time to appear before the loaded language is checked.
    player.Run(1);
    EXPECT_EQ(SpokenLanguage(), "en");
}

TEST_F(Voices, ADownloadThatEndsAfterAnotherLanguageWasChosenDoesNotTakeItsPlace)
{
    StartWith("en", ArchiveOf("en"));
    web.On("/v/ar/voices", {.body = ArchiveOf("ar")});
    // The handler runs while the request for "ru" is being answered, so the change to "ar" falls
    // in the middle of that download.
    web.OnEach("/v/ru/voices", [&](const FakeWebServer::Request&) {
        ChooseLanguage("ar");
        return FakeWebServer::Answer{.body = ArchiveOf("ru")};
    });

    ChooseLanguage("ru");
    EXPECT_TRUE(ComesToSpeak("ar"));
    // The late archive is still stored for another time; only the loaded voices and the remembered
    // language remain with "ar".
    EXPECT_TRUE(Until([&] { return Files::Exists(FileOf("ru")); }));
    EXPECT_EQ(Prefs::GetString(VoicesCtrl::LanguageKey), "ar");
}

} // namespace
} // namespace skyvale
