/*
 * Sets the folder for waiting reports and posts a report in a sequence that polls the request
 * frame by frame, then hands the answer, or nothing after a failure, to the callback.
 */
#include "game/session/report/ReportSender.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace skyvale {

void ReportSender::Awake()
{
    dataLocalSavePath = Paths::Data() + tempDataLocalSaveFolderName;
}

void ReportSender::Send(const QString& link, const QString& json, Outcome onOutcome)
{
    request = Run(Sending(link, json, std::move(onOutcome)));
}

// The arguments are taken by value because the sequence outlives the call that started it.
Sequence ReportSender::Sending(QString link, QString json, Outcome onOutcome)
{
    const HttpRequest post = Http::Post(link, json.toUtf8(), {{"Content-Type", "application/json"}});
    do {
        co_await NextFrame();
        progr = QString::number(post.Progress());
    } while (!post.IsDone());

    if (post.Failed()) {
        Log::Error("error: ", post.Error());
        onOutcome(std::nullopt);
    } else {
        Log::Info("1Status: ", post.Text());
        onOutcome(post.Text());
    }
}

} // namespace skyvale
