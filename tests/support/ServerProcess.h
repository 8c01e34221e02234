#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <functional>

namespace skyvale {

/// A real `skyvale-server` on a free loopback port, for as long as this lives.
class ServerProcess {
public:
    struct Settings {
        /// Empty serves the sample campaigns.
        QString content;
        QString voiceKey;
        /// Give the port of a stopped server to bring it back under the same address.
        int port = 0;
    };

    /// Returns once the server listens. Throws with its output when it does not start.
    explicit ServerProcess(const Settings& settings);
    ServerProcess() : ServerProcess(Settings()) {}
    /// A server that does not end cleanly, a sanitizer's finding included, aborts the test program with its output.
    ~ServerProcess();

    /// Such as http://127.0.0.1:40123, with no closing slash.
    QUrl Url() const { return url_; }
    qint64 Id() const { return process_.processId(); }
    /// The reports it has stored, in no certain order.
    QList<QByteArray> Reports() const;
    /// What it has written to standard error.
    QString Errors() const;

    /// Sends SIGTERM and waits. Gives the exit code, or -1 when it crashed or had to be killed.
    int Stop();

private:
    QTemporaryDir folder_;
    QProcess process_;
    QUrl url_;
};

/// Turns Qt's event loop until `done`, which may pump clients, holds. False when `limit` of real time has passed first.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace skyvale
