#pragma once

#include "engine/platform/TextMap.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace skyvale {

/// A web server on loopback that answers as the test has scripted it, from within Qt's event loop:
///
///     FakeWebServer web;
///     web.On("/api/v1/campaigns", {.body = json});
///     web.On("/logo.png", {.status = "500 Internal Server Error"});
///     auto request = Http::Get(web.Url("/logo.png"));
class FakeWebServer {
public:
    enum class Fault {
        None,
        /// Never answers.
        Stall,
        /// Sends the head and half of the body, and then nothing.
        StallHalfway,
        /// Sends the head and half of the body, and hangs up.
        CutHalfway,
    };

    struct Answer {
        QByteArray status = "200 OK";
        QByteArray body;
        TextMap<QString> headers;
        Fault fault = Fault::None;
    };

    struct Request {
        QString method;
        /// Percent-decoded, without the query.
        QString path;
        QString query;
        /// The names are in lower case.
        TextMap<QString> headers;
        QByteArray body;
    };

    FakeWebServer();
    ~FakeWebServer();

    /// An address on loopback at which nothing listens.
    static QString UnreachableUrl(const QString& path = {});
    QString Url(const QString& path = {}) const;

    /// Replaces what the path answered before, for every method and query.
    void On(const QString& path, Answer answer);
    void OnEach(const QString& path, std::function<Answer(const Request&)> answer);
    /// Paths without a script are looked up in this folder; what is not there either is "404 Not Found".
    void ServeFolder(const QString& folder) { folder_ = folder; }

    /// The paths of `requests`.
    QStringList Paths() const;

    std::vector<Request> requests;

private:
    void Serve(QTcpSocket& socket);
    Answer AnswerTo(const Request& request) const;

    TextMap<std::function<Answer(const Request&)>> routes_;
    QString folder_;
    std::unique_ptr<QTcpServer> server_;
};

} // namespace skyvale
