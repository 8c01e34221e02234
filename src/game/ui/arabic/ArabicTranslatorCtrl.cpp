/*
 * Equips the texts of a scene for Arabic once, and afterwards switches that equipment on and off.
 * Announcements of a language or a campaign lead to SetupAllTexts. The first time it meets Arabic
 * it starts two sequences: one scans the canvases and attaches twins and fixers, the other
 * switches them on later and relies on the first being done. Further calls go straight to
 * SetTranslatorsActive. Both stages work from textsArr and textsRichArr, to which a text is added
 * only if it is not there yet.
 */
#include "game/ui/arabic/ArabicTranslatorCtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/content/UpdateAPIManager.h"
#include "game/ui/RectTransformExtensions.h"
#include "game/ui/arabic/ArabicAutoUpdateText.h"
#include "game/ui/arabic/ArabicTextManualUpdate.h"
#include "game/ui/arabic/Twins.h"

namespace skyvale {
namespace {

constexpr float FirstSetupDelay = 5;
// Must stay shorter than SwitchOnDelay. Both waits begin in the same call, so with 1 and 2 the
// twins are there about a second before they are switched on.
constexpr float ScanDelay = 1;
constexpr float SwitchOnDelay = 2;

const QString MeasuringTextName = "TranslatorRich";

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T& item)
{
    // Compares addresses, so two texts that say the same still count as two.
    return std::ranges::find(list, &item, &Ref<T>::Get) != list.end();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item)
{
    if (!Holds(list, item))
        list.emplace_back(item);
}

bool HasTwin(UiText& text)
{
    // Goes by the suffix alone and not by the source's full name, so a clone under another name is
    // still seen to have the twin it brought along.
    return std::ranges::any_of(text.Owner().FindAllBelow<UiText>(),
                               [](const UiText* each) { return IsTwin(each->Owner()); });
}

void StartAtTheRight(Label& text, bool isRightToLeft)
{
    text.alignment = isRightToLeft ? Alignment::MiddleRight : Alignment::MiddleLeft;
}

/// Fields and dropdowns go on writing to the source, so what they hold is never in display order.
void Switch(UiText& text, bool on)
{
    Object& object = text.Owner();
    if (auto* fixer = object.Find<ArabicTextManualUpdate>())
        fixer->SetEnabled(on);
    // Source and twin take turns: while the twin is active the source is transparent, and when the
    // twin goes the source is drawn again.
    if (Object* twin = object.FindChild(TwinNameOf(object))) {
        twin->SetActive(on);
        text.transparent = on;
    }
    const auto* updater = object.Find<ArabicAutoUpdateText>();
    if ((updater && updater->isInputField) || object.tag == FlipAlignmentTag)
        StartAtTheRight(text, on);
}

void AddFixer(UiText& txt, RichText* target, bool isInputField, const QString& curLang)
{
    auto& fixer = txt.Owner().Add<ArabicTextManualUpdate>([&](ArabicTextManualUpdate& made) {
        made.txt = txt;
        made.targetText = target;
        made.rectTransform = target ? target->Owner() : txt.Owner();
        made.isInputField = isInputField;
        // Has to follow the assignments above, because it reads the label that txt and targetText
        // decide on. For a rich text it also copies the words into the measuring text.
        made.RememberSource();
    });
    if (curLang == ArabicCode)
        fixer.FixTextForUI();
}

} // namespace

void ArabicTranslatorCtrl::Start()
{
    UpdateAPIManager::onLangChanged.Subscribe(*this, [this](const QString& language) { SetupAllTexts(language); });
    UpdateAPIManager::onCampaignChanged.Subscribe(*this, [this] { SetupAllTexts(); });
    // Applies the current language even if no change is ever announced, as in a scene that opens
    // in Arabic.
    CallAfter("SetupAllTexts", FirstSetupDelay, [this] { SetupAllTexts(); });
}

void ArabicTranslatorCtrl::SetupAllTexts()
{
    SetupAllTexts(Selection::Language());
}

