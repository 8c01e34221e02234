#pragma once

#include <QString>

#include <functional>

class QAudioFormat;
class QObject;

namespace skyvale {

/// A thread with an event loop for those objects of Qt Multimedia that must not depend on the pace of the frames. It
/// runs until the application ends.
class MediaThread {
public:
    explicit MediaThread(const QString& name);

    /// Runs `work` on the thread. `home` is the parent for objects that stay there.
    void Post(std::function<void(QObject& home)> work);

private:
    QObject* home_;
};

/// Picks the backend of Qt Multimedia, unless the user did. Call it before making a player or a decoder.
void ChooseMediaBackend();

/// 16-bit samples at the mixer's rate.
QAudioFormat MixerFormat(int channels);

} // namespace skyvale
