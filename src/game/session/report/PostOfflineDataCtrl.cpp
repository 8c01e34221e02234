/*
 * Once the start delay is over, the check is handed to a worker and straight back to the main
 * thread, where it lists the waiting folder and posts the files whose names carry the mark. The
 * answer to each post decides what becomes of its file: it is removed when the answer contains
 * "SUCCESS" and otherwise stays for a later check. Nothing is sent when the folder is missing or
 * empty.
 */
#include "game/session/report/PostOfflineDataCtrl.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Worker.h"
#include "engine/platform/Files.h"
#include "game/session/ServerManager.h"

#include <QFileInfo>

namespace skyvale {
namespace {

/// Leaves the network to the start-up check and its downloads first.
constexpr float StartDelay = 10;

QString DateAndTime()
{
    return Clock::Now().toString(Qt::ISODate);
}

} // namespace

void PostOfflineDataCtrl::OnDisable()
{
    // The list is emptied before the handles are stopped, so a second call finds none of them.
    for (const SequenceHandle& handOver : std::exchange(disposables, {}))
        handOver.Stop();
}

Sequence PostOfflineDataCtrl::Init()
{
    co_await Seconds(StartDelay);
    CheckOfflineDataStatus();
}

void PostOfflineDataCtrl::CheckOfflineDataStatus()
{
    disposables.push_back(Run(HandOverCheck()));
}

Sequence PostOfflineDataCtrl::HandOverCheck()
{
    // The component may be gone by the time the main thread runs this, so the reference is tested
    // there before use.
    const auto check = [queue = Ref<PostOfflineDataCtrl>(this)] {
        if (queue)
            queue->Run(queue->_CheckOfflineDataStatus());
    };
    // The result tells whether the check was posted to the main thread, not whether a report was
    // sent.
    Worker<QString> handOver([check] {
        try {
            PostToMainThread(check);
            return "SUCCESS";
        } catch (const std::exception&) {
            Log::Error("CheckOfflineDataStatus error in MultiThreading");
            return "ERROR";
        }
    });
    co_await handOver;
    Log::Info("CheckOfflineDataStatus finished in MultiThreading with result: ", handOver.Result(), " ", DateAndTime());
}

Sequence PostOfflineDataCtrl::_CheckOfflineDataStatus()
{
    co_await NextFrame();
    if (!Files::Exists(dataLocalSavePath)) {
        Log::Info("CheckOfflineDataStatus(): dataLocalSaveDir isn't exists ", DateAndTime());
        co_return;
    }
    const QStringList paths = Files::List(dataLocalSavePath);
    if (paths.isEmpty()) {
        Log::Info("Offline data folder is empty ", DateAndTime());
        co_return;
    }

    co_await NextFrame();
    for (const QString& path : paths)
        if (QFileInfo(path).fileName().contains(FileMark))
            POST(ServerManager::sendLinkReport(), path);
}

void PostOfflineDataCtrl::POST(const QString& sendLinkReport, const QString& filePath)
{
    // An unreadable file gives empty text too, so it stays in the folder.
    const QString json = Files::ReadText(filePath).value_or("");
    if (json.isEmpty())
        return;
    Log::Info("POST OFFLINE DATA REPORT");
    Send(sendLinkReport, json, [filePath](const std::optional<QString>& answer) {
        if (answer && answer->contains("SUCCESS"))
            Files::Remove(filePath);
    });
}

} // namespace skyvale
