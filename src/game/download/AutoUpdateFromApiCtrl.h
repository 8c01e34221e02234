#pragma once

#include "engine/core/Object.h"

namespace skyvale {

class UiText;

/// The start-up screen. It compares the service's campaign list with the one the device last saw, and then starts a
/// download, asks the player what to do, or closes. Closing it is what connects the game to the room service.
class AutoUpdateFromApiCtrl : public Component {
public:
    Ref<Object> autoUpdateCanvasGO;
    Ref<Object> connectingToServerMsgGO;
    Ref<Object> autoUpdatePopupGO;
    /// The controls that are offered while the screen stays up, and the reason why it does.
    Ref<Object> choicesGO;
    Ref<UiText> reasonTxt;

    Sequence CheckForUpdate();
    void RecallAutoUpdate();
    void StartUpdate() { Run(_StartUpdate()); }
    void SaveNewApiJsonHashsum(bool updateSuccesful, const QString& downloadedApiJson);

    void OpenAutoUpdCanvas();
    void OpenUpdPopup();
    void CloseAutoUpdCanvas();

    static QString CalculateMD5FromString(const QString& strToEncrypt);

private:
    void Awake() override;
    void Start() override;

    Sequence _StartUpdate();
    void ActOnList(const QString& json);
    void ActOnError(const QString& error);
    void AskPlayer(const QString& reason);
    /// The screen shows one of its three parts at a time.
    void ShowOnly(const Ref<Object>& part);
};

} // namespace skyvale
