#include "app/Game.h"
#include "bench/ProcessUse.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/media/Clusters.h"
#include "engine/platform/Files.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "game/lobby/chat/ChatManager.h"
#include "game/session/QuizManager.h"
#include "net/ChatClient.h"
#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/LocalPlayer.h"
#include "support/MemoryNetwork.h"
#include "support/QuizSteps.h"
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegularExpression>
#include <QThread>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace skyvale {
namespace {

double ResidentMB(qint64 process = QCoreApplication::applicationPid())
{
    return ResidentKiB(process) * 1024 / 1e6;
}

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(std::size_t(share * double(values.size() - 1)));
}

QString SampleWithoutVideoQuestions(const QTemporaryDir& folder)
{
    std::filesystem::copy(QCoreApplication::applicationDirPath().toStdString() + "/sample/",
                          folder.path().toStdString(), std::filesystem::copy_options::recursive);
    QString list = Files::ReadText(folder.filePath("campaigns.json")).value();
    Files::WriteText(folder.filePath("campaigns.json"), list.remove(QRegularExpression(R"((?<="video": ")[^"]+)")));
    return folder.path();
}

/// The sample with every question and answer written out at length, in one language for all.
QString SampleOfLongTexts(const QString& folder, const QString& language)
{
    const bool arabic = language == "ar";
    const QString question = QString(arabic ? "هذا سؤال طويل عن النجوم والكواكب التي نراها في سماء الليل. "
                                            : "This is a long question about the stars and planets we see at night. ")
                                 .repeated(11);
    const QString answer = QString(arabic ? "جواب طويل عن الحلقات والأقمار والعواصف في عالم عملاق بعيد. "
                                          : "An answer that goes on about the rings, moons and storms of a giant. ")
                               .repeated(3);
    const QString file = folder + "/campaigns.json";
    QString list = Files::ReadText(file).value();
    // A question's text is the one with a picture beside it.
    list.replace(QRegularExpression(R"(("text": ")[^"]+(",\s*"image"))"), "\\1" + question.trimmed() + "\\2");
    list.replace(QRegularExpression(R"(("answer": ")[^"]+)"), "\\1" + answer.trimmed());
    Files::WriteText(file, list);
    return folder;
}

/// A device of 720 by 1280 that has downloaded the sample and stands at the idle screen. It paints as the window does,
/// at `ratio` device pixels a unit.
class Rig {
public:
    explicit Rig(const QString& language, bool longTexts = false, double ratio = 1)
        : server{{.content = longTexts ? SampleOfLongTexts(sample, language) : sample}}
    {
        window_ = QImage(Screen::Size() * ratio, QImage::Format_RGB32);
        window_.setDevicePixelRatio(ratio);
        Random::Seed(1);
        DownloadContent(player);
        ChooseContent(player, {}, language);
    }

    /// Milliseconds for one whole frame: the game's step, the layout, and painting what changed.
    double Frame()
    {
        QCoreApplication::processEvents();
        QElapsedTimer watch;
        watch.start();
        game.engine.Frame();
        DrawList next = DrawList::Of(Scenes::Stage());
        if (const QRegion changes = next.ChangesSince(shown_); !changes.isEmpty()) {
            QPainter painter(&window_);
            next.Paint(painter, changes);
        }
        shown_ = std::move(next);
        return double(watch.nsecsElapsed()) / 1e6;
    }

    void Run(float seconds)
    {
        for (int frames = qRound(seconds / Engine::FrameSeconds); frames > 0; --frames)
            Frame();
    }

    QTemporaryDir content;
    QString sample = SampleWithoutVideoQuestions(content);
    QTemporaryDir data;
    ServerProcess server;
    MemoryNetwork network;
    MemoryDialer dialer{network};
    Game game{{.settings = {.content = server.Url().toString()}, .dataFolder = data.path()}, dialer};
    LocalPlayer player{game.engine};

private:
    QImage window_;
    DrawList shown_;
};

