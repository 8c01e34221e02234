#pragma once

#include "game/ui/arabic/RightToLeftText.h"

#include <optional>

namespace skyvale {

class Label;
class RichText;
class UiText;

/// Shapes a text in place when it is shown and when the language or the campaign changes: a field's placeholder, or a
/// rich text for which `txt` only measures. It remembers the text in reading order, to shape from and to put back.
class ArabicTextManualUpdate final : public RightToLeftText {
public:
    Ref<UiText> txt;
    /// Optional; receives a copy of every result.
    Ref<RichText> targetText;

    void TargetText(RichText* target);

    /// Takes what is shown as `Text`, unless that is this fixer's own result.
    void RememberSource();
    /// Puts the text back in reading order, unless something else has been written over it.
    void ShowSource();
    /// Shows `Text` right to left. An empty one leaves `txt` as it is.
    void FixTextForUI() override;

    void ChangeTextAndFix(const QString& newSelectedLang);
    void OnCampaignChanged(const QString& newSelectedCampaign);
    Sequence _ChangeTextAndFix(QString newSelectedLang);
    static Sequence SetTranslationToTarget(Ref<UiText> targetText, QString translatedText);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Label& Shown() const;
    bool ShowsResult() const;

    /// What was shown when this fixer last had a hand in it. Anything else was written by someone else.
    std::optional<QString> result_;
    /// The room for which the lines were broken.
    QSizeF box_;
};

/// The fixer for a rich text that a scene places by hand. It keeps the alignment in step and shapes nothing.
class ArabicTextManualUpdateRich final : public RightToLeftText {
public:
    Ref<RichText> txt;

    void FixTextForUI() override {}
    void ChangeTextAndFix(const QString& newSelectedLang);
    void OnCampaignChanged(const QString& newSelectedCampaign) { ChangeTextAndFix(newSelectedCampaign); }

private:
    void Awake() override;
    void Start() override;
};

} // namespace skyvale
