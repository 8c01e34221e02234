/*
 * A small HTTP server that lives in the test's event loop and answers only while that loop turns.
 * `Serve` looks at what a socket has received, `Parse` holds back until the request is whole,
 * `AnswerTo` picks the answer and `Send` writes it with the fault asked for. Every request is kept
 * in `requests` for the test to inspect.
 */
#include "support/FakeWebServer.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#include <QFileInfo>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace skyvale {
namespace {

/// Nothing until the whole request has arrived.
std::optional<FakeWebServer::Request> Parse(const QByteArray& received)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QStringList lines = QString::fromUtf8(received.first(headEnd)).split("\r\n");
    // "GET /a?b=1 HTTP/1.1" gives the method "GET", the path "/a" and the query "b=1".
    const QStringList start = lines.takeFirst().split(' ');
    const QUrl target(start.value(1));
    FakeWebServer::Request request{.method = start[0], .path = target.path(), .query = target.query()};
    // Only the first colon separates, so "Host: localhost:80" keeps its port.
    for (const QString& line : lines)
        request.headers[line.section(':', 0, 0).toLower()] = line.section(':', 1).trimmed();
    request.body = received.sliced(headEnd + 4);
    const QString* length = request.headers.Find("content-length");
    // Without a length the request counts as whole once its head is there. The body is measured in
    // bytes, as the header states it.
    return length && request.body.size() < length->toLongLong() ? std::nullopt : std::optional(request);
}

void Send(QTcpSocket& socket, const FakeWebServer::Answer& answer)
{
    using enum FakeWebServer::Fault;
    // The socket stays open, so the client is left waiting instead of seeing an error.
    if (answer.fault == Stall)
        return;
    QString head = Concat("HTTP/1.1 ", answer.status.constData(), "\r\nConnection: close\r\n");
    for (const auto& [name, value] : answer.headers)
        head += Concat(name, ": ", value, "\r\n");
    // The length is that of the full body even when only half is sent, which lets the client tell
    // that something is missing: of 10 bytes announced, 5 arrive.
    socket.write(Concat(head, "Content-Length: ", answer.body.size(), "\r\n\r\n").toUtf8());
    socket.write(answer.fault == None ? answer.body : answer.body.first(answer.body.size() / 2));
    // Qt writes out what is still buffered before it closes the connection.
    if (answer.fault != StallHalfway)
        socket.disconnectFromHost();
}

} // namespace

FakeWebServer::FakeWebServer() : server_(std::make_unique<QTcpServer>())
{
    // A proxy set for the application must not apply to a loopback server.
    server_->setProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one and servers can run side by side; `Url`
    // reports it.
    if (!server_->listen(QHostAddress::LocalHost))
        throw std::runtime_error("Can't listen on loopback");
    QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { Serve(*socket); });
            // Deferred, because the socket is still emitting its signal at this point.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

FakeWebServer::~FakeWebServer() = default;

QString FakeWebServer::UnreachableUrl(const QString& path)
{
    // No test can be given a port this low.
    return "http://127.0.0.1:1" + path;
}

QString FakeWebServer::Url(const QString& path) const
{
    return Concat("http://127.0.0.1:", server_->serverPort(), path);
}

void FakeWebServer::On(const QString& path, Answer answer)
{
    OnEach(path, [answer = std::move(answer)](const Request&) { return answer; });
}

void FakeWebServer::OnEach(const QString& path, std::function<Answer(const Request&)> answer)
{
    routes_[path] = std::move(answer);
}

QStringList FakeWebServer::Paths() const
{
    QStringList paths;
    for (const Request& request : requests)
        paths << request.path;
    return paths;
}

void FakeWebServer::Serve(QTcpSocket& socket)
{
    // Peeking leaves the bytes in the buffer, so an incomplete request is parsed again from its
    // beginning when more arrives.
    const auto request = Parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.skip(socket.bytesAvailable());
    // Recorded before it is answered, so a scripted function already finds the request in
    // `requests`.
    requests.push_back(*request);
    Send(socket, AnswerTo(*request));
}

FakeWebServer::Answer FakeWebServer::AnswerTo(const Request& request) const
{
    if (const auto* route = routes_.Find(request.path))
        return (*route)(request);
    // Without a folder the request's path alone would be looked up, from the root of the file
    // system.
    if (!folder_.isEmpty() && QFileInfo(folder_ + request.path).isFile())
        return {.body = Files::ReadBytes(folder_ + request.path).value()};
    return {.status = "404 Not Found"};
}

} // namespace skyvale
