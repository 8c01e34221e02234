/*
 * Runs the game offscreen, with a timer that advances it in fixed steps and standard input that
 * steers it. Both are served by one Qt event loop, so commands and catching up take turns. Frames
 * that a command asks for through the pilot use the same method as the timer's and are charged to
 * the same debt of game time. A quit request or the end of input stops the loop, and main then
 * quits the world.
 */
#include "app/Game.h"
#include "drive/Commands.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Mixer.h"
#include "engine/platform/Device.h"
#include "net/WebSocketDialer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace skyvale {
namespace {

/// Runs a game at a multiple of real time and obeys standard input between its frames.
class Driver : public QObject {
public:
    Driver(Engine& engine, double speed, int answerDescriptor)
        : engine_(engine), pilot_(engine, [this] { Frame(); }), speed_(speed)
    {
        answers_.open(answerDescriptor, QIODevice::WriteOnly | QIODevice::Unbuffered);
        connect(&input_, &QSocketNotifier::activated, this, [this] { ReadCommands(); });
        connect(&timer_, &QTimer::timeout, this, [this] { CatchUp(); });
        timer_.setTimerType(Qt::PreciseTimer);
        // The interval shrinks as the speed grows, from 8 ms at speed 1 to 4 ms at 2 and the floor
        // of 1 ms from 8 upwards. The speed has to be above zero, since it divides here.
        timer_.start(std::clamp(int(8 / speed), 1, 8));
        sinceLastTick_.start();
    }

private:
    /// The sockets get their turn at least this often, however far behind the game is.
    static constexpr int LongestBurstMilliseconds = 4;
    /// On a machine that cannot keep up, the game slows down instead of racing later.
    static constexpr double MostSecondsOwed = 0.25;

    void Frame()
    {
        if (Device::QuitRequested())
            return;
        engine_.Frame();
        // A command's frames can push this below zero; CatchUp then runs none until the clock has
        // made up for them.
        owed_ -= Engine::FrameSeconds;
        if (Device::QuitRequested())
            QGuiApplication::quit();
    }

    void CatchUp()
    {
        owed_ = std::min(owed_ + double(sinceLastTick_.nsecsElapsed()) / 1e9 * speed_, MostSecondsOwed);
        // The restarted timer limits the burst below, and at the next tick it also covers the time
        // that burst took, so this is not lost.
        sinceLastTick_.restart();
        while (owed_ >= Engine::FrameSeconds && !Device::QuitRequested() &&
               !sinceLastTick_.hasExpired(LongestBurstMilliseconds))
            Frame();
    }

    void ReadCommands()
    {
        std::array<char, 4096> buffer;
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            return;
        // At the end of input the added newline completes a last line that came without one, so it
        // is still carried out.
        pending_ += count > 0 ? QByteArray(buffer.data(), count) : "\n";

        // An unfinished line stays in the buffer for the next read. Decoding waits for the whole
        // line, because a read may end in the middle of a UTF-8 character.
        for (qsizetype end = 0; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
            if (const QString line = QString::fromUtf8(pending_.left(end)).remove('\r'); !line.isEmpty())
                answers_.write(Execute(pilot_, line).toUtf8() + '\n');
        if (count <= 0) {
            // A descriptor at its end stays readable, so the notifier would keep firing.
            input_.setEnabled(false);
            QGuiApplication::quit();
        }
    }

    Engine& engine_;
    Pilot pilot_;
    double speed_;
    double owed_ = 0;
    QFile answers_;
    QByteArray pending_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
    QTimer timer_;
    QElapsedTimer sinceLastTick_;
};

} // namespace
} // namespace skyvale

int main(int argc, char** argv)
{
    using namespace skyvale;

    double speed = 1;
    bool sound = false;
    const auto seed = [](const QString& value) {
        bool isNumber = false;
        Random::Seed(value.toUInt(&isNumber));
        return isNumber;
    };
    const Options options = ReadOptions(
        argc, argv,
        "Skyvale without a window. It reads one command a line and answers each in JSON:\n"
        "  screen | tap NAME | tap X Y | type TEXT | key NAME | page OBJECT METHOD TEXT | resize W H | shot FILE "
        "[RATIO]",
        {{"speed", "N", "game seconds per real second", [&](const QString& n) { return (speed = n.toDouble()) > 0; }},
         {"seed", "N", "makes chance repeatable", seed},
         {"sound", {}, "use the real speaker and microphone", [&](const QString&) { return sound = true; }}});

    // Whatever a library prints must not come between the answers.
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    // Qt picks its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareProcess(options);
    const QGuiApplication application(argc, argv);
    Mixer::UseDevices(sound);

    // Locals are destroyed in reverse order, so the dialer outlives the game, and the game
    // outlives the driver that refers to its engine.
    net::WebSocketDialer dialer;
    Game game(options, dialer);
    Device::System().openAddress = [](const QString& address) { Log::Info("Would open ", address); };
    Driver driver(game.engine, speed, answers);

    const int status = QGuiApplication::exec();
    game.engine.world.Quit();
    return status;
}
