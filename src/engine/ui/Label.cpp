/*
 * Lays out a label's text and keeps the results, since measuring and drawing ask for the same
 * layouts again and again. Each request becomes a TextStyle, and BlockFor returns a kept block
 * with that style and the present text or lays out a new one. With best fit on, BestFitSizeIn
 * first searches for the font size, using the same kept blocks. A change of fonts drops both the
 * blocks and the remembered size.
 */
#include "engine/ui/Label.h"

#include "engine/media/Fonts.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Markup.h"

#include <tuple>

namespace skyvale {
namespace {

constexpr std::size_t KeptBlocks = 4;

// Allows one unit of excess: a box 100 high takes a block of 101 but not one of 101.5.
bool Exceeds(const TextBlock& block, QSizeF box)
{
    return block.Extent().height() > box.height() + 1 || block.Extent().width() > box.width() + 1;
}

} // namespace

// `metrics` ties references, so one list serves to compare and to assign. Kept blocks need no
// clearing, as a changed style no longer matches them.
bool Label::MeasureLike(const Label& other)
{
    const auto metrics = [](auto& label) {
        return std::tie(label.fontSize, label.bold, label.wrap, label.markup, label.bestFit, label.bestFitMin,
                        label.bestFitMax);
    };
    const bool differs = metrics(*this) != metrics(other);
    metrics(*this) = metrics(other);
    return differs;
}

void Label::Rebuild()
{
    recent_.clear();
    fitted_ = {};
    Block();
}

QSizeF Label::Box()
{
    const Vec2 size = SizeOf(Owner());
    return {size.x, size.y};
}

std::vector<int> Label::LineStarts()
{
    return Block()->LineStarts();
}

int Label::BestFitSize()
{
    return BestFitSizeIn(Box());
}

bool Label::Overflows()
{
    return !text.isEmpty() && Exceeds(*Block(), Box());
}

QString Label::PlainText() const
{
    return markup ? ParseMarkup(text).plain : text;
}

std::shared_ptr<const TextBlock> Label::Block()
{
    return BlockIn(Box());
}

// Measured unwrapped, and with best fit at the largest size. Rounding up and adding one leaves
// some slack: 120.2 gives 122.
float Label::PreferredWidth()
{
    TextStyle unbroken = Style(bestFit ? bestFitMax : fontSize, 0);
    unbroken.wrap = false;
    return std::ceil(float(BlockFor(unbroken)->Extent().width())) + 1;
}

float Label::PreferredHeight(float width)
{
    return text.isEmpty() ? 0 : float(BlockFor(Style(bestFit ? bestFitMax : fontSize, width))->Extent().height());
}

void Label::Draw(DrawList& list, const DrawState& state)
{
    if (!DrawsAnything())
        return;
    std::shared_ptr<const TextBlock> block = BlockIn(state.size);
    // With a share of 0.5, a block 40 high in a box of 100 starts at 30, and one 140 high starts
    // at -20, sticking out equally at both ends. Sideways alignment is already part of the block's
    // style.
    const double top = (state.size.height() - block->Extent().height()) * ShareFromTop(alignment);
    list.Add(state, {.rect = state.Rect().translated(shift, top), .color = color, .text = std::move(block)});
}

TextStyle Label::Style(int size, float width) const
{
    return {font, size, bold, markup, wrap, width, ShareFromLeft(alignment), alignByDirection};
}

void Label::ForgetOlderFonts()
{
    if (fonts_ == Fonts::Generation())
        return;
    fonts_ = Fonts::Generation();
    recent_.clear();
    fitted_ = {};
}

std::shared_ptr<const TextBlock> Label::BlockFor(const TextStyle& style)
{
    ForgetOlderFonts();
    for (const auto& block : recent_)
        if (block->Style() == style && block->Text() == text)
            return block;

    // Laid out while the blocks of the text before are still held, a paragraph that stayed as it was is taken over.
    auto block = std::make_shared<TextBlock>(text, style);
    std::erase_if(recent_, [this](const auto& kept) { return kept->Text() != text; });
    // Only blocks of the present text are left here. The one laid out first goes, however recently
    // it was used; whoever still holds it keeps it alive.
    if (recent_.size() == KeptBlocks)
        recent_.erase(recent_.begin());
    return recent_.emplace_back(std::move(block));
}

std::shared_ptr<const TextBlock> Label::BlockIn(QSizeF box)
{
    return BlockFor(Style(bestFit ? BestFitSizeIn(box) : fontSize, float(box.width())));
}

int Label::BestFitSizeIn(QSizeF box)
{
    // Must come before the comparison below, or a size found with the old fonts would be returned.
    ForgetOlderFonts();
    const TextStyle largest = Style(bestFitMax, float(box.width()));
    if (fitted_.style == largest && fitted_.height == float(box.height()) && fitted_.smallest == bestFitMin &&
        fitted_.text == text)
        return fitted_.size;

    // Most texts fit at the largest size, so the search tries that first.
    int low = std::min(bestFitMin, bestFitMax);
    int high = bestFitMax;
    // A binary search: from 16 to 40 it tries 40, then 28 if that fails, then 34 if 28 fits.
    // Rounding up keeps `size` above `low`, so each round narrows the range. The smallest size is
    // returned untested, so the text may still overflow at it.
    for (int size = high; low < high; size = (low + high + 1) / 2) {
        const auto block = BlockFor(Style(size, largest.width));
        if (Exceeds(*block, box) || block->SplitsAWord())
            high = size - 1;
        else
            low = size;
    }
    fitted_ = {text, largest, float(box.height()), bestFitMin, low};
    return low;
}

} // namespace skyvale
