#pragma once

#include "engine/core/Object.h"

namespace skyvale {

class InputField;

/// A simpler registration than the lobby's: it writes name, e-mail address and age straight into the local player and
/// shows the quiz.
class RegisterPlayer : public Component {
public:
    static inline Ref<RegisterPlayer> Instance;

    Ref<InputField> name;
    Ref<InputField> email;
    Ref<InputField> age;
    Ref<Object> error;
    Ref<Object> waitAlerts;
    Ref<Object> registerBtnGO;
    Ref<Object> informationFieldsGO;
    Ref<Object> QuizManagerGO;
    Ref<Object> gdprCheckMarkGO;
    Ref<Object> gdprStatementGO;

    /// Registers whatever the fields hold, unless all are empty.
    void PlayButton();
    static bool IsValid(const QString& emailAddress);
    Sequence ShowError();

private:
    void Awake() override;
    void Update() override;

    bool IsReady() const;
};

} // namespace skyvale
