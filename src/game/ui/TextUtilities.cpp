/*
 * Colours, shortens, underlines and mirrors the texts of a scene. The colours are applied in one
 * pass at the start, the shortening is repeated by a timer, and the underline and the rich text
 * follow their source through a watch.
 */
#include "game/ui/TextUtilities.h"

#include "engine/core/Log.h"

namespace skyvale {
namespace {

const QString Ellipsis = "...";

void Paint(const auto& texts, const QColor& color)
{
    for (const auto& text : texts)
        if (text)
            text->color = color;
}

// The reader keeps its own reference to the label and gives an empty text when that is null, so a
// watch can call it at any time.
auto TextOf(const Ref<UiText>& label)
{
    return [label] { return label ? label->text : QString(); };
}

} // namespace

void TextColorsHolder::UpdateUITextColors()
{
    for (const TextColorListDetail& group : textFieldsList)
        Paint(group.textFields, group.textColor);
    for (const RichColorListDetail& group : RichTextFieldsList)
        Paint(group.RichTxtFields, group.RichTextColor);
}

void TextColorsHolder1::Start()
{
    Paint(textsColor1, color1);
    Paint(textsColor2, color2);
    Paint(textsColor3, color3);
    Paint(textsColor4, color4);
    Paint(textsColor5, color5);
    for (const Ref<UiText>& placeholder : inputTextPlaceholders) {
        placeholder->color = colorInputTextPlaceholders;
        Log::Error("55555555");
    }
}

void CutSentence::Start()
{
    myText = Owner().Get<UiText>();
    // A watch would miss the same long text being written again straight after a cut.
    CallEvery("Cut", 0, 0, [this] { myText->text = CutText(myText->text); });
}

QString CutSentence::CutText(const QString& txt) const
{
    // A limit of 3 or less would leave nothing in front of the ellipsis, and `back()` below needs
    // at least one character.
    if (symbolsLimit <= Ellipsis.size() || txt.size() <= symbolsLimit)
        return txt;
    QString kept = txt.left(symbolsLimit - Ellipsis.size());
    // The cut may fall inside a surrogate pair, and half a pair isn't a valid character. With a
    // limit of 20, 17 units are kept, or 16 in this case.
    if (kept.back().isHighSurrogate())
        kept.chop(1);
    Log::Error("CutText changed");
    // The result is never longer than the limit, so the next run of the timer leaves it as it is.
    return kept + Ellipsis;
}

void UnderlineTest::Start()
{
    curTxt = Owner().Get<UiText>();
    if (!sourceTxt)
        return;
    UpdateUnderline(curTxt->text);
    Watch(TextOf(sourceTxt), [this](const QString& text) { UpdateUnderline(text); });
}

void UnderlineTest::UpdateUnderline(const QString& source)
{
    Log::Error("UpdateUnderline");
    // Two underscores stand for each character but only one for a space: "ab c" gives 2 * 4 - 1 =
    // 7.
    curTxt->text = QString(2 * source.size() - source.count(u' '), u'_');
}

void UITextToRichText::Start()
{
    source = Owner().Parent()->Find<UiText>();
    curText = Owner().Find<RichText>();
    if (!source || !curText)
        return;
    Watch(TextOf(source), [this](const QString& text) { curText->text = text; });
    // Disabled so that the text isn't drawn twice; the watch goes on reading `text` from it.
    source->SetEnabled(false);
}

} // namespace skyvale