/// Every frame of a solo game in which a question is on the screen, its arrival, typing and marks included; with long
/// texts, the frames in which the question and the answers share out the room too.
void QuestionFrames(benchmark::State& state, const QString& language, bool longTexts)
{
    constexpr int ThinkingFrames = 7 * 60;
    constexpr int MostFrames = 300 * 60;

    Rig rig(language, longTexts);
    Register(rig.player, "Ann");
    HostRoom(rig.player, "Bench", 1);
    StartGame(rig.player);

    std::vector<double> frames;
    double resident = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int frame = 1; frame < MostFrames; ++frame) {
            const double milliseconds = rig.Frame();
            if (QuizManager::Instance->QuestionViewGO->IsActiveInHierarchy())
                frames.push_back(milliseconds);
            if (frame % ThinkingFrames != 0)
                continue;
            resident = std::max(resident, ResidentMB());
            if (!rig.player.TryTap("Answers/A") && rig.player.CanPress("NewGame"))
                break;
        }
    }
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["worst_ms"] = Percentile(frames, 1);
    state.counters["resident_MB"] = resident;
}

void SceneReloads(benchmark::State& state)
{
    Rig rig("ar");
    const auto residentAfter = [&rig](int reloads) {
        for (int i = 0; i < reloads; ++i) {
            Scenes::Load("GameScene");
            rig.Run(1);
            WaitForIdleScreen(rig.player);
            rig.Run(8);
        }
        return ResidentMB();
    };
    // The first few fill the caches.
    const double before = residentAfter(5);
    for ([[maybe_unused]] auto _ : state)
        state.counters["growth_over_20_MB"] = residentAfter(20) - before;
}

/// The real program: on the display when there is one, otherwise in a window that nobody sees.
void StillWindow(benchmark::State& state)
{
    constexpr int SettleSeconds = 15;
    constexpr int WatchSeconds = 10;

    const Rig rig("en");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains("DISPLAY") || environment.contains("WAYLAND_DISPLAY"))
        environment.remove("QT_QPA_PLATFORM");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::MergedChannels);

    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer watch;
        watch.start();
        game.start(
            QCoreApplication::applicationDirPath() + "/skyvale",
            {"--server", rig.server.Url().toString(), "--data", rig.data.path(), "--size", "720x1280", "--verbose"});
        for (QByteArray log; !log.contains("Painted the first frame"); log += game.readAll())
            if (!game.waitForReadyRead())
                return state.SkipWithError("The game painted nothing");
        state.counters["first_frame_ms"] = double(watch.elapsed());

        QThread::sleep(SettleSeconds);
        const double before = CpuMicroseconds(game.processId());
        QThread::sleep(WatchSeconds);
        state.counters["percent_of_a_core"] = (CpuMicroseconds(game.processId()) - before) / WatchSeconds / 1e4;
        state.counters["resident_MB"] = ResidentMB(game.processId());
        game.terminate();
        game.waitForFinished();
    }
}

/// Someone else in the room, who only talks.
struct Talker : net::ChatListener {
    Talker(net::Dialer& dialer, const QString& channel) : client(dialer, {}, *this), channel(channel)
    {
        client.Connect("skyvale", "1", "bob");
        client.Pump();
        client.Subscribe({channel});
    }
    void OnGetMessages(const QString&, const QStringList&, const QStringList&) override {}

    net::ChatClient client;
    QString channel;
};

/// A device in a room of its own with the chat open, and a second member who only talks.
struct ChatRoom {
    explicit ChatRoom(const QString& language, double ratio = 1) : rig(language, false, ratio)
    {
        Register(rig.player, "Ann");
        HostRoom(rig.player, "Bench", 2);
        rig.player.Tap("OpenChat");
        // The panel has opened and the greetings are in.
        rig.Run(3);
    }

    Rig rig;
    MemoryDialer others{rig.network};
    Talker bob{others, "Skyvale_Bench"};
};

/// What a chat line costs the reader, from its arrival until it is drawn, while the log fills up as a lively room's
/// does. The log's length is capped, so in the end every line arrives in a full one.
void ChatLines(benchmark::State& state, const QString& language, const QString& line)
{
    constexpr int Lines = 240;
    constexpr int MostFrames = 30;

    ChatRoom room(language);
    Rig& rig = room.rig;
    Talker& bob = room.bob;

    std::vector<double> idle;
    for (int frame = 0; frame < 60; ++frame)
        idle.push_back(rig.Frame());
    const double idleFrame = Percentile(idle, 0.5);

    std::vector<double> shortLog, fullLog;
    const Label& log = *ChatManager::Instance->allMsgTxtArea;
    for ([[maybe_unused]] auto _ : state) {
        for (int said = 0; said < Lines; ++said) {
            const QString before = log.text;
            const auto linesBefore = before.count(u'\n');
            bob.client.Publish(bob.channel, line + " " + QString::number(said));
            bob.client.Pump();
            double spent = 0;
            int frames = 0;
            // The frame that shows it, and the one after, in which the log scrolls to it.
            for (int after = -1; frames < MostFrames && after < 1; ++frames) {
                spent += rig.Frame() - idleFrame;
                if (after >= 0 || log.text != before)
                    ++after;
            }
            if (linesBefore >= 10 && linesBefore <= 15)
                shortLog.push_back(spent);
            if (before.size() > 3600)
                fullLog.push_back(spent);
        }
    }
    state.counters["short_log_ms"] = Percentile(shortLog, 0.5);
    state.counters["full_log_ms"] = Percentile(fullLog, 0.5);
    state.counters["full_log_lines"] = double(fullLog.size());
}

