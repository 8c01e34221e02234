/*
 * Tests buttons, lists, dropdowns and text fields through the input a user would give. Pointer and
 * key events go to engine.input, directly or through player, and take effect when a frame runs, so
 * a check has to come after that frame. Results are read from the controls or collected by
 * callbacks.
 */
#include "scenes/Widgets.h"
#include "support/StageTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <functional>
#include <map>
#include <set>

namespace skyvale {
namespace {

using testing::ElementsAre;

class ControlsTest : public StageTest {
protected:
    // The callback copies name, because the caller's string may be gone by the time of the press.
    Widget<Button> AddButton(const QString& name)
    {
        return PrimaryButton(page, name, name).OnClick(*canvas, [this, name] { pressed << name; });
    }

    // The whole gesture falls into one frame. With both points equal it is a tap.
    void Drag(QPointF from, QPointF to)
    {
        engine.input.Press(from);
        engine.input.Move((from + to) / 2);
        engine.input.Release(to);
        player.RunFrame();
    }

    Node root = *canvas;
    Node page = Page(root);
    QStringList pressed;
};

TEST_F(ControlsTest, AButtonIgnoresPressesWhenItIsOffCoveredOrLeft)
{
    const auto button = AddButton("Go");
    const Node dialog = Dialog(root, "Dialog").root;
    const QPointF centre = WindowRectOf(button.Owner()).center();
    const auto tap = [&] { Drag(centre, centre); };

    button->interactable = false;
    tap();
    button->interactable = true;
    button->SetEnabled(false);
    tap();
    button->SetEnabled(true);
    dialog->Show();
    tap();
    player.Key("Return");
    dialog->Hide();
    // Pressed on the button but released 300 below it, which must not count.
    Drag(centre, centre + QPointF(0, 300));
    EXPECT_THAT(pressed, testing::IsEmpty());

    // Shows that the button does work at this point, so the empty list above was not due to taps
    // that missed.
    tap();
    EXPECT_THAT(pressed, ElementsAre("Go"));
}

TEST_F(ControlsTest, DraggingAListScrollsItAndPressesNothing)
{
    for (int i = 0; i < 30; ++i)
        AddButton(QString::number(i));
    // Starts on the list and moves up by 600, which scrolls the first buttons out of sight.
    Drag({360, 1000}, {360, 400});
    EXPECT_THAT(pressed, testing::IsEmpty());
    EXPECT_FALSE(player.Sees("2"));

    engine.input.Wheel({360, 640}, 10'000);
    player.RunFrame();
    EXPECT_TRUE(player.Sees("2"));
}

TEST_F(ControlsTest, ArrowKeysSkipWhatIsOffAndScrollToTheFocus)
{
    for (int i = 0; i < 15; ++i)
        AddButton(QString::number(i))->interactable = i != 3;
    // With "3" off, fourteen buttons are left, so if the first key press lands on "0", the
    // fourteenth lands on "14". If "3" were not skipped, it would land on "13".
    for (int i = 0; i < 14; ++i)
        player.Key("Down");
    player.Key("Space");
    EXPECT_THAT(pressed, ElementsAre("14"));
    EXPECT_TRUE(player.Sees("14"));
}

TEST_F(ControlsTest, ADropdownAnnouncesChoicesAndClampedValuesButNotItsClearing)
{
    std::vector<int> announced;
    const auto dropdown = Select(page, "Language").OnChange(*canvas, [&](int value) { announced.push_back(value); });
    // Without options the value stays 0, and setting 0 later changes nothing, so neither is
    // announced. The 9 is clamped to the last index, 2, and announced. Tapping "ar" then announces
    // 1, and clearing goes back to 0 in silence.
    dropdown->SetValue(1);
    dropdown->AddOptions({"en", "ar", "ru"});
    dropdown->SetValue(0);
    dropdown->SetValue(9);

    player.Tap("Language");
    player.Tap("ar");
    EXPECT_EQ(player.Find("Language")->text, "ar");
    EXPECT_FALSE(player.Sees("ru"));

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_THAT(announced, ElementsAre(2, 1));
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimit)
{
    const auto field = Field(page, "Name", "Your name").Limit(6);
    QStringList ended;
    field->onEndEdit.Subscribe(*canvas, [&](const QString& text) { ended << text; });

    // The limit counts UTF-16 units: a, b, the two of the emoji and c make 5. The second emoji
    // would make 7, so it is left out whole instead of being cut in half.
    player.Fill("Name", "ab😀c😀");
    EXPECT_EQ(field->text, "ab😀c");
    // Left steps over c, and Backspace removes both units of the emoji, which leaves "abc".
    // Shift+Home then selects "ab", and the paste replaces it without its line break.
    player.Key("Left");
    player.Key("Backspace");
    player.Key("Shift+Home");
    QGuiApplication::clipboard()->setText("x\ny");
    player.Key("Ctrl+V");
    EXPECT_EQ(field->text, "xyc");

    // Text still being composed is drawn at the caret but is not part of the field's value until
    // it is committed.
    engine.input.Key({.composing = "に"});
    player.RunFrame();
    EXPECT_EQ(field->textComponent->text, "xyにc");
    engine.input.Key({.text = "日", .composing = ""});
    // The value must not be read back from the drawn text, or this would end up in the name.
    field->textComponent->text = "whatever is drawn";
    // Return ends the edit, so the "z" typed afterwards goes nowhere.
    player.Key("Return");
    player.Type("z");
    EXPECT_THAT(ended, ElementsAre("xy日c"));
    EXPECT_EQ(field->text, "xy日c");
}

TEST_F(ControlsTest, ALimitTakesWholeClustersHoweverTheTextComesIn)
{
    const auto field = Field(page, "Name", "Your name");
    const std::map<QString, std::function<void(const QString&)>> paths{
        {"typed", [&](const QString& text) { player.Type(text); }},
        {"pasted",
         [&](const QString& text) {
             QGuiApplication::clipboard()->setText(text);
             player.Key("Ctrl+V");
         }},
        {"committed",
         [&](const QString& text) {
             engine.input.Key({.text = text, .composing = ""});
             player.RunFrame();
         }},
        // As the on-screen keyboard of the browser adds a key's text.
        {"set",
         [&](const QString& text) {
             field->text += text;
             player.RunFrame();
         }},
    };
    for (const QString cluster : {"👨‍👩‍👧", "🇫🇷", "1️⃣", "👍🏽", "e\u0301"}) {
        for (const auto& [path, add] : paths) {
            SCOPED_TRACE((path + " " + cluster).toStdString());
            // Tried with one unit too few and with just enough. The thumb with its skin tone has 4
            // units: a limit of 7 must leave "abcd" without even the bare thumb, and a limit of 8
            // takes it all.
            for (const int room : {int(cluster.size()) - 1, int(cluster.size())}) {
                field->characterLimit = 4 + room;
                player.Fill("Name", "abcd");
                add(cluster);
                EXPECT_EQ(field->text, room == cluster.size() ? "abcd" + cluster : "abcd") << room;
            }
        }
    }
    // A paste that does not fit keeps its start, and nothing after the first cluster that is left out.
    field->characterLimit = 4;
    player.Fill("Name", "");
    QGuiApplication::clipboard()->setText("ab👨‍👩‍👧c");
    player.Key("Ctrl+V");
    EXPECT_EQ(field->text, "ab");
}

TEST_F(ControlsTest, EveryTapAcrossAFieldPutsTheCaretBetweenTwoClustersAndEachPlaceIsReached)
{
    const auto field = Field(page, "Name", "Your name");
    // Both directions occur in one line, so the order on screen differs from the stored order and
    // a tap cannot be mapped by counting from the left.
    for (const QString& text : {QString("ليلى Ann😀 Lee"), QString("Name: علي (admin)"), QString("علي 👍🏽")}) {
        SCOPED_TRACE(text.toStdString());
        player.Fill("Name", text);
        std::set<qsizetype> reached;
        const QRectF box = WindowRectOf(field.Owner());
        for (int x = int(box.left()); x <= int(box.right()); ++x) {
            player.Do(Concat("tap ", x, " ", int(box.center().y())));
            // The caret is found by typing a bar, which none of the texts contains. The Backspace
            // at the end of the round restores the text for the next tap.
            player.Type("|");
            const qsizetype at = field->text.indexOf('|');
            ASSERT_EQ(QString(field->text).remove('|'), text) << x;
            // Typing within a cluster would write half a letter into the name.
            QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
            clusters.setPosition(at);
            ASSERT_TRUE(clusters.isAtBoundary()) << x << " put the caret at " << at;
            reached.insert(at);
            player.Key("Backspace");
        }
        std::set<qsizetype> places;
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        // Collects 0, each boundary and the end of the text. After the end, toNextBoundary returns
        // -1, which stops the loop.
        for (qsizetype at = 0; at >= 0; at = clusters.toNextBoundary())
            places.insert(at);
        EXPECT_EQ(reached, places);
    }
}

/// Moves the focus on Tab from a component's frame, as the forms do.
class TabToSecond : public Component {
public:
    // Has to be set before the first Tab, since Update uses it without checking.
    Ref<InputField> second;

private:
    void Update() override
    {
        if (Input::KeyWentDown(Qt::Key_Tab)) {
            second->Activate();
            Focus::Set(second.Get(), true);
        }
    }
};

TEST_F(ControlsTest, WhatIsTypedAfterATabInTheSameFrameReachesTheNextField)
{
    const auto first = Field(page, "First", "First");
    const auto second = Field(page, "Second", "Second");
    page.Add<TabToSecond>()->second = second;
    player.Tap("First");

    // All four keys arrive before any frame runs. "b" and "c" must wait until Update has moved the
    // focus, or they would land in the first field; the second frame leaves time for that.
    for (const KeyEvent& event : {KeyEvent{.key = Qt::Key_A, .text = "a"}, KeyEvent{.key = Qt::Key_Tab},
                                  KeyEvent{.key = Qt::Key_B, .text = "b"}, KeyEvent{.key = Qt::Key_C, .text = "c"}})
        engine.input.Key(event);
    player.RunFrame();
    player.RunFrame();
    EXPECT_EQ(first->text, "a");
    EXPECT_EQ(second->text, "bc");
}

TEST_F(ControlsTest, ANumberFieldTakesDigitsOfAnyScriptAndNothingElse)
{
    const auto field = Field(page, "Limit", "Players").DigitsOnly();
    // The minus and the letter are dropped, and the Arabic-Indic four is stored as the plain digit
    // 4.
    player.Fill("Limit", "-1a٤");
    EXPECT_EQ(field->text, "14");
}

} // namespace
} // namespace skyvale