void ArabicTranslatorCtrl::SetupAllTexts(const QString& curLanguage)
{
    // For the languages en, ar, en, ar in turn, only the second call attaches anything. The first
    // finds no Arabic, and the last two find the flag set or no Arabic, so they merely switch.
    if (curLanguage != ArabicCode || areArabicTranslatorsAdded)
        return SetTranslatorsActive(curLanguage == ArabicCode);
    AttachTranslatorsToUITexts(curLanguage);
    Run(SetTranslatorsActive(true, SwitchOnDelay));
}

void ArabicTranslatorCtrl::SetTranslatorsActive(bool isActive)
{
    Log::Error("SetTranslatorsActive: ", isActive ? "True" : "False");
    // Comes before the loops so that fresh clones are switched in this same pass.
    ListCopies();
    for (const Ref<UiText>& text : textsArr)
        if (text)
            Switch(*text, isActive);
    for (const Ref<RichText>& text : textsRichArr)
        if (text && text->Owner().tag == FlipAlignmentTag)
            StartAtTheRight(*text, isActive);
}

Sequence ArabicTranslatorCtrl::SetTranslatorsActive(bool isActive, float delay)
{
    co_await Seconds(delay);
    SetTranslatorsActive(isActive && IsArabicSelected());
}

/// A row that was cloned after the scan brought its template's twin along, and must be switched like it.
void ArabicTranslatorCtrl::ListCopies()
{
    for (const Ref<Canvas>& canvas : canvasesArr) {
        if (!canvas || Holds(exceptionCanvasesTArr, canvas->Owner()))
            continue;
        for (UiText* text : canvas->Owner().FindAllBelow<UiText>()) {
            const Object& object = text->Owner();
            // A measuring text carries a fixer too, but it serves a rich text and is kept off this
            // list, as it is in Scan. Texts with neither fixer nor updater are passed over, since
            // nothing is attached here.
            const bool isFixed = object.Find<ArabicTextManualUpdate>() && object.name != MeasuringTextName;
            if ((isFixed || object.Find<ArabicAutoUpdateText>()) && !Holds(exceptionTextsArr, object))
                AddOnce(textsArr, *text);
        }
    }
}

void ArabicTranslatorCtrl::AttachTranslatorsToUITexts(const QString& curLanguage)
{
    Run(_AttachTranslatorsToUITexts(curLanguage));
}

Sequence ArabicTranslatorCtrl::_AttachTranslatorsToUITexts(QString curLanguage)
{
    // Set before the wait, so that another announcement of Arabic during it only switches and does
    // not scan a second time.
    areArabicTranslatorsAdded = areArabicTranslatorsAdded || curLanguage == ArabicCode;
    co_await Seconds(ScanDelay);

    // The player may have left Arabic again during the wait, and then nothing must turn, not even for a moment.
    const bool wasLeft = curLanguage == ArabicCode && !IsArabicSelected();
    // With the language now selected passed on, AddFixer leaves the texts in reading order.
    if (wasLeft)
        curLanguage = Selection::Language();
    Scan();
    for (const Ref<UiText>& text : textsArr)
        if (text)
            AttachTo(*text, curLanguage);
    for (const Ref<RichText>& text : textsRichArr)
        if (text)
            AttachManualUpd(*text, false, curLanguage);
    // AttachAutoUpd makes its sources transparent whatever the language, so they have to be shown
    // again here.
    if (wasLeft)
        SetTranslatorsActive(false);
}