/// What a key costs while the chat's field fills with a line of both directions and emoji, up to its 200 units: the
/// key's frame and the painted frame after it, over the last forty keys.
void FieldKeystrokes(benchmark::State& state, const QString& piece)
{
    constexpr int Watched = 40;

    Rig rig("en");
    Register(rig.player, "Ann");
    HostRoom(rig.player, "Bench", 2);
    rig.player.Tap("OpenChat");
    rig.Run(3);
    rig.player.Tap("ChatField");

    QString line;
    while (line.size() + piece.size() <= 200)
        line += piece;
    const QStringList keys = Clusters::Split(line);

    std::vector<double> idle;
    for (int frame = 0; frame < 60; ++frame)
        idle.push_back(rig.Frame());
    const double idleFrame = Percentile(idle, 0.5);

    std::vector<double> spent;
    for ([[maybe_unused]] auto _ : state) {
        for (qsizetype key = 0; key < keys.size(); ++key) {
            QElapsedTimer watch;
            watch.start();
            rig.player.Type(keys[key]);
            const double typed = double(watch.nsecsElapsed()) / 1e6;
            const double painted = rig.Frame();
            if (key >= keys.size() - Watched)
                spent.push_back(typed + painted - 2 * idleFrame);
        }
    }
    state.counters["median_ms"] = Percentile(spent, 0.5);
    state.counters["p99_ms"] = Percentile(spent, 0.99);
}

/// The frames of the chat opening over a log in which twenty emoji are in sight, as a phone of `ratio` device pixels a
/// unit paints them, opened and shut again and again.
void ChatOpening(benchmark::State& state, double ratio)
{
    constexpr int Openings = 20;
    const QStringList emoji{
        "😀", "🎉", "👍🏽", "🇸🇦", "❤️", "🚀", "🌙", "⭐", "🤷‍♀️", "👨‍👩‍👧", "😂", "🙌",
        "🔥", "🎯", "🧠",     "🍀",  "🌍",      "🎵", "🏆", "😴"};

    ChatRoom room("en", ratio);
    Rig& rig = room.rig;
    Talker& bob = room.bob;
    for (qsizetype said = 0; said < emoji.size(); said += 2) {
        bob.client.Publish(bob.channel, "look " + emoji[said] + " and " + emoji[said + 1]);
        bob.client.Pump();
        rig.Run(0.2f);
    }
    rig.player.Tap("CloseChat");
    rig.Run(1);

    std::vector<double> frames;
    double opening = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (int round = 0; round < Openings; ++round) {
            rig.player.Tap("OpenChat");
            // Until the panel has come to rest.
            for (int frame = 0; frame < 45; ++frame) {
                frames.push_back(rig.Frame());
                opening += frames.back();
            }
            rig.player.Tap("CloseChat");
            rig.Run(0.5f);
        }
    }
    state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
    state.counters["frame_worst_ms"] = Percentile(frames, 1);
    state.counters["opening_ms"] = opening / Openings;
    state.counters["resident_MB"] = ResidentMB();
}

BENCHMARK_CAPTURE(QuestionFrames, English, "en", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(QuestionFrames, Arabic, "ar", false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(QuestionFrames, LongEnglish, "en", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(QuestionFrames, LongArabic, "ar", true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChatLines, English, "en", "Ann: see you at the next question 😀 good luck")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChatLines, Arabic, "ar", "سارة: نلتقي في السؤال التالي 😀 good luck")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FieldKeystrokes, Mixed, "علي Ann 😀 ")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(FieldKeystrokes, English, "Bob Ann 😀 ")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChatOpening, OnePixelAUnit, 1.0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChatOpening, TwoPixelsAUnit, 2.0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ChatOpening, ThreePixelsAUnit, 3.0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SceneReloads)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StillWindow)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace skyvale
