/*
 * Shapes a label in place and tells its own work from new text by result_, the string it last left
 * there. RememberSource takes any other shown text as the new source, FixTextForUI shapes Text and
 * records the result, and ShowSource goes back to reading order. Announcements of a language or a
 * campaign both end in _ChangeTextAndFix, which picks the direction, while Update shapes again
 * when the room changes.
 */
#include "game/ui/arabic/ArabicTextManualUpdate.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/content/UpdateAPIManager.h"
#include "game/ui/arabic/LineBreaking.h"
#include "game/ui/arabic/Twins.h"

namespace skyvale {
namespace {

template <class Fixer, class Kind>
void Wake(Fixer& fixer, Ref<Kind>& txt)
{
    if (!txt)
        txt = fixer.Owner().template Find<Kind>();
    if (txt)
        fixer.initAlignment = txt->alignment;
    if (!fixer.rectTransform)
        fixer.rectTransform = fixer.Owner();
    fixer.GetRectTransformParents(fixer.OldRectTransformParents);
    UpdateAPIManager::onLangChanged.Subscribe(fixer, &Fixer::ChangeTextAndFix);
    UpdateAPIManager::onCampaignChanged.Subscribe(fixer, &Fixer::OnCampaignChanged);
}

void HideMeasuringText(Label& text)
{
    Log::Info("xs.enabled = false");
    text.SetEnabled(false);
}

} // namespace

void ArabicTextManualUpdate::Awake()
{
    Wake(*this, txt);
    // One that was hidden until now has heard of no change of language.
    if (!IsArabicSelected())
        ShowSource();
}

void ArabicTextManualUpdate::OnEnable()
{
    if (!txt || !IsArabicSelected())
        return;
    // With no result yet, Text is shaped as it stands and is not replaced by what is shown.
    if (result_)
        RememberSource();
    FixTextForUI();
}

void ArabicTextManualUpdate::Start()
{
    if (!txt)
        return;
    if (isInputField)
        txt->alignment = IsArabicSelected() ? Alignment::MiddleRight : initAlignment;
    else
        HideMeasuringText(*txt);
}

void ArabicTextManualUpdate::Update()
{
    // When the result equals Text, shaping changed nothing and no line breaks were put in, so a
    // new width needs no work. A text that something else has written is left alone too.
    if (ShowsResult() && result_ != Text && box_ != Shown().Box())
        FixTextForUI();
}

void ArabicTextManualUpdate::TargetText(RichText* target)
{
    targetText = target;
}

Label& ArabicTextManualUpdate::Shown() const
{
    return targetText ? static_cast<Label&>(*targetText) : *txt;
}

bool ArabicTextManualUpdate::ShowsResult() const
{
    return txt && result_ == Shown().text;
}

void ArabicTextManualUpdate::RememberSource()
{
    // Setting result_ as well makes ShowsResult true at once, so a second call changes nothing.
    if (txt && !ShowsResult())
        result_ = txt->text = Text = Shown().text;
}

void ArabicTextManualUpdate::ShowSource()
{
    // The plain text now counts as the result. On a return to Arabic, RememberSource therefore
    // keeps Text unless a new text has been written in the meantime.
    if (ShowsResult() && !Text.isEmpty())
        result_ = Shown().text = Text;
}

void ArabicTextManualUpdate::FixTextForUI()
{
    if (!txt)
        return;
    if (!Text.isEmpty()) {
        // A container gives a text the room it asks for, and the old line breaks must have no say in that.
        Shown().text = Text;
        // The lines are broken on txt, so it must first measure as the shown label does.
        txt->MeasureLike(Shown());
        WriteRightToLeft(*txt, Shown().Box(), Text, ShowTashkeel, UseHinduNumbers);
    }
    // Without a targetText, Shown is txt itself and the copy changes nothing; with one, this is
    // how the result reaches the rich text.
    result_ = Shown().text = txt->text;
    box_ = Shown().Box();
}

void ArabicTextManualUpdate::ChangeTextAndFix(const QString& newSelectedLang)
{
    Run(_ChangeTextAndFix(newSelectedLang));
}

void ArabicTextManualUpdate::OnCampaignChanged(const QString& newSelectedCampaign)
{
    Run(_ChangeTextAndFix(newSelectedCampaign));
}

Sequence ArabicTextManualUpdate::_ChangeTextAndFix(QString)
{
    // The UI texts are rewritten later in the frame that announces the change.
    co_await EndOfFrame();
    if (!txt)
        co_return;
    if (IsArabicSelected()) {
        // Has to come first: FixTextForUI writes Text over the label, and a translation that has
        // just arrived there would be lost.
        RememberSource();
        FixTextForUI();
        if (isInputField)
            txt->alignment = Alignment::MiddleRight;
    } else {
        ShowSource();
        if (!IsTwin(txt->Owner()))
            txt->alignment = Alignment::MiddleLeft;
    }
}

Sequence ArabicTextManualUpdate::SetTranslationToTarget(Ref<UiText> targetText, QString translatedText)
{
    co_await EndOfFrame();
    targetText->text = translatedText;
}

void ArabicTextManualUpdateRich::Awake()
{
    Wake(*this, txt);
}

void ArabicTextManualUpdateRich::Start()
{
    if (!txt)
        return;
    if (!isInputField)
        HideMeasuringText(*txt);
    else if (!IsArabicSelected())
        txt->alignment = initAlignment;
}

// Works within the call itself, with no wait for the end of the frame.
void ArabicTextManualUpdateRich::ChangeTextAndFix(const QString&)
{
    if (!txt)
        return;
    if (IsArabicSelected())
        Text = txt->text;
    else if (!IsTwin(txt->Owner()))
        txt->alignment = initAlignment;
}

} // namespace skyvale
