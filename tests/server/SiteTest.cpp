/*
 * Asks a Site for answers directly, without a server or socket, over a temporary folder that is
 * laid out anew for each test. The tests cover the campaigns file with its rewritten links, the
 * files that may be fetched, and the storing of posted reports.
 */
#include "server/content/Site.h"

#include "support/Testing.h"

#include <QTemporaryDir>

#include <fstream>

namespace skyvale::server {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The members build on one another in the order they are declared: the temporary folder, its path,
// the content in it, and last the Site that reads it.
class SiteTest : public testing::Test {
protected:
    // Creates missing folders and replaces an existing file. The stream is a temporary, so the
    // text is written out and the file closed before the path is returned.
    static fs::path Write(const fs::path& file, std::string_view text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    WebReply Get(std::string target) const { return site.Answer({"GET", std::move(target), "quiz.test:7420"}); }
    WebReply Post(std::string body, std::string method = "POST") const
    {
        return site.Answer({.method = std::move(method), .target = "/api/v1/session_result", .body = std::move(body)});
    }

    QTemporaryDir temporary;
    // Resolved through symbolic links, so that paths built from it can be compared with those in
    // the replies.
    const fs::path root = fs::canonical(temporary.path().toStdString());
    const fs::path campaigns = Write(root / "content/campaigns.json", "{}");
    // The least wise place for the reports that still works.
    const fs::path reports = root / "content/reports";
    const Site site{root / "content", reports};
};

TEST_F(SiteTest, LinksAreMadeAbsoluteForTheAddressAsked)
{
    // Written after the Site was built, so the answer has to come from the file as it is now.
    Write(campaigns, R"({"name":"a.png","logo":"media/é 1.png","video":"","image":null,
                         "t":[{"voicesBundleLink":"/voices/","image":"https://cdn.test/a.png"}]})");
    // Relative links gain scheme and host, with é sent as %C3%A9 and the space as %20. The name
    // stays as it is although it looks like a file, as do empty, null and already absolute links.
    EXPECT_EQ(Get("/api/v1/campaigns?gameId=12").body,
              R"({"name":"a.png","logo":"http://quiz.test:7420/media/%C3%A9%201.png","video":"","image":null,)"
              R"("t":[{"voicesBundleLink":"http://quiz.test:7420/voices/","image":"https://cdn.test/a.png"}]})");
    EXPECT_THAT(site.Answer({"GET", "/api/v1/campaigns", "quiz.test", "https", "/play/"}).body,
                testing::HasSubstr("\"https://quiz.test/play/voices/\""));
    // The host becomes part of the links, so one that brings a path and a query along is refused.
    EXPECT_EQ(site.Answer({"GET", "/api/v1/campaigns", "evil.test/?x="}).status, 400);

    Write(campaigns, "{broken");
    EXPECT_EQ(Get("/api/v1/campaigns").status, 500);
}

TEST_F(SiteTest, NoPathLeavesTheContentFolderOrReachesAReport)
{
    const fs::path picture = Write(root / "content/media/é 1.png", "picture");
    EXPECT_EQ(Get("/media/%C3%A9%201.png?v=2").file, picture);

    // The folder's name begins with that of the content folder, so comparing paths as plain text
    // would take it for a part of it.
    const fs::path secret = Write(root / "content-private/secret", "secret");
    Write(root / "content/.git/config", "secret");
    Write(reports / "report.json", "secret");
    fs::create_symlink(secret, root / "content/outside");
    fs::create_directory_symlink(reports, root / "content/alias");
    // Joined without a slash, "-private/secret" would turn content into content-private/secret.
    // The others try dots, plain and encoded, links, hidden files, a bare folder, an encoded null,
    // broken escapes and excessive length.
    for (const std::string& target :
         {"/../content-private/secret"s, "/media/%2e%2e/%2E%2E%2Fcontent-private/secret"s, "-private/secret"s,
          "/" + secret.string(), "/outside"s, "/.git/config"s, "/reports/report.json"s, "//reports/report.json"s,
          "/alias/report.json"s, "/media"s, "/campaigns.json%00.png"s, "/%"s, "/%zz"s, ""s,
          "/" + std::string(5000, 'x')}) {
        const WebReply reply = Get(target);
        EXPECT_TRUE(reply.status == 404 && reply.file.empty()) << target;
    }
    // The same folder spelled differently is still recognised, and reports may not share it.
    EXPECT_THROW(Site(root / "content", root / "content/."), std::runtime_error);
}

TEST_F(SiteTest, OnlyAStoredReportIsASuccess)
{
    // The s suffix keeps the bytes after the null, which would otherwise end the text and leave a
    // valid object. The last body nests far too deeply to be parsed.
    for (const std::string& body : {""s, "[]"s, "{"s, "{} {}"s, "{}\0junk"s, "{\"a\":" + std::string(200'000, '[')})
        EXPECT_EQ(Post(body).body, "ERROR") << body.substr(0, 20);
    EXPECT_EQ(Post("{}", "GET").body, "ERROR");
    // Throws if the folder is missing, so this also shows that it exists before the first report
    // is stored.
    EXPECT_TRUE(fs::is_empty(reports));

    EXPECT_EQ(Post("{}").body, "SUCCESS");
    // The same body again makes a second file and does not replace the first.
    EXPECT_EQ(Post("{}").body, "SUCCESS");
    const std::vector<fs::directory_entry> stored(fs::directory_iterator(reports), {});
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].status().permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // With nowhere to write, the answer must not claim success; nor may it when no folder was
    // given at all.
    fs::remove_all(reports);
    EXPECT_EQ(Post("{}").body, "ERROR");
    EXPECT_EQ(Site(root / "content", {}).Answer({"POST", "/api/v1/session_result", "", "", "", "{}"}).body, "ERROR");
}

} // namespace
} // namespace skyvale::server
