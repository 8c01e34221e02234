#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

/// What the game asks of the device it runs on.
namespace skyvale::Device {

/// How one desktop program signals another.
struct WindowFunctions {
    /// Zero for none.
    using Handle = std::uintptr_t;

    std::function<Handle(const QString& windowClass, const QString& windowName)> FindWindow;
    /// Every program that registers the same name gets the same identifier.
    std::function<unsigned(const QString& name)> RegisterWindowMessage;
    std::function<bool(Handle window, unsigned message, unsigned first, char second)> PostMessage;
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
    std::optional<WindowFunctions> windows;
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

/// A desktop has no such permission to withhold. The answer to a request is not awaited.
bool HasMicrophonePermission();
void RequestMicrophonePermission();

/// Names the server by which reachability is judged.
void SetServer(const QString& address);
/// Whether the server could be reached: it is on this machine, or there is a network of any kind.
bool IsReachable();
/// Whether a host name or address stands for this machine.
bool IsOwnHost(const QString& host);

} // namespace skyvale::Device
