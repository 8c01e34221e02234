#include "engine/ui/text/RunPlacement.h"
#include "engine/media/Fonts.h"
#include "support/Testing.h"

#include <QTextLayout>

namespace skyvale::text {
namespace {

/// Each run of a line as placed, laid out by the shaper from `shaper`'s text, which may order it otherwise than the
/// game orders `text`.
PlacedLine Placed(const QString& text, const ShaperText& shaper, bool rightToLeft = false)
{
    QTextLayout layout(shaper.Text(), Fonts::ForText("Noto Sans", 28, false));
    // A log puts a paragraph that reads from the right at its right edge.
    QTextOption options((rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    options.setWrapMode(QTextOption::NoWrap);
    options.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    options.setUseDesignMetrics(true);
    layout.setTextOption(options);
    layout.beginLayout();
    layout.createLine().setLineWidth(600);
    layout.endLayout();
    const auto alone = [&](int start, int end, bool fromTheRight) {
        return std::make_shared<const Fonts::OneLine>(
            (fromTheRight ? QChar(0x202E) : QChar(0x202D)) + text.mid(start, end - start), layout.font(),
            QList<QTextLayout::FormatRange>{}, fromTheRight ? Qt::RightToLeft : Qt::LeftToRight);
    };
    return PlaceRuns(layout, text, shaper, rightToLeft, rightToLeft ? 1 : 0, 600, alone).front();
}

PlacedLine Placed(const QString& text, const QString& shaped)
{
    return Placed(text, ShaperText::AsItIs(shaped));
}

TEST(RunPlacement, ALineThatTheShaperDrewInTheGamesOrderIsDrawnInOnePiece)
{
    // Chat lines as they stream in and as they arrive together, with a run of nothing but marks at the start of the
    // one that reads from the right, and fields.
    for (const QString& line :
         {QStringLiteral("ben:\u2068ok ه\u200D\u2069, "),
          QStringLiteral("\u200F\u2068bob\u2069:\u2068سارة: نلتقي 😀 good luck 12\u2069, "),
          QStringLiteral("\u200F\u2068ben\u2069:\u2068ب\u200D\u2069, \u2068anna\u2069:\u2068hi\u2069, "),
          QStringLiteral("علي Ann 😀 علي Ann 😀"),
          // A joiner after an emoji has no letter to keep, and gets no mark that would turn it.
          QStringLiteral("ok سلام 👨\u200D سلام")}) {
        const PlacedLine placed = Placed(line, ShaperText::ForJoiners(line), line.isRightToLeft());
        EXPECT_TRUE(placed.movedAsOne) << line.toStdString();
        EXPECT_TRUE(std::ranges::none_of(placed.runs, [](const PlacedRun& run) { return bool(run.alone); }))
            << line.toStdString();
    }
}

TEST(RunPlacement, ARunThatTheShaperDrewInPiecesIsLaidOutByItselfAndNoneIsMovedOutOfItsOrder)
{
    // An override in place of a space makes the shaper turn half of what reads from the left and put it beyond the
    // word that reads from the right: that half's run is in pieces. One in place of the first letter turns the whole
    // line, so that the word that reads from the left comes last and turned. A line that the shaper drew in the game's
    // order is drawn as it drew it, in one piece, even where it turned a word.
    const struct {
        QString text;
        QString shaped;
        std::vector<bool> alone;
    } cases[] = {
        {"ab cd سلام", QString("ab") + QChar(0x202E) + "cd سلام", {true, false}},
        {"abc سلام", QChar(0x202E) + QString("bc سلام"), {true, false}},
        {"ok سلام", "ok سلام", {false, false}},
        {"ok سلام", QString("ok") + QChar(0x202D) + "سلام", {false, false}},
    };
    for (const auto& [text, shaped, alone] : cases) {
        SCOPED_TRACE(text.toStdString());
        const PlacedLine line = Placed(text, shaped);
        ASSERT_EQ(line.runs.size(), alone.size());
        double x = 0;
        for (std::size_t r = 0; r < alone.size(); ++r) {
            EXPECT_EQ(bool(line.runs[r].alone), alone[r]) << r;
            // Side by side, each as wide as what it draws.
            EXPECT_NEAR(line.runs[r].x, x, 0.5) << r;
            EXPECT_GT(line.runs[r].width, 20) << r;
            x += line.runs[r].width;
        }
        EXPECT_EQ(line.movedAsOne, std::ranges::none_of(alone, std::identity()));
    }
}

} // namespace
} // namespace skyvale::text