void ArabicTranslatorCtrl::Scan()
{
    for (const Ref<Object>& root : UIRoots)
        for (Canvas* canvas : root ? root->FindAllBelow<Canvas>() : std::vector<Canvas*>())
            AddOnce(canvasesArr, *canvas);

    for (const Ref<Canvas>& canvas : canvasesArr) {
        if (!canvas || Holds(exceptionCanvasesTArr, canvas->Owner()))
            continue;
        // One canvas may lie inside another, and then a text turns up under both; AddOnce lists it
        // a single time.
        for (UiText* text : canvas->Owner().FindAllBelow<UiText>())
            if (!Holds(exceptionTextsArr, text->Owner()) && text->Owner().name != MeasuringTextName)
                AddOnce(textsArr, *text);
        for (RichText* text : canvas->Owner().FindAllBelow<RichText>())
            AddOnce(textsRichArr, *text);
    }
}

void ArabicTranslatorCtrl::AttachTo(UiText& text, const QString& curLanguage)
{
    Object& object = text.Owner();
    const auto* field = object.FindAbove<InputField>();
    const auto* dropdown = object.FindAbove<Dropdown>();

    if (field && field->textComponent == &text) {
        if (UiText* twin = AttachAutoUpd(text, true))
            AddOnce(inputFieldsTexts, twin->Owner());
    } else if (field && field->placeholder == &text && !Holds(inputFieldsPlaceholders, object)) {
        AttachManualUpd(text, true, curLanguage);
        inputFieldsPlaceholders.emplace_back(object);
    } else if (dropdown ? dropdown->itemText == &text : !field) {
        // Reached by a text outside fields and dropdowns, and by a dropdown's item text. A
        // dropdown's caption gets no twin and is only listed below, and a further text inside a
        // field, neither typed text nor placeholder, gets nothing.
        AttachAutoUpd(text, false);
    }
    if (dropdown && dropdown->captionText)
        AddOnce(dropDownTexts, dropdown->captionText->Owner());
}

UiText* ArabicTranslatorCtrl::AttachAutoUpd(UiText& sourceText, bool isInputField)
{
    using namespace RectTransformExtensions;
    if (HasTwin(sourceText))
        return nullptr;

    Object& source = sourceText.Owner();
    Object& child = source.AddChild(TwinNameOf(source));
    // A source anchored at its centre gets a twin anchored the same way, which setPosToZero then
    // holds in the middle. Any other source gets a twin that stretches with it.
    const bool isCentred = GetAnchorType(source.rect) == AnchorPresets::MiddleCenter;
    SetAnchor(child.rect, isCentred ? AnchorPresets::MiddleCenter : AnchorPresets::StretchAll, 0, 0);
    child.rect.floating = true;

    UiText& twin = child.Add<UiText>();
    source.Add<ArabicAutoUpdateText>([&](ArabicAutoUpdateText& updater) {
        updater.txt = sourceText;
        updater.visibleText = twin;
        updater.Text = sourceText.text;
        updater.isInputField = isInputField;
        updater.setPosToZero = isCentred;
    });
    if (isInputField || source.tag == FlipAlignmentTag)
        sourceText.alignment = twin.alignment = Alignment::MiddleRight;
    // Disabled, it would give up its room in a row or column, and the twin's with it.
    sourceText.transparent = true;
    return &twin;
}

void ArabicTranslatorCtrl::AttachManualUpd(UiText& sourceText, bool isInputField, const QString& curLang)
{
    AddFixer(sourceText, nullptr, isInputField, curLang);
}

void ArabicTranslatorCtrl::AttachManualUpd(RichText& sourceText, bool isInputField, const QString& curLang) const
{
    Object& source = sourceText.Owner();
    // An earlier fixer must put the reading order back before it goes. Otherwise the new fixer's
    // RememberSource would take text that is already in display order for the source.
    while (Object* earlier = source.FindChild(MeasuringTextName)) {
        if (auto* fixer = earlier->Find<ArabicTextManualUpdate>())
            fixer->ShowSource();
        earlier->Destroy();
    }
    UiText& measuring = source.AddChild(MeasuringTextName).Add<UiText>();
    measuring.font = font;
    // Only its measurements are wanted, so it must not show along with the rich text.
    measuring.color.setAlpha(0);
    AddFixer(measuring, &sourceText, isInputField, curLang);
}

} // namespace skyvale
