/*
 * Takes a player through the download and the content menu by tapping objects by name. Both end by
 * waiting for the idle screen, so the next step can start at once.
 */
#include "support/ContentSteps.h"

namespace skyvale {
namespace {

void Choose(Player& player, const QString& dropdown, const QString& option)
{
    // Neither tap is made, so the dropdown stays closed and keeps its value.
    if (option.isEmpty())
        return;
    player.Tap(dropdown);
    player.Tap(option);
}

} // namespace

void WaitForIdleScreen(Player& player)
{
    player.WaitUntil("the idle screen", [&] { return player.CanPress("Play"); });
}

void DownloadContent(Player& player)
{
    player.Tap("DownloadContent");
    player.Tap("CloseDownloadComplete");
    WaitForIdleScreen(player);
}

void ChooseContent(Player& player, const QString& campaign, const QString& language)
{
    player.Tap("Settings");
    player.Tap("ChangeContent");
    // Opening the menu refills the dropdowns a moment later.
    const float opened = player.Look().time;
    // Measured on the clock that the screen reports, not on the test's own.
    player.WaitUntil("the refill", [&] { return player.Look().time > opened + 0.4f; });
    Choose(player, "CampaignDropdown", campaign);
    Choose(player, "LanguageDropdown", language);
    player.Tap("CloseMenu");
    WaitForIdleScreen(player);
}

} // namespace skyvale
