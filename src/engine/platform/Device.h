#pragma once

#include <QImage>
#include <QString>

#include <functional>

/// What the game asks of the device it runs on.
namespace skyvale::Device {

/// A registered message for another desktop program, which is found by its window class.
struct WindowMessage {
    QString windowClass;
    QString name;
    unsigned first = 0;
    char second = 0;
};

/// The calls that reach the operating system. They start as those of a desktop; a port, the driver or a test puts its
/// own in their place: `Device::System().openAddress = [&](const QString& address) { opened << address; };`
struct SystemCalls {
    std::function<void(const QString& address)> openAddress;
    std::function<void(const QImage& picture, const QString& message, const QString& subject)> share;
    std::function<void()> keepScreenAwake;
    std::function<bool()> hasMicrophonePermission;
    std::function<void()> requestMicrophonePermission;
    std::function<bool()> isReachable;
    /// Empty on a system without window messages.
    std::function<void(const WindowMessage&)> postWindowMessage;
};
SystemCalls& System();

/// A fresh device: no quit asked for, no server named, and the desktop's system calls.
void Reset();

/// The frame loop ends after the current frame.
void Quit();
bool QuitRequested();

/// Shows a web page in the browser. Anything but an http or https address is refused and logged.
void OpenAddress(const QString& address);

/// Writes the picture as `name` + ".png" in the data folder and offers it with the message; on a desktop both go to
/// the clipboard.
void Share(const QImage& picture, const QString& name, const QString& message, const QString& subject);

/// From now on the screen does not sleep.
void KeepScreenAwake();
bool KeepsScreenAwake();

/// A desktop has no such permission to withhold. The answer to a request is not awaited.
bool HasMicrophonePermission();
void RequestMicrophonePermission();

/// Names the server by which reachability is judged.
void SetServer(const QString& address);
/// Whether the server could be reached: it is on this machine, or there is a network of any kind.
bool IsReachable();
/// Whether a host name or address stands for this machine.
bool IsOwnHost(const QString& host);

/// False on a system without window messages, where nothing is sent.
bool PostWindowMessage(const WindowMessage& message);

} // namespace skyvale::Device
