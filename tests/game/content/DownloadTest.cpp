/*
 * Runs whole content updates against the fake web server and checks what was requested, what
 * reached the disk and what the player sees. A typical test offers campaigns, launches, starts the
 * download from the welcome screen or the menu, and steps frames until a screen or file state
 * appears. Calling Launch again stands for a restart: stored files and the server's request log
 * carry over, which is how interrupted, damaged and outdated downloads are tested. The start-up
 * checks use the same fixture under another name.
 */
#include "engine/media/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Services.h"
#include "game/content/ContentTest.h"
#include "game/download/AutoUpdateFromApiCtrl.h"
#include "game/download/DownloadStatus.h"

#include <QBuffer>
#include <QDir>

namespace skyvale {
namespace {

using testing::ElementsAre;
using Answer = FakeWebServer::Answer;

class Download : public ContentTest {
protected:
    /// A link that answers with a small JPEG, whatever its name.
    QString Link(const QString& path)
    {
        // Width and height differ on purpose for the size checks: a logo must come out as 8 by 4,
        // while a background sprite must be 4 by 4.
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer jpeg;
        picture.save(&jpeg, "JPEG");
        web.On(path, {.body = jpeg.data()});
        return web.Url(path);
    }

    /// Two campaigns, of which the second has one picture, "/late.png".
    void OfferTwo()
    {
        // The picture belongs to the second campaign, so a download can be stopped after the first
        // campaign has ended but before this file is stored. Its link must be set before Offer
        // turns the campaigns into JSON.
        CampaignData second = SmallCampaign(2, "Sea", {"en"});
        second.questions[0].translations[0].image = Link("/late.png");
        Offer({SmallCampaign(1, "Sky"), second});
    }

