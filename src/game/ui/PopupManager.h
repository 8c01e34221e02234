#pragma once

#include "engine/core/Object.h"

namespace skyvale {

class UiText;

/// The one popup panel: it shows a text until it is hidden, or for a given time.
class PopupManager : public Component {
public:
    static inline Ref<PopupManager> Instance;

    Ref<Object> popupGO;
    /// May be absent.
    Ref<UiText> popupText;

    void ShowPopup(const QString& msg);
    /// When timed popups overlap, the first one to run out hides the panel for all of them.
    void ShowPopup(const QString& msg, float showTime);
    void Hidepopup();

private:
    void Awake() override { BecomeInstance(Instance); }

    Sequence _ShowPopup(QString msg, float showTime);
};

} // namespace skyvale
