#include "game/ui/arabic/LineBreaking.h"

#include "engine/media/Shaping.h"
#include "engine/ui/Label.h"

#include <QStringList>

namespace skyvale {
namespace {

/// One line of a right-to-left paragraph, which it remains even when it holds nothing but Latin words: the override
/// it starts with tells the label that it is in display order already.
QString InDisplayOrder(const Shaping::Paragraph& paragraph, qsizetype start, qsizetype end)
{
    const Shaping::DrawnLine line = paragraph.Trimmed(paragraph.Line(start, end));
    return line.runs.empty() ? QString() : paragraph.Encoded(line);
}

/// Each paragraph is read as a whole before it is cut where the label breaks it, so that a word, number or mark at
/// the end of a line reads the way it does in the whole sentence.
QStringList DisplayLines(const QString& text, const std::vector<int>& lineStarts)
{
    QStringList lines;
    qsizetype start = 0;
    for (const QString& paragraph : text.split(u'\n')) {
        const qsizetype end = start + paragraph.size();
        if (Shaping::HasRightToLeftLetters(paragraph)) {
            const Shaping::Paragraph ordered(paragraph, true);
            const qsizetype first = start;
            for (auto next = std::ranges::upper_bound(lineStarts, start); start < end; ++next) {
                const qsizetype cut = next == lineStarts.end() ? end : std::min<qsizetype>(*next, end);
                lines << InDisplayOrder(ordered, start - first, cut - first);
                start = cut;
            }
        } else {
            lines << paragraph;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

void WriteRightToLeft(Label& output, QSizeF box, const QString& text, bool showTashkeel, bool useHinduNumbers)
{
    output.text = text;
    if (output.PlainText() != text)
        return;

    output.text = Shaping::Respell(text, showTashkeel, useHinduNumbers);
    while (output.text.endsWith(u'\n'))
        output.text.chop(1);
    if (!Shaping::HasRightToLeftLetters(output.text))
        return;
    const auto measured = output.BlockIn(box);
    output.text = DisplayLines(measured->Text(), measured->LineStarts()).join(u'\n');

    // A line that only just fitted may wrap once its runs are shaped apart, and its first word would end up below the
    // others. The label's own ordering is right in that case.
    if (output.BlockIn(box)->LineStarts().size() > measured->LineStarts().size())
        output.text = measured->Text();
}

} // namespace skyvale
