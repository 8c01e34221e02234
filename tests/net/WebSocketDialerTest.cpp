/*
 * Checks the real dialer over local sockets: how it forms addresses, whom it trusts over TLS and
 * how failed connections end. A failure is not thrown but found by polling the link, which is what
 * EndOf() does for the tests. The TLS test puts a small relay with a self-made certificate in
 * front of a real server process.
 */
#include "net/WebSocketDialer.h"

#include "net/RoomClient.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

namespace skyvale::net {
namespace {

// Gives the cause with which a link to the server ends, or nothing if it is still open when the
// waiting time is over.
std::optional<DisconnectCause> EndOf(const QUrl& server)
{
    // The dialer is a temporary that is gone after this line, so a link has to work without it.
    const auto link = WebSocketDialer().Dial(server, "/ws/rooms");
    std::deque<std::string> inbox;
    if (!WaitUntil([&] { return link->Poll(inbox).has_value(); }))
        return std::nullopt;
    // The end can be polled more than once: the wait above has already seen it.
    return link->Poll(inbox)->cause;
}

/// A fresh self-signed certificate for 127.0.0.1, with its key.
QSslConfiguration NewIdentity()
{
    QProcess openssl;
    openssl.start("openssl", QProcess::splitCommand(u"req -x509 -newkey rsa:2048 -nodes -keyout - -days 1 "
                                                    "-subj /CN=test -addext subjectAltName=IP:127.0.0.1"));
    openssl.waitForFinished();
    // Key and certificate both go to standard output, so the same text serves for both below.
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    return identity;
}

void ForwardTo(const QUrl& server, QTcpSocket* client)
{
    // As a child of the client's socket, the upstream one is deleted along with it.
    auto* upstream = new QTcpSocket(client);
    upstream->connectToHost(server.host(), server.port());
    QObject::connect(client, &QTcpSocket::readyRead, upstream, [=] { upstream->write(client->readAll()); });
    QObject::connect(upstream, &QTcpSocket::readyRead, client, [=] { client->write(upstream->readAll()); });
    // Bytes that came before the signal was connected raise no further readyRead, so they are
    // passed on by hand. The socket buffers them until it is connected.
    upstream->write(client->readAll());
}

TEST(WebSocketDialer, SpeaksTlsToAProxyOnlyWhenItsCertificateIsTrusted)
{
    const ServerProcess server;
    const QSslConfiguration identity = NewIdentity();
    QSslServer proxy;
    proxy.setSslConfiguration(identity);
    QObject::connect(&proxy, &QSslServer::pendingConnectionAvailable,
                     [&] { ForwardTo(server.Url(), proxy.nextPendingConnection()); });
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost));
    const QUrl address(Concat("https://127.0.0.1:", proxy.serverPort()));
    EXPECT_EQ(EndOf(address), DisconnectCause::Unreachable);

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration holds for the whole process. The guard copies it before the
    // certificate is put in, and restores it even if the test ends early.
    const auto restore = qScopeGuard([usual = trusting] { QSslConfiguration::setDefaultConfiguration(usual); });
    trusting.setCaCertificates({identity.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    WebSocketDialer dialer;
    RoomClient client(dialer, address);
    client.Connect();
    EXPECT_TRUE(WaitUntil([&] {
        client.Pump();
        return client.IsConnected();
    }));
}

TEST(WebSocketDialer, AServiceLiesBelowTheServersAddress)
{
    const auto url = [](const char* server) {
        return WebSocketDialer::ServiceUrl(QUrl(server), "/ws/chat").toString();
    };
    EXPECT_EQ(url("http://127.0.0.1:7420"), "ws://127.0.0.1:7420/ws/chat");
    // The server's own path is kept, and its closing slash does not double the one that begins the
    // service.
    EXPECT_EQ(url("https://example.org/quiz/"), "wss://example.org/quiz/ws/chat");
    EXPECT_EQ(url("wss://[::1]:8/"), "wss://[::1]:8/ws/chat");
}

TEST(WebSocketDialer, EveryFailureToConnectEndsTheLink)
{
    EXPECT_EQ(EndOf(QUrl("file:///etc")), DisconnectCause::Unreachable);

    // This server listens but never answers, so only a time limit can end the attempt. Once
    // closed, the same port refuses at once.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    const QUrl address(Concat("http://127.0.0.1:", mute.serverPort()));
    EXPECT_EQ(EndOf(address), DisconnectCause::Unreachable);
    mute.close();
    EXPECT_EQ(EndOf(address), DisconnectCause::Unreachable);
}

} // namespace
} // namespace skyvale::net
