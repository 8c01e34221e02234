/*
 * Keeps a twin label in step with its source text. A change reaches the twin by two routes: a
 * watch on the source's text, whose sequence acts at the next fixed step, and Arrange, which acts
 * during layout. On both, FollowSource copies size and style and Write fills the twin from Text.
 * Whichever route comes first records oldText, and by that the sequence knows it has nothing left
 * to do.
 */
#include "game/ui/arabic/ArabicAutoUpdateText.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "game/ui/arabic/LineBreaking.h"
#include "game/ui/arabic/Twins.h"

#include <utility>

namespace skyvale {
namespace {

/// The colour of a source that a hand-placed twin has hidden.
constexpr QColor ClearWhite(255, 255, 255, 0);

} // namespace

void AutoUpdatingTwin::Awake()
{
    GetRectTransformParents(OldRectTransformParents);
    if (!txt)
        txt = Owner().Find<UiText>();
    initAlignment = txt->alignment;
}

void AutoUpdatingTwin::OnEnable()
{
    if (Object* twin = VisibleTextRectT()) {
        twin->rect.position = {};
        twin->rect.scale = Vec2::All(1);
    }
    if (IsArabic())
        PutTextToTranslator();
}

void AutoUpdatingTwin::Start()
{
    rectTransform = Owner();
    Watch([this] { return txt->text; }, [this](const QString&) { PutTextToTranslator(); });
}

void AutoUpdatingTwin::FixedUpdate()
{
    if (setPosToZero && visibleText)
        VisibleTextRectT()->rect.position = {};
}

Object* AutoUpdatingTwin::VisibleTextRectT()
{
    if (!visibleTextRectT && visibleText)
        visibleTextRectT = visibleText->Owner();
    return visibleTextRectT.Get();
}

void AutoUpdatingTwin::PutTextToTranslator()
{
    if (Owner().IsActiveInHierarchy())
        Run(_PutTextToTranslator());
}

Sequence AutoUpdatingTwin::_PutTextToTranslator()
{
    co_await FixedStep();
    if (oldText == txt->text)
        co_return;
    oldText = Text = txt->text;
    FixTextForUI();
}

void AutoUpdatingTwin::FixTextForUI()
{
    if (!visibleText)
        return;
    const Vec2 size = SizeOf(Owner());
    FollowSource({size.x, size.y});
    Write();
}

bool AutoUpdatingTwin::Arrange(QSizeF size)
{
    // FollowSource stands before the comparison because it must copy the style even when a changed
    // text alone would call for a rewrite.
    if (txt && visibleText && VisibleTextRectT()->IsActive() && (FollowSource(size) || oldText != txt->text)) {
        oldText = Text = txt->text;
        Write();
    }
    return false;
}

bool AutoUpdatingTwin::FollowSource(QSizeF size)
{
    UiText& twin = *visibleText;
    RectTransform& rect = twin.Owner().rect;
    // The size counts only what goes beyond the anchors. For a source of 200 by 40, a twin whose
    // anchors span the whole source gets 0 by 0, and one whose anchors meet in a point gets the
    // full 200 by 40.
    rect.size = Vec2{float(size.width()), float(size.height())} * (Vec2::All(1) - (rect.anchorMax - rect.anchorMin));

    // A source hidden by ClearWhite must not pass that colour on, or the twin would vanish with
    // it.
    if (txt->color != ClearWhite)
        twin.color = txt->color;
    twin.alignment = txt->alignment;
    twin.shift = txt->shift;
    if (twin.IsEnabled() != txt->IsEnabled())
        twin.SetEnabled(txt->IsEnabled());

    const EditBox* field = isInputField ? Owner().FindAbove<EditBox>() : nullptr;
    const bool isBeingEdited = field && field->IsEditing();
    // Building the array runs all four steps. A chain of || would stop at the first change and
    // leave the later fields out of date.
    const std::array changes{twin.MeasureLike(*txt), std::exchange(twin.font, txt->font) != txt->font,
                             std::exchange(box_, size) != size,
                             std::exchange(isBeingEdited_, isBeingEdited) != isBeingEdited};
    return std::ranges::count(changes, true) > 0;
}

void AutoUpdatingTwin::Write()
{
    // The caret is placed among the letters as they were typed, spaces and vowel marks included.
    if (isBeingEdited_)
        visibleText->text = Text;
    else
        WriteRightToLeft(*visibleText, box_, Text, ShowTashkeel, UseHinduNumbers);
    if (isInputField && !Text.isEmpty())
        AlignInputField();
}

void AutoUpdatingTwin::AlignInputField()
{
    // The source is turned along with the twin, because FollowSource copies its alignment and
    // would otherwise undo this the next time.
    if (IsArabic())
        txt->alignment = visibleText->alignment = Alignment::MiddleRight;
    else if (!IsTwin(visibleText->Owner()))
        txt->alignment = visibleText->alignment = UsualAlignment();
}

void ArabicAutoUpdateText::SetToInitAlignment(UiText& text) const
{
    text.alignment = initAlignment;
}

bool ArabicAutoUpdateText::IsArabic() const
{
    return IsArabicSelected();
}

void ArabicAutoUpdateTextRich::Start()
{
    AutoUpdatingTwin::Start();
    if (!txt->IsEnabled())
        return;
    // The twin has to take the colour before the source loses it below.
    if (visibleText && txt->color != ClearWhite)
        visibleText->color = txt->color;
    txt->color = ClearWhite;
    txt->transparent = true;
}

bool ArabicAutoUpdateTextRich::IsArabic() const
{
    return IsArabicPreferred();
}

} // namespace skyvale
