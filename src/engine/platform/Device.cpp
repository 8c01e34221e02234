/*
 * Carries the game's requests to the desktop through a table of functions in `state`, which
 * `System` exposes so that they can be replaced. The public functions mostly forward to that
 * table, some adding a check or a memory of their own. The server's host, the wish to quit and the
 * screen request live in the same `state`, so `Reset` clears them along with any replaced
 * functions.
 */
#include "engine/platform/Device.h"

#include "engine/core/Log.h"
#include "engine/media/Pictures.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostAddress>
#include <QMimeData>
#include <QNetworkInterface>
#include <QUrl>

#include <algorithm>

namespace skyvale::Device {
namespace {

void OpenInBrowser(const QString& address)
{
    if (!QDesktopServices::openUrl(QUrl(address)))
        Log::Error("No browser opened ", address);
}

void CopyToClipboard(const QImage& picture, const QString& message, const QString&)
{
    auto content = std::make_unique<QMimeData>();
    content->setImageData(picture);
    content->setText(message);
    // The clipboard takes ownership of the content, hence the `release`.
    QGuiApplication::clipboard()->setMimeData(content.release());
}

/// The desktop lifts the request by itself when the game ends.
void InhibitScreenSaver()
{
    if (QGuiApplication::platformName() == u"offscreen")
        return;
    const QString service = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, "Inhibit");
    // `send` does not wait for an answer, so a desktop without this service neither delays the
    // game nor causes an error here.
    QDBusConnection::sessionBus().send(call << QGuiApplication::applicationName() << QString("A game is running"));
}

// Declared ahead because the defaults in `State` name it, while its body reads `state`.
bool HasRouteToServer();

struct State {
    SystemCalls system{
        .openAddress = OpenInBrowser,
        .share = CopyToClipboard,
        .keepScreenAwake = InhibitScreenSaver,
        .hasMicrophonePermission = [] { return true; },
        .requestMicrophonePermission = [] {},
        .isReachable = HasRouteToServer,
    };
    QString serverHost;
    bool quitRequested = false;
    bool keepsScreenAwake = false;
} state;

bool HasRouteToServer()
{
    // With no server set, or one on this machine, no network is needed.
    if (state.serverHost.isEmpty() || IsOwnHost(state.serverHost))
        return true;
    // Looks for a running interface other than loopback that has an address. The server itself is
    // not contacted, so true does not mean that it answers.
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& network) {
        return network.flags().testFlag(QNetworkInterface::IsRunning) &&
               !network.flags().testFlag(QNetworkInterface::IsLoopBack) && !network.addressEntries().isEmpty();
    });
}

} // namespace

SystemCalls& System()
{
    return state.system;
}

void Reset()
{
    // `KeepScreenAwake` will call the system again after this, since its flag is cleared too.
    state = State();
}

void Quit()
{
    // Only raises a flag; the game ends when whoever polls `QuitRequested` acts on it.
    state.quitRequested = true;
}

bool QuitRequested()
{
    return state.quitRequested;
}

void OpenAddress(const QString& address)
{
    if (Http::IsWebAddress(address))
        state.system.openAddress(address);
    else
        Log::Error("Only web addresses are opened, not \"", address, "\"");
}

void Share(const QImage& picture, const QString& name, const QString& message, const QString& subject)
{
    // The picture is also kept as a PNG in the data folder, under `name`; the share function gets
    // the image itself and not that file.
    Files::WriteBytes(Paths::Data() + "/" + name + ".png", Pictures::EncodePng(picture));
    state.system.share(picture, message, subject);
}

void KeepScreenAwake()
{
    // `exchange` returns the old value, so only the first call gets through.
    if (!std::exchange(state.keepsScreenAwake, true))
        state.system.keepScreenAwake();
}

bool HasMicrophonePermission()
{
    return state.system.hasMicrophonePermission();
}

void RequestMicrophonePermission()
{
    state.system.requestMicrophonePermission();
}

void SetServer(const QString& address)
{
    // Scheme, port and path are dropped. An address without a host leaves this empty, which
    // `HasRouteToServer` counts as reachable.
    state.serverHost = QUrl(address).host();
}

bool IsReachable()
{
    return state.system.isReachable();
}

bool IsOwnHost(const QString& host)
{
    // Names are not looked up: anything but `localhost` or a numeric loopback address, such as
    // `::1`, counts as foreign.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

} // namespace skyvale::Device
