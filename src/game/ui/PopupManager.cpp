/*
 * Shows a message on the panel; the timed form does so in a sequence that waits and then hides it.
 */
#include "game/ui/PopupManager.h"

#include "engine/ui/Label.h"

namespace skyvale {

void PopupManager::ShowPopup(const QString& msg)
{
    popupGO->Show();
    if (popupText)
        popupText->text = msg;
}

void PopupManager::ShowPopup(const QString& msg, float showTime)
{
    Run(_ShowPopup(msg, showTime));
}

void PopupManager::Hidepopup()
{
    popupGO->Hide();
    // Ends the timers still running, so that none of them hides a message shown later.
    StopAllSequences();
}

Sequence PopupManager::_ShowPopup(QString msg, float showTime)
{
    ShowPopup(msg);
    co_await Seconds(showTime);
    Hidepopup();
}

} // namespace skyvale
