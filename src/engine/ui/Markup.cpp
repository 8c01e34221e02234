/*
 * Walks through the source from one token to the next. The text between tokens is appended in the
 * style of the tags open at that point, and a tag only changes that style. What the pattern does
 * not match stays in the text, and a tag left open holds to the end.
 */
#include "engine/ui/Markup.h"

#include <QRegularExpression>

namespace skyvale {
namespace {

/// The tags that are open, innermost last.
struct OpenTags {
    std::vector<QColor> colors;
    std::vector<int> sizes;
    int underlines = 0;

    void Apply(const QRegularExpressionMatch& tag)
    {
        // Each kind of tag has its own stack or count, so tags may close in a different order than
        // they opened. A closing tag with no partner is dropped without effect.
        if (tag.hasCaptured("color"))
            colors.emplace_back(tag.captured("color"));
        else if (tag.hasCaptured("size"))
            sizes.push_back(tag.captured("size").toInt());
        else if (tag.captured() == "<u>")
            ++underlines;
        else if (tag.captured() == "</u>")
            underlines = std::max(underlines - 1, 0);
        else if (tag.captured() == "</color>" && !colors.empty())
            colors.pop_back();
        else if (tag.captured() == "</size>" && !sizes.empty())
            sizes.pop_back();
    }

    void Append(MarkedUpText& text, const QString& piece, qsizetype sourceIndex) const
    {
        if (piece.isEmpty() || (!sizes.empty() && sizes.back() == 0))
            return;
        if (!colors.empty() || !sizes.empty() || underlines > 0)
            text.spans.push_back({int(text.plain.size()), int(piece.size()), colors.empty() ? QColor() : colors.back(),
                                  sizes.empty() ? 0 : sizes.back(), underlines > 0});
        text.plain += piece;
        // `sourceIndex` must grow in step with `plain`. For "a&lt;b" the plain text is "a<b" and
        // the indices are 0, 1 and 5.
        for (qsizetype i = 0; i < piece.size(); ++i)
            text.sourceIndex.push_back(int(sourceIndex + i));
    }
};

} // namespace

MarkedUpText ParseMarkup(const QString& source)
{
    static const QRegularExpression token(
        R"(<color=(?<color>#[0-9A-Fa-f]{6})>|<size=(?<size>[0-9]{1,3})>|<u>|</(?:color|size|u)>|&lt;|&amp;)");

    MarkedUpText text;
    OpenTags open;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(source)) {
        open.Append(text, source.mid(done, match.capturedStart() - done), done);
        if (match.captured().startsWith('&'))
            open.Append(text, match.captured() == "&lt;" ? "<" : "&", match.capturedStart());
        else
            open.Apply(match);
        done = match.capturedEnd();
    }
    open.Append(text, source.mid(done), done);
    return text;
}

QString EscapeMarkup(QString text)
{
    // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again.
    return text.replace('&', "&amp;").replace('<', "&lt;");
}

} // namespace skyvale
