#pragma once

#include "engine/ui/InputField.h"

namespace skyvale {

/// While its form is shown, Tab moves the focus to the control below.
class InputNavigator : public Component {
private:
    void Update() override
    {
        const Selectable* current = Input::KeyWentDown(Qt::Key_Tab) ? Focus::Current() : nullptr;
        Selectable* next = current ? current->FindToward({0, -1}) : nullptr;
        if (!next)
            return;
        if (auto* field = next->Owner().Find<EditBox>())
            field->Activate();
        Focus::Set(next, true);
    }
};

} // namespace skyvale
