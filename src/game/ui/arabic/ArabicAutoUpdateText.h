#pragma once

#include "game/ui/arabic/RightToLeftText.h"

#include <optional>

namespace skyvale {

class UiText;

/// Shows the text on its object right to left through a twin, a child that covers it. The source keeps its text in
/// reading order and its place in the layout, so code goes on writing to it and styling it without knowing about this.
class AutoUpdatingTwin : public RightToLeftText {
public:
    /// The source.
    Ref<UiText> txt;
    /// The twin.
    Ref<UiText> visibleText;
    /// Looked up on first use: go through `VisibleTextRectT`.
    Ref<Object> visibleTextRectT;
    /// The twin is anchored at the source's centre and held there.
    bool setPosToZero = false;
    /// What the source said when the twin was last written.
    std::optional<QString> oldText;

    /// The twin's object, or null.
    Object* VisibleTextRectT();

    /// Writes `Text` into the twin.
    void FixTextForUI() override;
    /// Has the twin catch up with its source at the next physics step, unless it is hidden.
    virtual void PutTextToTranslator();
    Sequence _PutTextToTranslator();

    /// A twin that is about to be drawn catches up at once, so no frame shows an old text or the lines of another
    /// width.
    bool Arrange(QSizeF size) override;

protected:
    void Start() override;

private:
    virtual bool IsArabic() const = 0;
    /// Where an input field's text goes outside Arabic.
    virtual Alignment UsualAlignment() const = 0;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    /// Says whether the twin's lines may now break elsewhere.
    bool FollowSource(QSizeF size);
    void Write();
    void AlignInputField();

    QSizeF box_;
    bool isBeingEdited_ = false;
};

/// The twin that `ArabicTranslatorCtrl` gives to every text.
class ArabicAutoUpdateText final : public AutoUpdatingTwin {
public:
    void SetToInitAlignment(UiText& text) const;

private:
    bool IsArabic() const override;
    Alignment UsualAlignment() const override { return Alignment::MiddleLeft; }
};

/// A twin that a scene places by hand. It hides its source itself, in every language.
class ArabicAutoUpdateTextRich : public AutoUpdatingTwin {
private:
    void Start() override;
    bool IsArabic() const override;
    Alignment UsualAlignment() const override { return initAlignment; }
};

/// The same, but it keeps up while it is hidden too.
class ArabicMultilineText final : public ArabicAutoUpdateTextRich {
public:
    void PutTextToTranslator() override { Run(_PutTextToTranslator()); }
};

} // namespace skyvale
