#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "support/LobbySteps.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

enum class Side { Left, Right };

/// The columns from one side of a drawn word to the other, in the window's pixels.
struct Word {
    int left = 0;
    int right = 0;
};

/// A field typed into in two goes, with a visit to another field of the form in between.
struct Road {
    QString field;
    QString firstGo;
    QString otherField;
    QString otherText;
    QString secondGo;
};

/// A tap among the letters of what the field holds, and what typing there makes of it.
struct LetterTap {
    QString text;
    /// Counted from the left, as the words are drawn.
    int word;
    Side side;
    QString typed;
    QString expected;
};

/// Every form of the game, in English and in Arabic, where every field is drawn from the right.
class FormCaret : public GameTest, public testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        LaunchWithContent("Star Voyage", GetParam());
        // The right-to-left twins come a few seconds after the screen.
        player->Run(8);
    }

    EditBox& FieldNamed(const QString& name)
    {
        EditBox* found = nullptr;
        game->engine.world.Stage().Visit([&](Object& object) {
            if (object.name == name && object.IsActiveInHierarchy())
                found = found ? found : object.Find<EditBox>();
        });
        if (!found)
            throw std::runtime_error("no field " + name.toStdString());
        return *found;
    }

    /// The words of the field as they are on the screen: its letters' ink, split where it leaves a space's width.
    std::vector<Word> WordsIn(const QString& field)
    {
        const QImage shot = Screen::Capture();
        const QRect box = WindowRectOf(FieldNamed(field).Owner()).toRect();
        std::vector<Word> words;
        int blank = SpaceWidth;
        for (int x = box.left(); x <= box.right(); ++x) {
            bool inked = false;
            for (int y = box.top(); y <= box.bottom() && !inked; ++y) {
                const QRgb pixel = shot.pixel(x, y);
                // The letters' dark ink, not the caret's violet nor the field's face and border.
                inked = qGray(pixel) < 110 && qBlue(pixel) < 130;
            }
            if (!inked) {
                ++blank;
                continue;
            }
            if (blank >= SpaceWidth)
                words.push_back({x, x});
            words.back().right = x;
            blank = 0;
        }
        return words;
    }

    /// A real tap just off that side of a word, where a finger aims to put the caret there.
    void TapBeside(const QString& field, const Word& word, Side side)
    {
        const QRectF box = WindowRectOf(FieldNamed(field).Owner());
        const int x = side == Side::Left ? word.left - 1 : word.right + 1;
        player->Do(Concat("tap ", x, " ", int(box.center().y())));
    }

    /// A tap on what the player typed first, as it is drawn.
    void TapOnFirstLetter(const QString& field)
    {
        const std::vector<Word> words = WordsIn(field);
        ASSERT_FALSE(words.empty()) << field.toStdString();
        const bool fromTheRight = FieldNamed(field).text.isRightToLeft();
        TapBeside(field, fromTheRight ? words.back() : words.front(), fromTheRight ? Side::Right : Side::Left);
    }

    void Travel(const Road& road)
    {
        player->Fill(road.field, road.firstGo);
        const EditBox& field = FieldNamed(road.field);
        player->Fill(road.otherField, road.otherText);
        player->Tap(road.field);
        player->Type(road.secondGo);
        const QString whole = road.firstGo + road.secondGo;
        EXPECT_EQ(field.text, whole);
        player->Key("Backspace");
        EXPECT_EQ(field.text, whole.chopped(1));

        // Coming back by a tap on the text itself goes on at its end too.
        player->Tap(road.otherField);
        TapOnFirstLetter(road.field);
        player->Type(road.secondGo.right(1));
        EXPECT_EQ(field.text, whole);
        EXPECT_EQ(FieldNamed(road.otherField).text, road.otherText);
    }

    void TapAmongLetters(const QString& field, const std::vector<LetterTap>& cases)
    {
        const EditBox& box = FieldNamed(field);
        for (const auto& [text, word, side, typed, expected] : cases) {
            player->Fill(field, text);
            const std::vector<Word> words = WordsIn(field);
            ASSERT_EQ(words.size(), std::size_t(text.count(' ') + 1)) << text.toStdString();
            TapBeside(field, words[std::size_t(word)], side);
            player->Type(typed);
            EXPECT_EQ(box.text, expected) << text.toStdString();
            player->Key("Backspace");
            EXPECT_EQ(box.text, text);
        }
    }

    void OpenRegistration()
    {
        player->Tap("Play");
        player->WaitFor("NameField");
        if (player->Sees("NewUser"))
            player->Tap("NewUser");
    }

    /// In the window's pixels at the game's usual size: wider than the room between two letters of a word, narrower
    /// than a space.
    static constexpr int SpaceWidth = 7;
};

/// Names in English, in Arabic, and in both, as the words of each are drawn from the left.
const std::vector<LetterTap> Names{
    {"Ann Lee", 0, Side::Right, "e", "Anne Lee"},
    {"Ann Lee", 1, Side::Left, "J", "Ann JLee"},
    {"حسن نبيل", 0, Side::Right, "و", "حسن ونبيل"},
    {"حسن نبيل", 1, Side::Left, "ي", "حسني نبيل"},
    {"ليلى Ann Lee", 0, Side::Right, "e", "ليلى Anne Lee"},
    {"ليلى Ann Lee", 2, Side::Right, "و", "وليلى Ann Lee"},
    {"قسم 20", 0, Side::Right, "3", "قسم 203"},
};

TEST_P(FormCaret, TheRegistrationFormGoesOnWhereThePlayerLeftIt)
{
    OpenRegistration();
    Travel({"EmailField", "lay@", "DivisionField", "Sales", "example.org"});
    TapAmongLetters("NameField", Names);
}

TEST_P(FormCaret, TheHostFormGoesOnWhereThePlayerLeftIt)
{
    Register(*player, "Ann");
    player->Tap("Host");
    Travel({"RoomNameField", "Sky", "PlayerLimitField", "3", "lark"});
    Travel({"RoomNameField", "قسم ", "PlayerLimitField", "2", "النجوم"});
    TapAmongLetters("RoomNameField", Names);
}

TEST_P(FormCaret, TheCardGameFormGoesOnWhereThePlayerLeftIt)
{
    player->Tap("CardGame");
    Travel({"MobileField", "01234", "NameField", "Ann", "567890"});
    Travel({"EmailField", "lay@", "MobileField", "0", "example.org"});
}

INSTANTIATE_TEST_SUITE_P(, FormCaret, testing::Values("en", "ar"),
                         [](const testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
} // namespace skyvale
