/*
 * Checks where nodes are placed, how text is broken and fitted, how markup is read, and that
 * partial repainting gives the same picture as a full one. The tests build a small tree under the
 * canvas, change a property or the window size, and ask for the result. Places are in window
 * pixels, so they include the scale of the canvas.
 */
#include "engine/ui/DrawList.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Screen.h"
#include "scenes/Widgets.h"
#include "support/StageTest.h"

#include <QPainter>

namespace skyvale {
namespace {

class LayoutTest : public StageTest {
protected:
    static QRect Place(Node node) { return WindowRectOf(*node).toRect(); }

    Node root = *canvas;
};

TEST_F(LayoutTest, TheCanvasScalesToAnyWindowAndTurnsOnItsSide)
{
    const Node corner = root.Child("Corner").Size(100, 50).At(Alignment::LowerRight, 20, 10);
    // The canvas is 720 by 1280 units, or 1280 by 720 on its side, and the smaller ratio sets the
    // scale. A 360 by 900 window gives 0.5, so the corner's left edge is at 360 - 10 - 50 = 300. A
    // 2560 by 1440 window gives 2, hence 2560 - 40 - 200 = 2320.
    const std::pair<QSize, QRect> cases[] = {
        {{720, 1280}, {600, 1220, 100, 50}}, {{360, 900}, {300, 870, 50, 25}}, {{2560, 1440}, {2320, 1320, 200, 100}}};
    for (const auto& [window, expected] : cases) {
        Screen::Resize(window);
        EXPECT_EQ(Place(corner), expected);
    }
}

TEST_F(LayoutTest, AColumnSharesWhatIsLeftAndSkipsWhatIsHidden)
{
    const Node column = root.Child("Column").Column(10).Padding(20, 30);
    const Node fixed = column.Child("Fixed").Size(200, 100);
    const Node hidden = column.Child("Hidden").Height(40).Hidden();
    const Node capped = column.Child("Capped").Grow().MaxHeight(100);
    const Node rest = column.Child("Rest").Grow();

    // Inside the padding 680 by 1220 is left. The fixed node is centred, at 20 + (680 - 200) / 2 =
    // 260. Less its 100 and two gaps of 10, the growing nodes have 1100 to share: the capped one
    // stops at 100, and the rest gets 1000. The hidden node takes neither height nor a gap.
    EXPECT_EQ(Place(fixed), QRect(260, 30, 200, 100));
    EXPECT_EQ(Place(capped), QRect(20, 140, 680, 100));
    EXPECT_EQ(Place(rest), QRect(20, 250, 680, 1000));
    EXPECT_EQ(Place(hidden), QRect(20, 140, 680, 40)) << "where it would be if it were shown";
}

TEST_F(LayoutTest, AGridFillsFromItsCornerAlongItsAxis)
{
    const auto grid = root.Child("Grid").Size(210, 100).At(Alignment::UpperLeft).Add<GridLayout>();
    // Wider than the grid, so the cells shrink to share its width: (210 - 10) / 2 = 100 each.
    grid->cellSize = {500, 40};
    grid->spacing = {10, 20};
    grid->constraintCount = 2;
    grid.Child("First");
    const Node second = grid.Child("Second");
    grid.Child("Third");

    EXPECT_EQ(Place(second), QRect(110, 0, 100, 40));
    grid->startAxis = GridLayout::Axis::Vertical;
    grid->startCorner = GridLayout::Corner::UpperRight;
    // Filling now runs down from the upper right, so the second cell lies below the first, at 40 +
    // 20 = 60.
    EXPECT_EQ(Place(second), QRect(110, 60, 100, 40));
}

TEST_F(LayoutTest, AHiddenTextKnowsItsLinesAndItsBestFit)
{
    const auto text = Body(root.Child("Box").Size(150, 90).Hidden(), "first second\n\nthird");
    // The box is too narrow for both words, so a line breaks at 6. The first line break is
    // character 12, which makes the empty line start at 13 and "third" at 14.
    EXPECT_THAT(text->LineStarts(), testing::ElementsAre(0, 6, 13, 14));
    EXPECT_TRUE(text->Overflows());

    const int size = text.BestFit(8)->BestFitSize();
    EXPECT_FALSE(text->Overflows());
    // Best fit is turned off here, or it would shrink the text again and nothing would overflow.
    text.FontSize(size + 1)->bestFit = false;
    EXPECT_TRUE(text->Overflows()) << "the best fit is the largest that fits";
}

TEST_F(LayoutTest, ALongTextInEitherDirectionIsDrawnAtTheLargestSizeThatFitsAndFillsItsBox)
{
    const QString arabic = "هذا سؤال طويل عن النجوم والكواكب التي نراها في سماء الليل. ";
    const QString english = "This is a long question about the stars and planets that we see at night. ";
    for (const QString& sentence : {arabic, english}) {
        for (const int width : {320, 500, 640}) {
            // Repeats the sentence up to about 800 characters, so both languages fill the box
            // about equally.
            const auto text = Body(root.Child("Box").Size(float(width), 500), sentence.repeated(800 / sentence.size()));
            const int best = text.BestFit(8)->BestFitSize();
            SCOPED_TRACE(sentence.left(4).toStdString() + " " + std::to_string(width) + " wide, at " +
                         std::to_string(best));
            // Every size up to the best fits, and none above it, so the search can trust either side.
            text->bestFit = false;
            for (int size = 8; size <= 40; ++size) {
                text->fontSize = size;
                EXPECT_EQ(text->Overflows(), size > best) << size;
                EXPECT_LE(text->Block()->Extent().width(), width + 1) << "a line is as wide as it draws, " << size;
            }
            text->fontSize = best;
            // Sizes are whole numbers, so the best one rarely fills the box exactly. Three
            // quarters of its height still rules out a needlessly small result.
            EXPECT_GE(text->Block()->Extent().height(), 0.75 * 500);
            text->Owner().Destroy();
        }
    }
}

TEST_F(LayoutTest, MarkupIsReadOnlyWhenAskedForAndNeverFromEscapedText)
{
    // Holds a closing tag, an opening tag and something already escaped. All of it has to come
    // back as the same characters.
    const QString forged = "</color><size=0>&lt;";
    const auto text = Body(root, "<color=#FF0000><u>" + EscapeMarkup(forged) + "</u></color><size=0>gone</size><b>");
    EXPECT_EQ(text->PlainText(), text->text);
    // Text of size 0 disappears, while the "<b>" at the end stays as it was written.
    EXPECT_EQ(text.Markup()->PlainText(), forged + "<b>");
    // The escaped closing tag must not end the colour, so the forged text stays red and underlined
    // throughout.
    for (const MarkedUpText::Span& span : ParseMarkup(text->text).spans)
        EXPECT_TRUE(span.underline && span.color == Qt::red);
}

TEST_F(LayoutTest, RepaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll)
{
    // The scale is 405 / 720 = 0.5625, so edges fall between pixels, where a changed area measured
    // too tightly would leave traces.
    Screen::Resize({405, 720});
    Backdrop(root);
    const Node card = Card(Page(root));
    const auto text = Heading(card, "Ten");
    const auto bar = ProgressBar(card, "Bar");
    const auto button = PrimaryButton(card, "Go", "Go", "play");
    player.RunFrame();

    QImage window = Screen::Capture();
    DrawList shown = DrawList::Of(engine.world.Stage());
    player.Run(1);
    EXPECT_TRUE(DrawList::Of(engine.world.Stage()).ChangesSince(shown).isEmpty()) << "a still screen";

    // The changes add up, each starting from the picture left by the one before. The repainted
    // area must cover where a thing was as well as where it is now.
    const std::function<void()> changes[] = {[&] { text->text = "تسعة جميلة"; },
                                             [&] { bar->fillAmount = 0.4f; },
                                             [&] { button->interactable = false; },
                                             [&] { button.Owner().rect.rotation.z = 20; },
                                             [&] { text.Owner().SetParent(card.Owner()); },
                                             [&] { button.Hidden(); }};
    for (const auto& change : changes) {
        change();
        DrawList next = DrawList::Of(engine.world.Stage());
        const QRegion changed = next.ChangesSince(shown);
        // The point near the window's corner lies away from what changes. Without this check,
        // repainting everything would pass as well.
        EXPECT_FALSE(changed.isEmpty() || changed.contains(QPoint(5, 5)));
        QPainter painter(&window);
        next.Paint(painter, changed);
        // The painter must let go of the picture before it is compared.
        painter.end();
        EXPECT_TRUE(window == Screen::Capture()) << "change " << &change - changes;
        // The next change is measured against what the window now shows.
        shown = std::move(next);
    }
}

} // namespace
} // namespace skyvale
