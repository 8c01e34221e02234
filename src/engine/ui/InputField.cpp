#include "engine/ui/InputField.h"

#include "engine/core/Clock.h"
#include "engine/media/Clusters.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

#include <QClipboard>
#include <QGuiApplication>

namespace skyvale {
namespace {

constexpr double BlinkPeriod = 1.06;
constexpr float CaretWidth = 3;

/// Whatever is pasted, a field without a limit of its own stays cheap to lay out.
constexpr int LongestText = 4096;

} // namespace

EditBox* EditBox::BeingEdited()
{
    auto* field = dynamic_cast<EditBox*>(Focus::Current());
    return field && field->editing_ ? field : nullptr;
}

void EditBox::Activate()
{
    // Before the keys of the next frame, so that what the player types after a Tab lands here.
    InputRouter::Current().BeforeNextKeys([field = Ref<EditBox>(this)] {
        if (!field || !field->IsUsable())
            return;
        Focus::Set(field.Get());
        ScrollView::Reveal(field->Owner());
        field->BeginEditing();
        field->MoveCaret(int(field->text.size()), false);
    });
}

void EditBox::BeginEditing()
{
    editing_ = true;
    Refresh();
}

void EditBox::EndEditing()
{
    if (!std::exchange(editing_, false))
        return;
    composing_.clear();
    Refresh();
    onEndEdit.Raise(text);
}

void EditBox::OnFocusLost()
{
    EndEditing();
}

void EditBox::OnPointerDown(const PointerEvent& event)
{
    if (!IsUsable())
        return;
    // A player who comes back to a field comes to finish it, wherever the tap lands: in a field drawn from the right,
    // the empty part that takes such a tap lies before the text's start. Only a field that is being edited already
    // takes a tap among its letters as the place for the caret.
    const bool wasEditing = editing_;
    BeginEditing();
    MoveCaret(wasEditing ? IndexAt(event.position) : int(text.size()), false);
}

void EditBox::OnDrag(const PointerEvent& event)
{
    MoveCaret(IndexAt(event.position), true);
}

bool EditBox::OnKey(const KeyEvent& event)
{
    if (!editing_)
        return false;
    Refresh();
    // Control together with Alt is how some keyboards type "@".
    if (event.modifiers.testFlag(Qt::ControlModifier) && !event.modifiers.testFlag(Qt::AltModifier))
        return HandleShortcut(event.key);

    const bool selecting = event.modifiers.testFlag(Qt::ShiftModifier);
    const int rightwards = text.isRightToLeft() ? -1 : 1;
    switch (event.key) {
    case Qt::Key_Left: MoveCaret(NextCaretStop(-rightwards), selecting); break;
    case Qt::Key_Right: MoveCaret(NextCaretStop(rightwards), selecting); break;
    case Qt::Key_Home: MoveCaret(0, selecting); break;
    case Qt::Key_End: MoveCaret(int(text.size()), selecting); break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (caret_ == anchor_)
            anchor_ = NextCaretStop(event.key == Qt::Key_Delete ? 1 : -1);
        Insert({});
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EndEditing();
        onSubmit.Raise(text);
        break;
    case Qt::Key_Escape: EndEditing(); break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    // The form moves the focus with it.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;
    default:
        composing_ = event.composing.value_or(composing_);
        if (!Admissible(event.text, LongestText).isEmpty())
            Insert(event.text);
        Refresh();
    }
    return true;
}

bool EditBox::HandleShortcut(int key)
{
    if (key == Qt::Key_A) {
        MoveCaret(0, false);
        MoveCaret(int(text.size()), true);
    } else if (key == Qt::Key_V) {
        Insert(QGuiApplication::clipboard()->text());
    } else if ((key == Qt::Key_C || key == Qt::Key_X) && caret_ != anchor_) {
        QGuiApplication::clipboard()->setText(Selection());
        if (key == Qt::Key_X)
            Insert({});
    }
    return true;
}

QString EditBox::Selection() const
{
    return text.mid(std::min(caret_, anchor_), std::abs(caret_ - anchor_));
}

/// What of `typed` may follow `before` in a field with room for `room` more units. A limit takes whole grapheme
/// clusters or none, for half of one is a lone joiner, half a flag or a number without its keycap, and it stops at the
/// first that does not fit: a player who pastes too much expects the start of it, not a text with a hole in it.
QString EditBox::Admissible(QString typed, qsizetype room, const QString& before) const
{
    typed.removeIf([this](QChar each) {
        const bool breaksTheLine = each.category() == QChar::Other_Control || each == QChar::LineSeparator ||
                                   each == QChar::ParagraphSeparator;
        return digitsOnly ? !each.isDigit() : breaksTheLine;
    });
    // An Arabic keyboard has digits of its own, and they must read as the same number.
    for (qsizetype i = 0; digitsOnly && i < typed.size(); ++i)
        typed[i] = QChar('0' + typed[i].digitValue());

    if (typed.size() <= room)
        return typed;
    if (room <= 0)
        return {};
    // What comes before counts: a skin tone or a joiner typed on its own belongs to the cluster it follows.
    const qsizetype fits = Clusters::StartOf(before + typed, before.size() + room);
    return typed.left(std::max<qsizetype>(fits - before.size(), 0));
}

qsizetype EditBox::Limit() const
{
    return characterLimit > 0 ? characterLimit : LongestText;
}

void EditBox::Insert(QString typed)
{
    const int start = std::min(caret_, anchor_);
    text.remove(start, std::abs(caret_ - anchor_));
    typed = Admissible(typed, Limit() - text.size(), text.left(start));
    known_ = text.insert(start, typed);
    MoveCaret(start + int(typed.size()), false);
}

void EditBox::MoveCaret(int index, bool selecting)
{
    caret_ = std::clamp(index, 0, int(text.size()));
    anchor_ = selecting ? anchor_ : caret_;
    caretMovedAt_ = Clock::Time();
    Refresh();
}

int EditBox::NextCaretStop(int direction) const
{
    return int(direction > 0 ? Clusters::After(text, caret_) : Clusters::Before(text, caret_));
}

int EditBox::IndexAt(Vec2 screenPoint) const
{
    const QPointF point = TransformOf(textComponent->Owner()).inverted().map(Screen::ToWindow(screenPoint));
    return textComponent->Block()->IndexAt(float(point.x()) - textComponent->shift);
}

void EditBox::Refresh()
{
    if (text != known_) {
        known_ = text = Admissible(text, Limit());
        caret_ = anchor_ = int(text.size());
    }
    if (placeholder)
        placeholder->SetEnabled(text.isEmpty() && composing_.isEmpty());
    if (!textComponent)
        return;
    textComponent->text = composing_.isEmpty() ? text : QString(text).insert(caret_, composing_);
    if (editing_)
        KeepCaretInView();
    else
        textComponent->shift = 0;
}

void EditBox::KeepCaretInView()
{
    const auto block = textComponent->Block();
    const float room = std::max(block->Style().width - CaretWidth, 0.f);
    const float x = block->CaretX(caret_ + int(composing_.size()));
    float& shift = textComponent->shift;
    shift = block->Extent().width() <= room ? 0 : std::clamp(shift, -x, room - x);
}

void EditBox::DrawOver(DrawList& list, const DrawState& state)
{
    if (!editing_ || !textComponent)
        return Selectable::DrawOver(list, state);
    DrawFocusRing(list, state);

    const auto block = textComponent->Block();
    DrawState line = state;
    line.transform = TransformOf(textComponent->Owner());
    line.size = textComponent->Owner().rect.placed.size();
    line.clip &= line.transform.mapRect(line.Rect().adjusted(-CaretWidth, 0, CaretWidth, 0));

    const double height = block->Extent().height();
    const double top = (line.size.height() - height) / 2;
    const double caret = block->CaretX(caret_ + int(composing_.size())) + textComponent->shift;
    if (caret_ != anchor_) {
        const double anchor = block->CaretX(anchor_) + textComponent->shift;
        line.opacity *= 0.25f;
        list.Add(line, {.rect = QRectF(anchor, top, caret - anchor, height).normalized(), .sprite = Panel{caretColor}});
    } else if (std::fmod(Clock::Time() - caretMovedAt_, BlinkPeriod) < BlinkPeriod / 2) {
        list.Add(line, {.rect = QRectF(caret - CaretWidth / 2, top, CaretWidth, height), .sprite = Panel{caretColor}});
    }
}

} // namespace skyvale
