/*
 * Runs Http's gets, posts and downloads against a fake web server and checks how each outcome is
 * told apart: success, a bad status, a network failure or a failed write. A test first gives the
 * server an answer for each path, then starts a request and lets the event loop turn until the
 * request is done. The request object owns the transfer: its destruction ends one that is still
 * running.
 */
#include "engine/platform/Http.h"
#include "engine/platform/Files.h"
#include "support/FakeWebServer.h"
#include "support/Testing.h"
#include "support/Waiting.h"

#include <QTemporaryDir>

namespace skyvale {
namespace {

using Fault = FakeWebServer::Fault;
using namespace std::chrono_literals;

// Takes the request over and hands it back, so a test can start it and wait in one expression. A
// wait that runs out is only recorded as a failure, and the caller goes on with the unfinished
// request.
HttpRequest Finished(HttpRequest request)
{
    EXPECT_TRUE(Eventually([&] { return request.IsDone(); }));
    return request;
}

FakeWebServer::Answer RedirectTo(const QString& location)
{
    return {.status = "302 Found", .body = "moved", .headers = {{"Location", location}}};
}

class HttpTest : public testing::Test {
protected:
    // A request that goes lets its reply go in a later turn of the event loop, which a test must give it. An aborted
    // reply also has parts in Qt's own network thread, which go a few turns later, so a loaded machine needs longer.
    ~HttpTest() override
    {
        // This runs before the members are destroyed, so the server still exists while the replies
        // go. Deferred deletes are sent by name because processEvents does not carry them out
        // outside a running event loop.
        for (const QDeadlineTimer settled(100); !settled.hasExpired(); QThread::msleep(1)) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    FakeWebServer web;
    QTemporaryDir folder;
    // Initialised from folder, so it must stay declared below it. The videos folder does not exist
    // yet, and a download has to create it.
    const QString path = folder.filePath("videos/0.mp4");
};

TEST_F(HttpTest, GetsThroughARedirect)
{
    // The relative location has to be resolved against the first address, and its query has to
    // survive the hop.
    web.On("/old", RedirectTo("/new?gameId=12"));
    web.On("/new", {.body = "سلام"});

    const auto request = Finished(Http::Get(web.Url("/old")));

    EXPECT_FALSE(request.Failed());
    EXPECT_EQ(request.Text(), "سلام");
    EXPECT_EQ(request.Progress(), 1);
    EXPECT_EQ(web.requests.back().query, "gameId=12");
}

TEST_F(HttpTest, PostsABodyWithHeaders)
{
    web.On("/report", {.body = "SUCCESS"});

    const auto request = Finished(Http::Post(web.Url("/report"), "{}", {{"Content-Type", "application/json"}}));

    EXPECT_EQ(request.Text(), "SUCCESS");
    ASSERT_EQ(web.requests.size(), 1);
    EXPECT_EQ(web.requests[0].method, "POST");
    EXPECT_EQ(web.requests[0].body, "{}");
    EXPECT_EQ(web.requests[0].headers["content-type"], "application/json");
}

TEST_F(HttpTest, ARedirectedPostIsNotTakenForDelivered)
{
    web.On("/report", RedirectTo("/login"));
    web.On("/login", {.body = "Welcome"});

    // Following the redirect would end in a successful "Welcome" from the login page, and the
    // report would seem delivered. The 302 itself is therefore the failure.
    EXPECT_EQ(Finished(Http::Post(web.Url("/report"), "{}", {{"Content-Type", "text/plain"}})).Error(), "302 Found");
}

TEST_F(HttpTest, AFailedStatusIsItsLine)
{
    for (const char* line : {"500 Internal Server Error", "404 Not Found", "401 Unauthorized"}) {
        web.On("/", {.status = line, .body = "a page about it"});

        const auto request = Finished(Http::Get(web.Url("/")));

        EXPECT_EQ(request.Failure(), HttpFailure::Status);
        EXPECT_EQ(request.Error(), line);
        // The body of an error page is withheld, so a caller that reads only the text cannot take
        // it for data.
        EXPECT_EQ(request.Text(), "");
    }
}

TEST_F(HttpTest, NetworkFailuresNeverSayError)
{
    web.On("/Error-cut", {.body = "0123456789", .fault = Fault::CutHalfway});
    web.On("/stall", {.fault = Fault::Stall});
    web.On("/stall-halfway", {.body = "0123456789", .fault = Fault::StallHalfway});
    // One byte more than the limit of 100 set below. The other bodies stay under it, so they fail
    // for their own reason.
    web.On("/large", {.body = QByteArray(101, 'x')});
    web.On("/circle", RedirectTo("/circle"));
    // The file really exists and is readable, so the empty text checked below shows that neither
    // the redirect nor the direct file address was followed.
    Files::WriteText(path, "private");
    web.On("/to-file", RedirectTo("file://" + path));
    // Only the stalled answers get a short timeout. The others have 20 seconds, so that a slow
    // machine does not turn their failure into a timeout.
    const std::tuple<QString, QString, std::chrono::milliseconds> cases[] = {
        {FakeWebServer::UnreachableUrl("/Error"), "Cannot connect to the server", 20s},
        {web.Url("/Error-cut"), "The connection was cut", 20s},
        {web.Url("/stall"), "The request timed out", 100ms},
        {web.Url("/stall-halfway"), "The request timed out", 100ms},
        {web.Url("/large"), "The answer is too large", 20s},
        {web.Url("/circle"), "Too many redirects", 20s},
        {web.Url("/to-file"), "Redirected to an unsafe address", 20s},
        {"file://" + path, "Not an http or https address", 20s},
        {path, "Not an http or https address", 20s},
    };
    for (const auto& [link, error, timeout] : cases) {
        const auto request = Finished(Http::Get(link, {.maxBytes = 100, .timeout = timeout}));

        EXPECT_EQ(request.Failure(), HttpFailure::Network) << qPrintable(link);
        EXPECT_EQ(request.Error(), error) << qPrintable(link);
        EXPECT_EQ(request.Text(), "");
    }
}

TEST_F(HttpTest, OnlyACompleteDownloadReplacesTheFile)
{
    const QByteArray video = QByteArray("0123456789").repeated(1'000'000);
    web.On("/video", {.body = video});
    web.On("/cut", {.body = "0123456789", .fault = Fault::CutHalfway});
    web.On("/gone", {.status = "410 Gone", .body = "a page about it"});
    web.On("/empty", {});

    // The order matters: the first download puts the video in place, and the three failing ones
    // must then leave it alone. The last of them fails in writing because path is a file and
    // cannot serve as a folder.
    EXPECT_FALSE(Finished(Http::Download(web.Url("/video"), path)).Failed());
    EXPECT_TRUE(Finished(Http::Download(web.Url("/cut"), path)).Failed());
    EXPECT_TRUE(Finished(Http::Download(web.Url("/gone"), path)).Failed());
    EXPECT_EQ(Finished(Http::Download(web.Url("/video"), path + "/below")).Failure(), HttpFailure::Write);
    // Compared inside EXPECT_TRUE, so a mismatch does not print ten million bytes.
    EXPECT_TRUE(Files::ReadBytes(path) == video);

    // An empty body that arrives whole is a success, so here the old content does go.
    EXPECT_FALSE(Finished(Http::Download(web.Url("/empty"), path)).Failed());
    EXPECT_EQ(Files::ReadBytes(path), QByteArray());
}

TEST_F(HttpTest, DestroyingADownloadHalfwayLeavesNothingBehind)
{
    web.On("/video", {.body = QByteArray(1000, 'x'), .fault = Fault::StallHalfway});
    {
        const auto request = Http::Download(web.Url("/video"), path);
        // The server stops after 500 of 1000 bytes, which makes the progress exactly 0.5. Leaving
        // the block then destroys the request in mid-transfer.
        ASSERT_TRUE(Eventually([&] { return request.Progress() == 0.5f; }));
        EXPECT_EQ(Http::RunningCount(), 1);
    }

    EXPECT_EQ(Http::RunningCount(), 0);
    // Neither the target nor a partly written file may remain.
    EXPECT_THAT(Files::List(folder.filePath("videos")), testing::IsEmpty());
}

} // namespace
} // namespace skyvale
