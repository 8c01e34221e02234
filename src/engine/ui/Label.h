#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBlock.h"

namespace skyvale {

/// A text on the screen: what `UiText` and `RichText` share.
///
/// A paragraph that is in display order already, as a right-to-left twin writes it, is drawn as it stands. Arabic in
/// reading order, as players type it and other devices send it, is put into display order here.
class Label : public Graphic {
public:
    QString text;
    QString font = "Noto Sans";
    int fontSize = 28;
    bool bold = false;
    Alignment alignment = Alignment::MiddleLeft;
    /// For a log in mixed scripts: a right-to-left paragraph starts at the right edge, whatever `alignment` says.
    bool alignByDirection = false;
    bool wrap = true;
    /// Reads <color=#RRGGBB>, <size=N> and <u>. Pass outside text through `EscapeMarkup` first. When off, every
    /// character is shown as it is.
    bool markup = false;

    /// Draws at the largest size between these two at which the text fits, in place of `fontSize`.
    bool bestFit = false;
    int bestFitMin = 16;
    int bestFitMax = 40;

    /// Slides the drawn text sideways; an input field keeps its caret in view with it.
    float shift = 0;
    /// Keeps its room and its colour but draws nothing, because another text stands in for it.
    bool transparent = false;

    bool DrawsAnything() const { return !text.isEmpty() && color.alpha() > 0 && !transparent; }
    /// Takes over all that decides where the lines of `other` break, but its font. Says whether that changed anything.
    bool MeasureLike(const Label& other);
    /// Lays the text out again, for when its font may have changed. A text is laid out in the fonts there are now
    /// whenever fonts were added or taken away since it was last laid out, with or without this.
    void Rebuild();

    // These describe the present text in the present rectangle, whether or not it is shown.

    QSizeF Box();
    /// For each line, the index in `text` of its first character. An empty paragraph is one line.
    std::vector<int> LineStarts();
    int BestFitSize();
    bool Overflows();
    /// The text without its markup.
    QString PlainText() const;
    std::shared_ptr<const TextBlock> Block();
    /// The same in a rectangle of another size.
    std::shared_ptr<const TextBlock> BlockIn(QSizeF box);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Draw(DrawList& list, const DrawState& state) override;

private:
    TextStyle Style(int size, float width) const;
    std::shared_ptr<const TextBlock> BlockFor(const TextStyle& style);
    int BestFitSizeIn(QSizeF box);
    /// Lets go of what was laid out before the fonts last changed.
    void ForgetOlderFonts();

    /// Measuring and drawing ask for the same few layouts every frame.
    std::vector<std::shared_ptr<const TextBlock>> recent_;
    int fonts_ = -1;
    struct {
        QString text;
        TextStyle style;
        float height = 0;
        int smallest = 0;
        int size = 0;
    } fitted_;
};

/// The text of most screens. In Arabic it is shown through a twin.
class UiText final : public Label {};

/// The text of messages and underlined links. In Arabic it is reshaped in place.
class RichText final : public Label {};

} // namespace skyvale
