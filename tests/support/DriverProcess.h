#pragma once

#include "support/Player.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace skyvale {

/// A player at a real `skyvale-drive` with a data folder of its own, which runs whether or not the test is looking.
/// The test fails unless the process ends cleanly, or was killed on purpose.
class DriverProcess : public Player {
public:
    struct Settings {
        QUrl server;
        /// Game seconds per real second.
        int speed = 8;
        QStringList options;
        /// Entries such as "SKYVALE_VOICE_KEY=secret".
        QStringList environment;
    };

    explicit DriverProcess(Settings startSettings);
    ~DriverProcess() override;

    void Kill();
    /// Stops the process in its tracks, with its connections open.
    void Freeze();
    /// Starts it with the same data folder and the present `settings`, ending it first when it is running.
    void Relaunch();

    QString DataFolder() const { return data_.path(); }
    QString LogText() const;

    Settings settings;

private:
    QString Send(const QString& command) override;
    float Linger() override;
    void End();

    QTemporaryDir data_;
    QProcess process_;
    bool frozen_ = false;
};

} // namespace skyvale
