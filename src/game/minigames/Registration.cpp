/*
 * Copies the form's fields when start is pressed, swaps the form for the card grid and starts an
 * easy 35-second game; the copies are what the player files later receive.
 */
#include "game/minigames/Registration.h"

#include "engine/ui/InputField.h"
#include "game/content/UITextHolder.h"
#include "game/lobby/EmailPattern.h"
#include "game/minigames/GameManager.h"

namespace skyvale {
namespace {

constexpr int GameSeconds = 35;
constexpr int ShortestMobile = 11;

} // namespace

void Registration::ClickStartBtn()
{
    startBtn->interactable = false;
    userName = nameInput->text;
    email = emailInput->text;
    mobile = mobileInput->text;
    ClickStartNewGame();
}

void Registration::ClickStartNewGame()
{
    registraionGO->Hide();
    cardGridGO->Show();
    GameManager::Instance->StartCardGame(GameMode::Easy, GameSeconds, true);
}

bool Registration::HasAllInputFields()
{
    // An empty address returns before the message is touched, which keeps its state.
    if (!emailInput || emailInput->text.isEmpty())
        return false;
    if (!IsEmailAddress(emailInput->text)) {
        invalidTxt->text = UiTextOr("cardEmailInvalidTxt", "Enter a valid email address");
        invalidTxt->Owner().Show();
        return false;
    }
    invalidTxt->Owner().Hide();
    // Counts characters, not digits: ten are refused, eleven pass.
    return !nameInput->text.isEmpty() && mobileInput->text.size() >= ShortestMobile;
}

} // namespace skyvale
