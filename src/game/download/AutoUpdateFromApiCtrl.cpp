/*
 * Fetches the campaign list shortly after start-up and compares its digest with the stored one to
 * decide what the screen does next. `CheckForUpdate` passes the answer to `ActOnList` or
 * `ActOnError`, which start a download, ask the player or close the screen. The end of a download
 * comes back through `onUpdateFinished`, which stores the new digest and closes the screen as
 * well.
 */
#include "game/download/AutoUpdateFromApiCtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/ui/Label.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/DownloadStatus.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/LobbyManager2.h"

#include <QCryptographicHash>

namespace skyvale {
namespace {

/// Lets the store restore the player's choice and texts first.
constexpr float CheckDelay = 2;
constexpr float UpdateDelay = 0.1f;

} // namespace

void AutoUpdateFromApiCtrl::Awake()
{
    UpdateDataParser::onUpdateFinished.Subscribe(*this, &AutoUpdateFromApiCtrl::SaveNewApiJsonHashsum);
}

void AutoUpdateFromApiCtrl::Start()
{
    CallAfter("CheckForUpdate", CheckDelay, [this] { Run(CheckForUpdate()); });
}

Sequence AutoUpdateFromApiCtrl::CheckForUpdate()
{
    OpenAutoUpdCanvas();
    // Without the store or the parser there is nothing to check, yet the screen must still be
    // closed, because closing it starts the connection to the room service.
    if (!UpdateAPIManager::Instance || !UpdateDataParser::Instance) {
        CloseAutoUpdCanvas();
        co_return;
    }
    HttpRequest request = Http::Get(UpdateDataParser::Instance->campaignsDownloadLink);
    co_await request;
    if (request.Failed())
        ActOnError(request.Error());
    else
        ActOnList(request.Text());
}

void AutoUpdateFromApiCtrl::ActOnList(const QString& json)
{
    const QString digest = CalculateMD5FromString(json);
    const std::optional<QString> known = DownloadStatus::Digest();
    // `known` was read before this and stays empty, so a first run falls through to the question
    // below. A second run with the same list but no finished download is asked again.
    if (!known)
        DownloadStatus::SetDigest(digest);

    // A changed list, a download that never ended or a due repair starts the download without
    // asking. The new digest is not stored here, so a change is still seen at the next check if
    // the download fails.
    if ((known && known != digest) || DownloadStatus::IsUnfinished() || DownloadStatus::IsRepairDue())
        OpenUpdPopup();
    else if (known && DownloadStatus::IsFinished())
        CloseAutoUpdCanvas();
    else
        AskPlayer(UiTextOrBuiltIn("firstDownloadTxt"));
}

void AutoUpdateFromApiCtrl::ActOnError(const QString& error)
{
    Log::Error("The update check failed: ", error);
    // A server failure is shown in the store's own popup, so this screen closes first; for other
    // errors it stays up with the reason and the choices.
    if (IsServerFailure(error)) {
        CloseAutoUpdCanvas();
        Run(UpdateAPIManager::Instance->ResetUIOnServerFailure(error, ServerErrorOnScreen::AutoUpdate));
    } else {
        AskPlayer(Concat(UiTextOrBuiltIn("serverUnreachableTxt"), "\n(", error, ")"));
    }
}

void AutoUpdateFromApiCtrl::RecallAutoUpdate()
{
    UpdateAPIManager::Instance->serverErrorMsgTxt->text.clear();
    UpdateAPIManager::Instance->HideServerErrorPopup();
    Run(CheckForUpdate());
}

Sequence AutoUpdateFromApiCtrl::_StartUpdate()
{
    ShowOnly(autoUpdatePopupGO);
    co_await Seconds(UpdateDelay);
    UpdateDataParser::Instance->DownloadCampainUpdData();
}

void AutoUpdateFromApiCtrl::SaveNewApiJsonHashsum(bool updateSuccesful, const QString& downloadedApiJson)
{
    // A failed download keeps the earlier digest, but the screen closes either way.
    if (updateSuccesful && !downloadedApiJson.isEmpty())
        DownloadStatus::SetDigest(CalculateMD5FromString(downloadedApiJson));
    CloseAutoUpdCanvas();
}

void AutoUpdateFromApiCtrl::OpenAutoUpdCanvas()
{
    autoUpdateCanvasGO->Show();
    ShowOnly(connectingToServerMsgGO);
}

void AutoUpdateFromApiCtrl::OpenUpdPopup()
{
    StartUpdate();
}

void AutoUpdateFromApiCtrl::AskPlayer(const QString& reason)
{
    reasonTxt->text = reason;
    ShowOnly(choicesGO);
}

void AutoUpdateFromApiCtrl::CloseAutoUpdCanvas()
{
    autoUpdateCanvasGO->Hide();
    // An empty reference matches none of the three parts, so all are hidden and the next opening
    // starts from a clean state.
    ShowOnly({});
    LobbyManager2::Instance->ConnectToMasterServer();
    Run(LobbyManager2::Instance->ConnectToMasterIfNotConnected());
}

void AutoUpdateFromApiCtrl::ShowOnly(const Ref<Object>& part)
{
    for (const Ref<Object>& each : {connectingToServerMsgGO, autoUpdatePopupGO, choicesGO})
        each->SetActive(each == part);
}

QString AutoUpdateFromApiCtrl::CalculateMD5FromString(const QString& strToEncrypt)
{
    return QString::fromLatin1(QCryptographicHash::hash(strToEncrypt.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace skyvale
