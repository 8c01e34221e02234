#pragma once

#include "engine/ui/Label.h"

#include <vector>

// Small components that a scene puts on its texts.

namespace skyvale {

struct TextColorListDetail {
    QString textType;
    QColor textColor;
    std::vector<Ref<UiText>> textFields;
};

struct RichColorListDetail {
    QString RichTextType;
    QColor RichTextColor;
    std::vector<Ref<RichText>> RichTxtFields;
};

/// Gives each of any number of groups of texts its colour.
class TextColorsHolder : public Component {
public:
    std::vector<TextColorListDetail> textFieldsList;
    std::vector<RichColorListDetail> RichTextFieldsList;

    void UpdateUITextColors();

private:
    void Start() override { UpdateUITextColors(); }
};

/// Colours five fixed sets of texts and the fields' placeholders, once.
class TextColorsHolder1 : public Component {
public:
    using Texts = std::vector<Ref<UiText>>;

    QColor color1;
    Texts textsColor1;
    QColor color2;
    Texts textsColor2;
    QColor color3;
    Texts textsColor3;
    QColor color4;
    Texts textsColor4;
    QColor color5;
    Texts textsColor5;
    QColor colorInputTextPlaceholders;
    Texts inputTextPlaceholders;

private:
    void Start() override;
};

/// Keeps the text on its object to a number of characters, with an ellipsis in place of the rest.
class CutSentence : public Component {
public:
    Ref<UiText> myText;
    /// In UTF-16 units, the ellipsis included. Below 4 nothing is cut.
    int symbolsLimit = 20;

    QString CutText(const QString& txt) const;

private:
    void Start() override;
};

/// Fills the text on its object with underscores, about as wide as another text.
class UnderlineTest : public Component {
public:
    Ref<UiText> sourceTxt;
    Ref<UiText> curTxt;

    void UpdateUnderline(const QString& source);

private:
    void Start() override;
};

/// Shows the parent's text through the rich text on its own object.
class UITextToRichText : public Component {
public:
    Ref<UiText> source;
    Ref<RichText> curText;

private:
    void Start() override;
};

} // namespace skyvale
