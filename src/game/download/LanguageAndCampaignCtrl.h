#pragma once

#include "engine/core/Object.h"

#include <QColor>

namespace skyvale {

class Button;
class Image;

/// A simpler update menu for a scene without a settings button. Five taps in the top right corner open it, and its
/// progress bar pulses instead of filling.
class LanguageAndCampaignCtrl : public Component {
public:
    static constexpr int limOfClicks = 5;
    static inline Ref<LanguageAndCampaignCtrl> Instance;

    using ChangeLanguage = Event<>;
    using ChangeCampaign = Event<>;
    static inline ChangeLanguage onChangeLanguage;
    static inline ChangeCampaign onChangeCampaign;

    Ref<Object> updateMenuGO;
    Ref<Button> downloadBtn;
    Ref<Button> setToDefaultBtn;
    Ref<Button> closeUpdateMenutBtn;
    Ref<Object> downloadProgressBarGO;
    Ref<Image> downloadProgressBarImg;
    QColor progrBarFromColor;
    QColor progrBarToColor;

    int screenWidth = 0;
    int screenHeight = 0;
    /// The corner begins beyond this screen point.
    int clickAreaX = 0;
    int clickAreaY = 0;
    int numOfClicks = 0;

    void OpenUpdateMenu() { SetMenuActive(true); }
    void CloseUpdateMenu() { SetMenuActive(false); }
    void ActivateDownloadBtn() { SetButtonsInteractable(true); }
    void DeactivateDownloadBtn() { SetButtonsInteractable(false); }
    void ShowUpdateView() { SetButtonsActive(true); }
    void HideUpdateView() { SetButtonsActive(false); }
    void ShowProgressBar();
    void HideProgressBar();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    Sequence _ShowProgressBar();
    void SetMenuActive(bool active);
    void SetButtonsInteractable(bool interactable);
    void SetButtonsActive(bool active);
};

} // namespace skyvale
