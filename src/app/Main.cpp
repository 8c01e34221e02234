/*
 * Starts the program: options, process set-up, application, window and event loop, in that order.
 */
#include "app/Game.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "net/WebSocketDialer.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

namespace {

/// The shape of a phone, as tall as is comfortable on this display.
QSize DefaultWindowSize()
{
    // With 1040 free, the height is min(936, 960) = 936 and the width 526.
    const int height = std::min(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10, 960);
    return {height * 9 / 16, height};
}

} // namespace

int main(int argc, char** argv)
{
    using namespace skyvale;

    Options options = ReadOptions(argc, argv, "Skyvale, a team quiz for one to four players.");
    PrepareProcess(options);
    const QGuiApplication application(argc, argv);
    // The screen can be measured only once the application exists.
    if (!options.size.isValid())
        options.size = DefaultWindowSize();

    net::WebSocketDialer dialer;
    Game game(options, dialer);
    Window window(game.engine);
    window.setTitle("Skyvale");
    window.setIcon(QIcon(Paths::Assets() + "/art/icon.svg"));
    window.show();

    const int status = QGuiApplication::exec();
    // The world quits while the window and the dialer still exist.
    game.engine.world.Quit();
    return status;
}
