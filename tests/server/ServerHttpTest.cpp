/*
 * Starts the server as a process of its own and talks to it from outside, with curl for HTTP
 * requests and with bad arguments for failed starts. Both go through one helper that runs a
 * program to its end and returns its exit code and output. Answers are then compared with the
 * sample files beside the test binary, with the reports the server has stored, or with the message
 * it prints before it gives up.
 */
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <set>

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    int exitCode;
    QByteArray output;
};

// The braces evaluate from left to right, so the wait is over before readAll collects the output.
// A program that does not start, or outlasts Qt's default wait of 30 s, gives -1.
Outcome RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    return {process.waitForFinished() ? process.exitCode() : -1, process.readAll()};
}

QByteArray Curl(const QStringList& arguments, const QByteArray& input = {})
{
    return RunProgram("curl", QStringList{"--silent", "--show-error", "--noproxy", "*"} + arguments, input).output;
}

QString Beside(const QString& name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

TEST(ServerHttp, CurlFetchesEveryLinkOfTheSample)
{
    const ServerProcess server;
    const QString base = server.Url().toString();
    const QString list = Curl({base + "/api/v1/campaigns?gameId=12"});

    std::set<QString> links;
    for (const auto& match : QRegularExpression(R"re("([^" ]*(?:media|voices)/[^"]*)")re").globalMatch(list)) {
        const QString link = match.captured(1);
        for (const char* language : {"ar", "en", "ru"})
            links.insert(link.endsWith('/') ? link + language + "/voices" : link);
    }
    // Guards the comparison below, which would prove little if the pattern had matched next to
    // nothing.
    ASSERT_GT(links.size(), 20u);
    for (const char* language : {"ar", "bg", "en", "ro", "ru"}) {
        for (const char* folder : {"/termsandConditions/", "/privacypolicy/"})
            links.insert(base + folder + language + ".txt");
    }

    QByteArray expected;
    for (const QString& link : links) {
        QFile file(Beside("sample") + link.mid(base.size()));
        ASSERT_TRUE(link.startsWith(base) && file.open(QFile::ReadOnly)) << qPrintable(link);
        expected += file.readAll();
    }
    // Files and requests follow the same sorted set, and curl writes the bodies one after another,
    // so a single comparison covers them all.
    EXPECT_TRUE(Curl(QStringList(links.begin(), links.end())) == expected);
}

TEST(ServerHttp, LinksFollowAProxyAndAHeadRequestHasNoBody)
{
    const ServerProcess server;
    const QString list = server.Url().toString() + "/api/v1/campaigns";
    EXPECT_THAT(Curl({"-H", "Host: quiz.test", "-H", "X-Forwarded-Proto: https", list}).toStdString(),
                HasSubstr("\"https://quiz.test/media/"));
    const QByteArray heads = Curl({"--head", "--write-out", "connects %{num_connects}\n", list, list});
    EXPECT_EQ(heads.count("200 OK"), 2);
    // The second request opened no connection, so the first answer left the old one fit for reuse.
    EXPECT_TRUE(heads.endsWith("connects 0\n"));
}

TEST(ServerHttp, AReportIsOnDiskWhenItsSuccessIsAnswered)
{
    const ServerProcess server;
    const QStringList post{"--data-binary", "@-", server.Url().toString() + "/api/v1/session_result"};
    EXPECT_EQ(Curl(post, R"({"name":")" + QByteArray(900'000, 'x') + "\"}"), "ERROR");
    EXPECT_EQ(Curl(post, R"({"name":"Аня"})"), "SUCCESS");
    // Read straight after the answer, without waiting. The refused report of 900,000 letters must
    // have left nothing here.
    EXPECT_THAT(server.Reports(), ElementsAre(R"({"name":"Аня"})"));
}

TEST(ServerHttp, AServerThatCannotStartSaysWhy)
{
    const ServerProcess running;
    // Port 0 lets the system choose a free port, so that those cases fail for the option under
    // test and not for a port in use.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--listen", running.Url().authority()}, "Address already in use"},
        {{"--listen=127.0.0.1:0", "--content", "/no/such/folder"}, "/no/such/folder does not exist"},
        {{"--listen=127.0.0.1:0", "--reports", "/dev/null/reports"}, "cannot be created"},
        {{"--listen", "127.0.0.1:70000"}, "--listen takes HOST:PORT"},
        {{"--listen"}, "needs a value"},
        {{"--voice-key=secret"}, "Unknown option --voice-key."}};
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = RunProgram(Beside("skyvale-server"), arguments);
        EXPECT_GT(outcome.exitCode, 0) << message;
        EXPECT_THAT(outcome.output.toStdString(), HasSubstr(message));
    }
}

} // namespace
} // namespace skyvale
