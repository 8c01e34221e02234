/*
 * Runs web requests on one shared Qt network manager and collects each answer in memory or in a
 * file. Get, Download and Post make a Transfer, which sends the request in its constructor and
 * listens to the reply: Receive checks the size and passes pieces to Store, and Finish judges the
 * result. Success, failure and abort alike go through End, which settles the outcome and detaches
 * from the reply. HttpRequest owns the Transfer and reads its fields.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace skyvale {
namespace {

constexpr int MaxRedirects = 8;
constexpr qint64 ReadBufferBytes = 4 << 20;

// Raised once by a Transfer's constructor, also for a refused link, and lowered once by its first
// End.
int runningCount = 0;

/// Asking the system for its proxy can take a while, and a server on this machine never needs one.
class ProxyUnlessLocal : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        if (Device::IsOwnHost(query.peerHostName()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

QNetworkAccessManager& Network()
{
    // The application object owns the manager and deletes it. The QPointer then turns null, so a
    // later application in the same process gets a new manager.
    static QPointer<QNetworkAccessManager> network;
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
        network->setProxyFactory(new ProxyUnlessLocal);
    }
    return *network;
}

QNetworkRequest RequestFor(const QString& link, const HttpLimits& limits)
{
    QNetworkRequest request{QUrl(link)};
    request.setTransferTimeout(static_cast<int>(limits.timeout.count()));
    request.setMaximumRedirectsAllowed(MaxRedirects);
    // HTTP/2 has no status line, and the players are shown it.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    return request;
}

/// Qt's own texts quote the link and may or may not say "Error".
const char* Describe(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError: return "Cannot connect to the server";
    case QNetworkReply::HostNotFoundError: return "Cannot find the server";
    case QNetworkReply::RemoteHostClosedError: return "The connection was cut";
    case QNetworkReply::TimeoutError:
    // Qt reports an expired transfer timeout as a cancelled operation. An abort by the owner does
    // not arrive here, as End has disconnected the reply by then.
    case QNetworkReply::OperationCanceledError: return "The request timed out";
    case QNetworkReply::SslHandshakeFailedError: return "The server's certificate is not trusted";
    case QNetworkReply::TooManyRedirectsError: return "Too many redirects";
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::ProtocolUnknownError: return "Redirected to an unsafe address";
    default: return "The connection failed";
    }
}

} // namespace

/// The state behind a request, at a fixed address for the reply's signals.
class HttpRequest::Transfer {
public:
    using Send = std::function<QNetworkReply*(QNetworkRequest&)>;

    Transfer(const QString& link, const HttpLimits& limits, std::optional<QString> path, const Send& send)
        : maxBytes_(limits.maxBytes), path_(std::move(path))
    {
        ++runningCount;
        if (!Http::IsWebAddress(link)) {
            End(HttpFailure::Network, "Not an http or https address");
            return;
        }
        QNetworkRequest request = RequestFor(link, limits);
        Watch(send(request));
    }

    ~Transfer() { Abort(); }

    /// Only the request's owner calls this, never one of the reply's signals, so the reply can stop at once. Left
    /// to the event loop, it would still be streaming when a program ends, and Qt then loses track of its parts.
    void Abort()
    {
        // End comes before the abort: it disconnects the listener, so the finished signal that
        // abort emits cannot reach Finish. After an earlier end the reply may already be deleted,
        // which the QPointer shows as null.
        QPointer<QNetworkReply> reply = reply_;
        End(HttpFailure::Network, "The request was aborted");
        if (reply)
            reply->abort();
    }

    bool done = false;
    float progress = 0;
    int status = 0;
    HttpFailure failure = HttpFailure::None;
    QString error;
    QByteArray body;

private:
    void Watch(QNetworkReply* reply)
    {
        reply_ = reply;
        // Bounds what Qt holds in memory between two calls of Receive to about 4 MiB.
        reply->setReadBufferSize(ReadBufferBytes);
        QObject::connect(reply, &QNetworkReply::uploadProgress, &listener_,
                         [this](qint64 sent, qint64 total) { Advance(sent, total); });
        QObject::connect(reply, &QNetworkReply::readyRead, &listener_, [this] { Receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &listener_, [this] { Finish(); });
    }

    void Advance(qint64 moved, qint64 total)
    {
        // Without a known total, progress stays as it is. The lower bound of the clamp keeps it
        // from falling: at 0.5, 256 of 1024 bytes leave it at 0.5, while 768 raise it to 0.75.
        if (total > 0)
            progress = std::clamp(static_cast<float>(moved) / static_cast<float>(total), progress, 1.f);
    }

    bool IsAccepted()
    {
        // Also stores the status, on which Finish and StatusLine rely. When no status arrived the
        // attribute is empty and gives 0, which is not accepted.
        status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status / 100 == 2;
    }

    void Receive()
    {
        // The piece is read even if it is then dropped, as the body of an error is; a full read
        // buffer would stall the transfer.
        const QByteArray piece = reply_->readAll();
        received_ += piece.size();
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        const bool accepted = IsAccepted();
        // The announced length lets an oversized answer fail on its first piece: with maxBytes at
        // 67,108,864, an announced 100,000,000 is refused at once. Without the header it is 0, and
        // the bytes received decide.
        if (std::max(received_, announced) > maxBytes_)
            return End(HttpFailure::Network, "The answer is too large");
        if (!accepted)
            return;
        Advance(received_, announced);
        Store(piece);
    }

    void Store(const QByteArray& piece)
    {
        if (!path_) {
            body += piece;
            return;
        }
        // The file is opened with the first accepted piece, so a request that fails earlier
        // touches neither the old file nor the folders.
        if (!file_) {
            if (const Files::Result started = Files::StartReplacing(file_.emplace(*path_)); !started)
                return End(HttpFailure::Write, started.error);
        }
        if (file_->write(piece) != piece.size())
            End(HttpFailure::Write, file_->errorString());
    }

    void Finish()
    {
        const QNetworkReply::NetworkError cause = reply_->error();
        const bool accepted = IsAccepted();
        // Checked before the cause, because Qt also reports an error for statuses from 400 up,
        // which would then pass for a network failure. The second half catches answers that are no
        // error to Qt but not 2xx either, such as the 302 of a redirected post.
        if (status >= 400 || (!accepted && cause == QNetworkReply::NoError))
            return End(HttpFailure::Status, StatusLine());
        if (cause != QNetworkReply::NoError)
            return End(HttpFailure::Network, Describe(cause));
        // Takes what is left in the reply. For an empty answer it passes on an empty piece, so a
        // download still creates its file. If it fails, End has already dropped file_ and settled
        // the outcome, and the End below changes nothing.
        Receive();
        if (file_ && !file_->commit())
            return End(HttpFailure::Write, file_->errorString());
        End(HttpFailure::None, {});
    }

    QString StatusLine() const
    {
        const QString reason = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        // A server may send no reason: 503 then becomes "503 Server Error", and 404 just "404"
        // once the trailing space is trimmed.
        return Concat(status, " ", reason.isEmpty() && status >= 500 ? "Server Error" : reason).trimmed();
    }

    void End(HttpFailure outcome, QString text)
    {
        if (std::exchange(done, true))
            return;
        --runningCount;
        failure = outcome;
        error = std::move(text);
        if (failure == HttpFailure::None)
            progress = 1;
        else
            body.clear();
        // A QSaveFile that was not committed discards its temporary file here, and the earlier
        // file stays.
        file_.reset();
        if (!reply_)
            return;
        reply_->disconnect(&listener_);
        // This may be inside one of the reply's signals, where it does not expect to be aborted.
        QMetaObject::invokeMethod(
            reply_,
            [reply = reply_.data()] {
                // This captures only the reply, since the Transfer may be destroyed before it
                // runs. If the reply is deleted first, Qt drops the call.
                reply->abort();
                reply->deleteLater();
            },
            Qt::QueuedConnection);
    }

    qint64 maxBytes_;
    qint64 received_ = 0;
    std::optional<QString> path_;
    std::optional<QSaveFile> file_;
    QPointer<QNetworkReply> reply_;
    QObject listener_;
};

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
// Assigning over a running request destroys its Transfer and so aborts it. The moved-from request
// has no Transfer left, so its accessors must not be called.
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const
{
    return transfer_->done;
}

float HttpRequest::Progress() const
{
    return transfer_->progress;
}

void HttpRequest::Abort()
{
    transfer_->Abort();
}

HttpFailure HttpRequest::Failure() const
{
    return transfer_->failure;
}

QString HttpRequest::Error() const
{
    return transfer_->error;
}

int HttpRequest::Status() const
{
    return transfer_->status;
}

QByteArray HttpRequest::Bytes() const
{
    return transfer_->body;
}

namespace Http {
namespace {

QNetworkReply* SendGet(QNetworkRequest& request)
{
    return Network().get(request);
}

} // namespace

bool IsWebAddress(const QString& link)
{
    const QUrl url(link);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

HttpRequest Get(const QString& link, HttpLimits limits)
{
    return HttpRequest(std::make_unique<HttpRequest::Transfer>(link, limits, std::nullopt, SendGet));
}

HttpRequest Download(const QString& link, const QString& path, HttpLimits limits)
{
    return HttpRequest(std::make_unique<HttpRequest::Transfer>(link, limits, path, SendGet));
}

HttpRequest Post(const QString& link, const QByteArray& body, const TextMap<QString>& headers, HttpLimits limits)
{
    // Capturing by reference is enough, because the Transfer calls this inside its constructor and
    // does not keep it.
    const auto send = [&](QNetworkRequest& request) {
        for (const auto& [name, value] : headers)
            request.setRawHeader(name.toUtf8(), value.toUtf8());
        // A redirected post is repeated as a GET, whose success would pass for the delivery of a body that was dropped.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        return Network().post(request, body);
    };
    return HttpRequest(std::make_unique<HttpRequest::Transfer>(link, limits, std::nullopt, send));
}

int RunningCount()
{
    return runningCount;
}

} // namespace Http
} // namespace skyvale