    bool IsConnected()
    {
        return player->RunUntil([] { return Services::Rooms().IsConnected(); }, 2);
    }
    // Files are numbered by the question's position, not its id: question 1 is the first, hence
    // 0.png.
    static inline const QString LatePicture = "QuestionsImgs/Sea/en/0.png";
};

TEST_F(Download, FetchesEveryFileInOrderWhileTheBarMoves)
{
    CampaignData campaign = SmallCampaign(1, "Sky", {"en"});
    campaign.translations[0] = {.language = "en",
                                .logo = Link("/logo.jpg") + "?v=2",
                                .backgroundImage = Link("/back.png"),
                                .splashScreenImage = Link("/splash.webp"),
                                .backgroundVideo = Link("/back.mp4")};
    campaign.characters[0].image = Link("/star.png");
    // This link is absent from the requests expected below, so the downloader has to pass over it.
    campaign.questions[0].translations[0].video = Link("/tutorVidServerSide.mp4");
    // As the second question of the campaign its media are stored under number 1, although its id
    // is 2.
    AddQuestion(campaign, 2, "Stars").translations[0] = {"en", "Why?", Link("/why.jpeg"), Link("/why.mp4")};
    Offer({campaign});
    Launch();
    player->Tap("DownloadContent");

    QStringList steps;
    // The condition runs repeatedly while the download proceeds, so it doubles as a sampler of the
    // bar and the status text.
    ASSERT_TRUE(player->RunUntil([&] {
        if (Store().isDownloadingNow)
            steps << Concat(Store().progressButton->fillAmount, " ", Store().StatusText().text);
        return Store().downloadCompleteScreen->IsActive();
    }));
    // Many samples show the same stage; one of each is left, in order of first appearance. A stage
    // that came back later would not show up here.
    steps.removeDuplicates();
    EXPECT_THAT(steps, ElementsAre("0 Downloading updates…", "0.2 Downloading the scenery…",
                                   "0.5 Downloading the characters…", "0.75 Downloading the questions…"));

    // The list is requested twice, first by the start-up check and then by the download itself.
    // The query string of the logo's link is not part of the recorded path.
    QStringList expected{ListPath, ListPath, "/logo.jpg", "/back.png", "/back.mp4", "/splash.webp"};
    // The legal texts are fetched in five languages, although this campaign has English alone.
    for (const QString language : {"ar", "bg", "en", "ro", "ru"})
        expected << "/termsandConditions/" + language + ".txt"
                 << "/privacypolicy/" + language + ".txt";
    EXPECT_EQ(web.Paths(), expected << "/star.png"
                                    << "/why.jpeg"
                                    << "/why.mp4");
    EXPECT_EQ(web.requests[0].query, "gameId=12");

    for (const char* file : {"api_json", "PopupsSV.json", "CampaignsCommonMedia/Sky/en/backgroundVideo.mp4",
                             "CharactersImgs/Sky/0.png", "QuestionsImgs/Sky/en/1.png", "QuestionsVideos/Sky/en/1.mp4",
                             "TermsAndConditions/bg.txt", "PrivacyPolicy/ru.txt"})
        EXPECT_TRUE(IsStored(file)) << file;
    // The splash screen was requested, as the list above shows, but its .webp link must leave no
    // stored picture.
    EXPECT_FALSE(IsStored("CampaignsCommonMedia/Sky/en/SplashScreen.png"));
    // The server sent a JPEG, so the PNG signature proves that the picture was converted before it
    // was stored.
    EXPECT_TRUE(Files::ReadBytes(ContentPaths::ScreenMedia("Sky", "en") + "/Logo.png")->startsWith("\x89PNG"));

    player->Tap("CloseDownloadComplete");
    WaitForIdleScreen(*player);
    // A background sprite covers half the width of the stored picture: 8 / 2 = 4.
    EXPECT_EQ(Store().allBackgroundImages.at(0)->sprite.NativeSize(), (Vec2{4, 4}));
    EXPECT_EQ(Store().allScreensLogo.at(0)->sprite, Store().allScreensLogo.at(1)->sprite);
    EXPECT_EQ(Store().allScreensLogo.at(0)->sprite.NativeSize(), (Vec2{8, 4}));
}

// Campaign and language names become folder names, so both are given here as paths that climb
// upwards.
TEST_F(Download, NamesFromTheServiceCannotLeaveTheContentFolder)
{
    CampaignData campaign = SmallCampaign(1, "../../out", {"../.."});
    campaign.translations[0].logo = campaign.characters[0].image = Link("/any.png");
    campaign.questions[0].translations[0].image = Link("/any.png");
    Offer({campaign});
    Launch();
    DownloadContent(*player);

    EXPECT_FALSE(Files::Exists(data.filePath("out")) || Files::Exists(data.filePath("../Logo.png")));
    const QString picture = LoadQuiz().questionList.at(0).spritePath;
    // The path is resolved first, because one that begins with the right folder could still lead
    // out of it through "..".
    EXPECT_TRUE(QDir::cleanPath(picture).startsWith(ContentPaths::QuestionPictures()) && Files::Exists(picture));
    // The logo is found again, so writing and reading must turn the odd names into the same path.
    EXPECT_EQ(Store().allScreensLogo.at(0)->sprite.NativeSize(), (Vec2{8, 4}));
}

TEST_F(Download, SucceedsOnlyAfterTheLastCampaignAndIsRepeatedWhenKilledBefore)
{
    OfferTwo();
    Launch();
    player->Tap("DownloadContent");
    // The finished event comes once for each campaign, so the first one arrives while the second
    // campaign is still loading. The next checks show that it must not be taken for the end of the
    // whole download.
    ASSERT_TRUE(player->RunUntil([&] { return !endings.empty(); }));
    EXPECT_TRUE(Store().isDownloadingNow && player->Sees("StatusLine"));
    EXPECT_FALSE(player->Sees("CloseDownloadComplete") || player->CanPress("Play"));
    // Called directly because the screen offers no way to start a second download now. The count
    // stays at 2: one request from the start-up check and one from the running download.
    UpdateDataParser::Instance->DownloadCampainUpdData();
    player->RunFrame();
    EXPECT_EQ(web.Paths().count(ListPath), 2) << "a second download must be refused";
    // If the picture were already there, the restart below would prove nothing.
    ASSERT_FALSE(IsStored(LatePicture));

    // This restart cuts off the running download, and the new game must begin it again without a
    // tap. The three successes are one from before the restart and two from the repeated download
    // of both campaigns.
    Launch();
    player->WaitFor("CloseDownloadComplete");
    EXPECT_THAT(endings, ElementsAre(true, true, true));
    EXPECT_TRUE(IsStored(LatePicture));
    player->Run(3);
    EXPECT_EQ(FirstQuestion(), "Sky 1 en");
}

TEST_F(Download, IsKnownToBeUnfinishedFromTheMomentItDeletes)
{
    OfferTwo();
    LaunchWithContent();
    UpdateFromMenu();
    // Stops as soon as the old list is gone, with the new content not yet complete. A restart at
    // this point must repeat the download, so the unfinished state has to be on disk by then.
    ASSERT_TRUE(player->RunUntil([] { return !IsStored("api_json"); }));
    Launch();
    player->WaitFor("CloseDownloadComplete");
    EXPECT_TRUE(IsStored(LatePicture));
}

// One way to lose a file. isRepaired tells whether the next start should fetch the content again;
// it is false for a 404, since asking again for a wrong link would not help.
struct Loss {
    const char* name;
    Answer answer;
    bool isRepaired;
};

class LostFile : public Download, public testing::WithParamInterface<Loss> {};

TEST_P(LostFile, LeavesTheContentPlayableAndIsFetchedAtTheNextStartUnlessItsLinkIsWrong)
{
    OfferTwo();
    // The answer is worked out at the time of the request, because one case has to change the disk
    // while the download is running.
    web.OnEach("/late.png", [&, picture = Pictures::EncodePng(QImage(1, 1, QImage::Format_Mono))](const auto&) {
        Answer answer = GetParam().answer;
        // Cases with an error status or a fault are passed on as they are. The default answer
        // falls through to the case where the picture arrives but cannot be stored.
        if (answer.status != "200 OK" || answer.fault != FakeWebServer::Fault::None)
            return answer;
        // A plain file in the place of the folder makes storing the picture fail. The repair at
        // the next start has to get past it too.
        Files::WriteText(ContentPaths::QuestionPictures(), "A file where the folder should be");
        return Answer{.body = picture};
    });
    Launch();
    player->Tap("DownloadContent");
    player->WaitFor("CloseDownloadComplete");
    // The player is told of missing files just when a later start can bring them.
    EXPECT_EQ(player->Reads("files are missing"), GetParam().isRepaired);

    player->Tap("CloseDownloadComplete");
    WaitForIdleScreen(*player);
    EXPECT_FALSE(UpdateDataParser::Instance->needToCheckAPIData);
    // A lost file is not requested again within the same session; repair waits for the next start.
    EXPECT_EQ(web.Paths().count("/late.png"), 1);

    // From here on the link works in all four cases. After a 404 the picture must still be
    // missing, which shows that no new download was made.
    Link("/late.png");
    Launch();
    if (GetParam().isRepaired)
        player->Tap("CloseDownloadComplete");
    WaitForIdleScreen(*player);
    EXPECT_EQ(IsStored(LatePicture), GetParam().isRepaired);
    // Reaching the idle screen with no dialog to close shows that a repaired download is not
    // repeated at each start.
    Launch();
    WaitForIdleScreen(*player);
}

INSTANTIATE_TEST_SUITE_P(, LostFile,
                         testing::Values(Loss{"ServerFails", {.status = "503 Service Unavailable"}, true},
                                         Loss{"Cut", {.body = "Half", .fault = FakeWebServer::Fault::CutHalfway}, true},
                                         Loss{"CannotBeWritten", {}, true},
                                         Loss{"NotFound", {.status = "404 Not Found"}, false}),
                         [](const auto& each) { return each.param.name; });

TEST_F(Download, AFailedRequestSaysSoEndsOnceAndDeletesNothing)
{
    OfferTwo();
    LaunchWithContent();
    const auto digest = DownloadStatus::Digest();
    OpenUpdateMenu();

    // The 500 comes last because it also opens the server failure screen, which is examined and
    // closed after the loop. The entry for another game is well-formed JSON, so it gets a message
    // of its own instead of "makes no sense".
    const std::pair<Answer, QString> cases[] = {
        {{.body = ""}, "makes no sense"},
        {{.body = "null"}, "makes no sense"},
        {{.body = R"({"campaigns":[{"id":)"}, "makes no sense"},
        {{.body = ToJson(CampaignsUpdateData{{SmallCampaign(1, "")}}).toUtf8()}, "makes no sense"},
        {{.status = "404 Not Found"}, "(404 Not Found)"},
        {{.body = R"({"campaigns":[{"name":"For another game"}]})"}, "no quiz for this game"},
        {{.status = "500 Internal Server Error"}, "Server Error."},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE((answer.status + answer.body).toStdString());
        // With the list emptied for each case, a single false proves that the attempt ended
        // exactly once.
        endings.clear();
        web.On(ListPath, answer);
        player->Tap("StartDownload");
        player->Tap("ConfirmDownload");
        player->Run(1);
        EXPECT_TRUE(player->WaitFor("StatusLine").text.contains(message));
        EXPECT_THAT(endings, ElementsAre(false));
        EXPECT_FALSE(Store().isDownloadingNow || UpdateDataParser::Instance->needToCheckAPIData);
        EXPECT_TRUE(IsStored("api_json") && IsStored("QuestionSV.json") && DownloadStatus::IsFinished());
        EXPECT_EQ(DownloadStatus::Digest(), digest);
        // Otherwise the next case could read the message left by this one.
        player->WaitUntilGone("StatusLine");
    }
    EXPECT_EQ(player->Find("ServerFailureText")->text,
              "The update failed.\n(500 Internal Server Error)\nPlease try again later.");
    // Opened from the menu, the failure screen can just be closed. At start-up it offers a retry
    // instead and has no close button.
    EXPECT_FALSE(player->Sees("RetryCheck"));
    player->Tap("CloseServerFailure");
    EXPECT_TRUE(player->CanPress("CloseMenu"));
}

using StartUpCheck = Download;

TEST_F(StartUpCheck, DownloadsOnlyWhenTheListHasChanged)
{
    OfferTwo();
    LaunchWithContent("Sea");
    // One request for the list and none for media: an unchanged list starts no download.
    EXPECT_THAT(web.Paths(), ElementsAre(ListPath));
    EXPECT_TRUE(IsConnected());

    Offer({SmallCampaign(3, "Land", {"ru"}), SmallCampaign(2, "Sea")});
    Launch();
    player->WaitFor("CloseDownloadComplete");
    player->Run(3);
    // Names and ids keep the order of the service's list, not that of the ids.
    EXPECT_THAT(Store().campaignNames, ElementsAre("Land", "Sea"));
    EXPECT_THAT(Store().campaignIdList, ElementsAre(3, 2));
    // The quiz now comes from the first campaign on the new list, in its one language, though
    // "Sea" is still offered.
    EXPECT_EQ(FirstQuestion(), "Land 1 ru");
    // This digest begins with a zero, so the check also shows that leading zeros are kept.
    EXPECT_EQ(AutoUpdateFromApiCtrl::CalculateMD5FromString("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(StartUpCheck, AFirstStartWithoutAServerSaysWhyAndCanTryAgain)
{
    web.On(ListPath, {.status = "404 Not Found"});
    Launch();
    EXPECT_TRUE(player->WaitFor("StartUpReason").text.endsWith("cannot be reached.\n(404 Not Found)"));
    // With no stored content there is nothing to play, so the update cannot be skipped, unlike in
    // the next test.
    EXPECT_FALSE(player->Sees("SkipUpdate") || IsConnected());
    EXPECT_TRUE(UpdateDataParser::Instance->needToCheckAPIData && Store().apiAlertSignGO->IsActive());

    OfferTwo();
    // The retry repeats just the check; the download still needs its own tap on the welcome
    // screen.
    player->Tap("RetryCheck");
    player->WaitToRead("Welcome!");
    player->Tap("DownloadContent");
    player->WaitFor("CloseDownloadComplete");
    EXPECT_FALSE(UpdateDataParser::Instance->needToCheckAPIData || Store().apiAlertSignGO->IsActive());
}

TEST_F(StartUpCheck, StoredContentIsPlayableWhetherTheServiceFailsOrIsAbsent)
{
    OfferTwo();
    LaunchWithContent();

    web.On(ListPath, {.status = "500 Internal Server Error"});
    Launch();
    EXPECT_EQ(player->WaitFor("ServerFailureText").text, "The update failed.\n(500 Internal Server Error)");
    EXPECT_TRUE(player->CanPress("RetryCheck") && player->CanPress("RestartGame") && IsConnected());
    EXPECT_FALSE(player->Sees("CloseServerFailure"));
    player->Tap("SkipUpdate");
    WaitForIdleScreen(*player);

    // Here no server answers at all, as opposed to one that answers with an error. The address is
    // set before Launch so that the new game starts with it.
    options.settings.content = FakeWebServer::UnreachableUrl();
    Launch();
    player->Tap("SkipUpdate");
    WaitForIdleScreen(*player);
    EXPECT_TRUE(IsConnected());
    EXPECT_FALSE(UpdateDataParser::Instance->needToCheckAPIData);
}

} // namespace
} // namespace skyvale
