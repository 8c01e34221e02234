/*
 * Checks the registration form on every update and, once it is complete, accepts the button or the
 * Return key. `PlayButton` then copies the entries into the local player and swaps the form for
 * the quiz. Escape quits the application, whether the form is complete or not.
 */
#include "game/ui/RegisterPlayer.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/lobby/EmailPattern.h"
#include "game/session/ClientManager.h"

namespace skyvale {
namespace {

constexpr float ErrorSeconds = 1;

} // namespace

void RegisterPlayer::Awake()
{
    Instance = this;
    Device::KeepScreenAwake();
}

void RegisterPlayer::Update()
{
    // The Return key is looked at only in here, so the keyboard can't submit a form that isn't
    // ready.
    if (IsReady()) {
        registerBtnGO->Get<Button>().interactable = true;
        if (Input::KeyWentDown(Qt::Key_Return))
            PlayButton();
    }
    if (Input::KeyWentDown(Qt::Key_Escape))
        Device::Quit();
}

bool RegisterPlayer::IsReady() const
{
    // The cheap checks come first: `IsValid` writes to the log on each call, and this runs on
    // every update.
    return !name->text.isEmpty() && !email->text.isEmpty() && !age->text.isEmpty() && IsValid(email->text) &&
           GDRPScreenCtrl::Instance->isGDRPSelected;
}

bool RegisterPlayer::IsValid(const QString& emailAddress)
{
    const bool isValid = IsEmailAddress(emailAddress);
    Log::Trace(isValid ? "IS VALID " : "IS NOT VALID ");
    return isValid;
}

void RegisterPlayer::PlayButton()
{
    Log::Info("The register button was pressed");
    if (name->text.isEmpty() && email->text.isEmpty() && age->text.isEmpty())
        return;
    waitAlerts->Show();

    // The player is filled in before the quiz is shown, so that whatever starts with the quiz
    // finds the entries.
    QuizPlayer& player = ClientManager::Instance->player;
    player.name = name->text;
    player.email = email->text;
    player.age = age->text;

    registerBtnGO->Hide();
    informationFieldsGO->Hide();
    QuizManagerGO->Show();
    gdprCheckMarkGO->Hide();
    gdprStatementGO->Hide();
}

Sequence RegisterPlayer::ShowError()
{
    error->Show();
    co_await Seconds(ErrorSeconds);
    error->Hide();
}

} // namespace skyvale
