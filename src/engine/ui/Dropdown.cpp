/*
 * Shows the chosen option as a caption and opens a list with one cloned row per option. Submit
 * builds the rows and moves the list up to the canvas; Close undoes both. A clicked row goes
 * through Choose to SetValue, which updates the caption and raises onValueChanged.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"

namespace skyvale {

void Dropdown::ClearOptions()
{
    // Open rows carry indices into the old options, so they go first.
    Close();
    options_.clear();
    value_ = 0;
    ShowCaption();
}

void Dropdown::AddOptions(const QStringList& options)
{
    options_ += options;
    ShowCaption();
}

void Dropdown::SetValue(int value)
{
    if (options_.isEmpty() || value == value_)
        return;
    // With three options, SetValue(9) stores 2.
    value_ = std::clamp(value, 0, int(options_.size()) - 1);
    ShowCaption();
    onValueChanged.Raise(value_);
}

void Dropdown::Submit()
{
    if (options_.isEmpty() || list->IsActive())
        return;
    for (int i = 0; i < options_.size(); ++i) {
        // The text is set on the template first, so that the clone carries it.
        itemText->text = options_[i];
        Object& row = itemTemplate->Clone(*itemTemplate->Parent());
        row.name = options_[i];
        row.Get<Button>().onClick.Subscribe(*this, &Dropdown::Choose, i);
        if (Object* mark = row.FindChild("Chosen"))
            mark->SetActive(i == value_);
        row.Show();
        rows_.emplace_back(row);
    }
    // Moved to the canvas so that the list is not confined to the dropdown's own place in the
    // tree.
    list->SetParent(Ref(Owner().FindAbove<Canvas>())->Owner());
    list->Show();
}

void Dropdown::Close()
{
    if (!list || !list->IsActive())
        return;
    for (const Ref<Object>& row : std::exchange(rows_, {}))
        row->Destroy();
    list->Hide();
    list->SetParent(Owner());
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // An open list hangs below the canvas and would otherwise stay visible without its dropdown.
    Close();
}

void Dropdown::Choose(int value)
{
    // Closed first, so handlers of the change find the list already shut. The dropdown may have
    // become unusable while it was open, hence the check.
    Close();
    if (IsUsable())
        SetValue(value);
}

void Dropdown::ShowCaption()
{
    if (captionText)
        captionText->text = SelectedText();
}

} // namespace skyvale
