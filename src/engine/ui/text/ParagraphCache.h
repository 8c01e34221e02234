#pragma once

#include "engine/ui/Markup.h"
#include "engine/ui/TextBlock.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace skyvale::text {

class ShapedParagraph;

/// What decides how a paragraph is laid out.
struct ParagraphKey {
    QString text;
    TextStyle style;
    std::vector<MarkedUpText::Span> spans;
    /// The fonts that there were, so that a paragraph laid out before fonts arrived is not taken for one after.
    int fonts = 0;

    bool operator==(const ParagraphKey& other) const;
};

struct ParagraphKeyHash {
    std::size_t operator()(const ParagraphKey& key) const;
};

/// The paragraphs that some block holds, so that another block of the same text finds them laid out, and a log that
/// grows by a line pays for that line alone. Only what is held is kept.
class ParagraphCache {
public:
    /// The cache of this thread.
    static ParagraphCache& Here();

    std::shared_ptr<const ShapedParagraph> Find(const ParagraphKey& key) const;
    void Keep(ParagraphKey key, const std::shared_ptr<const ShapedParagraph>& paragraph);

private:
    std::unordered_map<ParagraphKey, std::weak_ptr<const ShapedParagraph>, ParagraphKeyHash> held_;
    std::size_t swept_ = 64;
};

} // namespace skyvale::text
