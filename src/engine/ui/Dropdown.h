#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

#include <QStringList>

namespace skyvale {

/// Picks one of a few texts from a list that opens over the whole canvas.
class Dropdown : public Selectable {
public:
    Ref<Label> captionText;
    /// The hidden child that is shown, above everything else, while the list is open.
    Ref<Object> list;
    /// The hidden row inside `list` that is copied for each option and named after it. It carries a button, and
    /// may have a child "Chosen" that marks the present choice.
    Ref<Object> itemTemplate;
    Ref<Label> itemText;
    Event<int> onValueChanged;

    const QStringList& Options() const { return options_; }
    /// Also sets the value to 0, silently.
    void ClearOptions();
    void AddOptions(const QStringList& options);

    int Value() const { return value_; }
    /// A value other than the present one is clamped to the options and announced at once, as a player's choice is.
    /// Without options nothing happens.
    void SetValue(int value);
    QString SelectedText() const { return options_.value(value_); }

    void Submit() override;
    void Close();

private:
    void OnDisable() override;
    void Choose(int value);
    void ShowCaption();

    QStringList options_;
    int value_ = 0;
    std::vector<Ref<Object>> rows_;
};

} // namespace skyvale
