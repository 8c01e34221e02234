#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyvale {

class Canvas;
class RichText;
class UiText;

/// Turns a whole scene right to left. The first time the language is Arabic it gives every text on the scene's
/// canvases a twin or a fixer; from then on a change of language only switches those on or off.
class ArabicTranslatorCtrl : public Component {
public:
    static inline Ref<ArabicTranslatorCtrl> Instance;

    std::vector<Ref<Object>> UIRoots;
    std::vector<Ref<Canvas>> canvasesArr;
    /// A canvas inside one of these is still scanned.
    std::vector<Ref<Object>> exceptionCanvasesTArr;
    /// Has no effect on rich texts.
    std::vector<Ref<Object>> exceptionTextsArr;
    /// The font of the hidden texts that measure for the rich ones.
    QString font;
    std::vector<Ref<RichText>> textsRichArr;
    std::vector<Ref<UiText>> textsArr;
    std::vector<Ref<Object>> inputFieldsPlaceholders;
    std::vector<Ref<Object>> inputFieldsTexts;
    std::vector<Ref<Object>> dropDownTexts;
    bool areArabicTranslatorsAdded = false;

    /// Applies the selected language.
    void SetupAllTexts();
    void SetupAllTexts(const QString& curLanguage);

    void SetTranslatorsActive(bool isActive);
    /// Switches nothing on if Arabic has been left by then.
    Sequence SetTranslatorsActive(bool isActive, float delay);

    void AttachTranslatorsToUITexts(const QString& curLanguage);
    Sequence _AttachTranslatorsToUITexts(QString curLanguage);

    /// Gives the new twin, or null when the text has one already.
    static UiText* AttachAutoUpd(UiText& sourceText, bool isInputField);
    static void AttachManualUpd(UiText& sourceText, bool isInputField, const QString& curLang);
    void AttachManualUpd(RichText& sourceText, bool isInputField, const QString& curLang) const;

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override;

    void Scan();
    void AttachTo(UiText& text, const QString& curLanguage);
    void ListCopies();
};

} // namespace skyvale
