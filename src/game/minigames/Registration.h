#pragma once

#include "engine/core/Object.h"
#include "game/lobby/EmailPattern.h"

namespace skyvale {

class Button;
class InputField;
class UiText;

/// The card game's own registration form, and the result of the player who filled it in.
class Registration : public Component {
public:
    static inline Ref<Registration> Instance;
    static constexpr const char* MatchEmailPattern = EmailPattern;

    Ref<InputField> nameInput;
    Ref<InputField> emailInput;
    Ref<InputField> mobileInput;
    Ref<Button> startBtn;
    Ref<Object> registraionGO;
    Ref<Object> cardGridGO;
    Ref<UiText> invalidTxt;

    // The fields as they were when start was pressed.
    const QString& UserName() const { return userName; }
    const QString& Email() const { return email; }
    const QString& Mobile() const { return mobile; }

    float TotalScore() const { return totalScore; }
    void SetTotalScore(float score) { totalScore = score; }
    /// The score that goes into the player files.
    int FinalReward() const { return finalReward; }
    void SetFinalReward(int reward) { finalReward = reward; }

    /// Takes the fields as they are, unchecked, and starts the game.
    void ClickStartBtn();
    void ClickStartNewGame();
    /// Also shows or hides the message about the e-mail address.
    bool HasAllInputFields();

private:
    void Awake() override { BecomeInstance(Instance); }

    QString userName;
    QString email;
    QString mobile;
    float totalScore = 0;
    int finalReward = 0;
};

} // namespace skyvale
