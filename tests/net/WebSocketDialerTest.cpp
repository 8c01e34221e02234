#include "net/WebSocketDialer.h"

#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QTcpServer>

namespace skyvale::net {
namespace {

std::optional<DisconnectCause> EndOf(const QUrl& server)
{
    const auto link = WebSocketDialer().Dial(server, "/ws/rooms");
    std::deque<std::string> inbox;
    if (!WaitUntil([&] { return link->Poll(inbox).has_value(); }))
        return std::nullopt;
    return link->Poll(inbox)->cause;
}

TEST(WebSocketDialer, AServiceLiesBelowTheServersAddress)
{
    const auto url = [](const char* server) {
        return WebSocketDialer::ServiceUrl(QUrl(server), "/ws/chat").toString();
    };
    EXPECT_EQ(url("http://127.0.0.1:7420"), "ws://127.0.0.1:7420/ws/chat");
    EXPECT_EQ(url("https://example.org/quiz/"), "wss://example.org/quiz/ws/chat");
    EXPECT_EQ(url("wss://[::1]:8/"), "wss://[::1]:8/ws/chat");
}

TEST(WebSocketDialer, EveryFailureToConnectEndsTheLink)
{
    EXPECT_EQ(EndOf(QUrl("file:///etc")), DisconnectCause::Unreachable);

    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    const QUrl address(Concat("http://127.0.0.1:", mute.serverPort()));
    EXPECT_EQ(EndOf(address), DisconnectCause::Unreachable);
    mute.close();
    EXPECT_EQ(EndOf(address), DisconnectCause::Unreachable);
}

} // namespace
} // namespace skyvale::net
