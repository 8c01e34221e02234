#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace skyvale {

/// One line of typed text: what `InputField` and `RichInputField` share. The value is `text`; the text component is
/// only ever written to, so nothing that is done to it for display can change what the player typed.
class EditBox : public Selectable {
public:
    /// Code may set it at any time; the caret then moves to its end.
    QString text;
    /// In UTF-16 units; 0 for no limit. The limit and `digitsOnly` hold however the text got there.
    int characterLimit = 0;
    bool digitsOnly = false;

    Ref<Label> textComponent;
    /// Enabled while the field is empty.
    Ref<Label> placeholder;
    QColor caretColor = Qt::black;

    /// Return was pressed while editing.
    Event<QString> onSubmit;
    /// Editing ended, by Return or by leaving the field.
    Event<QString> onEndEdit;

    bool IsEditing() const { return editing_; }
    /// The field that the player is typing into, or null.
    static EditBox* BeingEdited();
    /// Takes the focus and starts editing at the start of the next frame, before its keys.
    void Activate();

    void Submit() override { Activate(); }
    bool OnKey(const KeyEvent& event) override;
    void OnFocusLost() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}
    bool Drags() const override { return editing_; }
    void OnDrag(const PointerEvent& event) override;
    void DrawOver(DrawList& list, const DrawState& state) override;

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

    void BeginEditing();
    void EndEditing();
    bool HandleShortcut(int key);
    void Insert(QString typed);
    void MoveCaret(int index, bool selecting);
    int NextCaretStop(int direction) const;
    int IndexAt(Vec2 screenPoint) const;
    QString Selection() const;
    qsizetype Limit() const;
    QString Admissible(QString typed, qsizetype room, const QString& before = {}) const;
    void Refresh();
    void KeepCaretInView();

    /// The value as the field last saw it, to notice when code has set another.
    QString known_;
    QString composing_;
    int caret_ = 0;
    /// The other end of the selection.
    int anchor_ = 0;
    double caretMovedAt_ = 0;
    bool editing_ = false;
};

/// A field that is drawn by a `UiText`.
class InputField final : public EditBox {};

/// A field that is drawn by a `RichText`.
class RichInputField final : public EditBox {};

} // namespace skyvale
