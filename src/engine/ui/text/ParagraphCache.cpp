/*
 * Finds paragraphs that are already laid out by all that shaped them, without keeping them alive.
 */
#include "engine/ui/text/ParagraphCache.h"

#include <QHash>

#include <algorithm>

namespace skyvale::text {

bool ParagraphKey::operator==(const ParagraphKey& other) const
{
    const auto same = [](const MarkedUpText::Span& a, const MarkedUpText::Span& b) {
        return a.start == b.start && a.length == b.length && a.color == b.color && a.size == b.size &&
               a.underline == b.underline;
    };
    return text == other.text && style == other.style && fonts == other.fonts &&
           std::ranges::equal(spans, other.spans, same);
}

std::size_t ParagraphKeyHash::operator()(const ParagraphKey& key) const
{
    const TextStyle& style = key.style;
    // Only the number of spans is hashed, so keys that differ just within their spans collide and
    // are told apart by the comparison.
    return qHashMulti(0, key.text, style.font, style.size, style.bold, style.markup, style.wrap, style.width,
                      style.align, style.alignByDirection, key.spans.size(), key.fonts);
}

ParagraphCache& ParagraphCache::Here()
{
    thread_local ParagraphCache cache;
    return cache;
}

std::shared_ptr<const ShapedParagraph> ParagraphCache::Find(const ParagraphKey& key) const
{
    const auto found = held_.find(key);
    // A paragraph that no block holds any more gives null, just like one that was never kept.
    return found == held_.end() ? nullptr : found->second.lock();
}

void ParagraphCache::Keep(ParagraphKey key, const std::shared_ptr<const ShapedParagraph>& paragraph)
{
    held_.insert_or_assign(std::move(key), paragraph);
    // Sweeping only at twice the last count keeps the cost per entry small: with 100 left after a
    // sweep the next comes at 200, and never below 128.
    if (held_.size() < 2 * swept_)
        return;
    std::erase_if(held_, [](const auto& entry) { return entry.second.expired(); });
    swept_ = std::max<std::size_t>(held_.size(), 64);
}

} // namespace skyvale::text
