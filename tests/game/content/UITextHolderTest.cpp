/*
 * Checks how a list of interface texts, read from a JSON file, is spread over the labels on screen
 * and looked up by key. The file holds no keys: a text belongs to the entry at the same position
 * in the holder's table. An empty or missing text counts as absent, so the label keeps what it
 * shows.
 */
#include "game/content/UITextHolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/ui/Label.h"
#include "game/content/ContentPaths.h"
#include "support/StageTest.h"

namespace skyvale {
namespace {

class UiTexts : public StageTest {
protected:
    UiTexts()
    {
        // Position ties these rows to the file: 0 is the title, 1 the privacy sentence, 2 the
        // note. The privacy row has no label here, as its text goes to privacyText.
        holder.allText = {{"titleTxt", {title}}, {"readPrivacyTxt"}, {"noteTxt", {}, {note}}};
        holder.builtInText = {{"Title", "", "Note"}};
        holder.privacyText = privacy;
    }

    void Load(const QStringList& texts)
    {
        Files::WriteText(ContentPaths::UiTextFile(), ToJson(UIInterfaceText{texts}));
        holder.LoadFromJson();
    }

    UITextHolder& holder = canvas->Add<UITextHolder>();
    UiText& title = canvas->AddChild("Title").Add<UiText>();
    RichText& note = canvas->AddChild("Note").Add<RichText>();
    RichText& privacy = canvas->AddChild("Privacy").Add<RichText>();
};

TEST_F(UiTexts, TextsThatAFileLacksStayOnScreenAndAreNotFound)
{
    holder.LoadFromJson();
    EXPECT_EQ(title.text + note.text, "TitleNote");

    Load({"", "", "Заметка"});
    EXPECT_EQ(title.text + note.text, "TitleЗаметка");
    // The title is still on screen, but the lookup treats the file's empty text as not found and
    // gives the fallback.
    EXPECT_EQ(UiTextOr("titleTxt", "fallback") + UiTextOr("unknownTxt", "!"), "fallback!");
    EXPECT_EQ(UiTextOrBuiltIn("titleTxt") + UiTextOrBuiltIn("noteTxt"), "TitleЗаметка");

    // A list shorter than the table updates the title, then logs an error; the note keeps its old
    // text on screen but can no longer be looked up.
    Load({"Alone"});
    EXPECT_EQ(title.text + note.text, "AloneЗаметка");
    EXPECT_EQ(holder.GetUITextByIndentifier("noteTxt"), "");
    EXPECT_TRUE(log.Saw("UpdateTextComponents error: "));

    // An unreadable file also drops the texts loaded before it, so "Alone" is not found any more.
    Files::WriteText(ContentPaths::UiTextFile(), "");
    holder.LoadFromJson();
    EXPECT_EQ(holder.GetUITextByIndentifier("titleTxt"), "");
}

TEST_F(UiTexts, ThePrivacyLinkGetsARealUnderline)
{
    // U+0332 is a combining low line, which draws an underline beneath the character before it.
    const QString link = QString("P__r_i_v_a_c_y_ _P_o_l_i_c_y_").replace('_', QChar(0x0332));
    // A sentence with the link is replaced by fixed wording: the words around it vanish and a full
    // stop appears even where there was none.
    const std::pair<QString, QString> cases[] = {
        {"Read our " + link + ". Thanks", "Read our <u>Privacy Policy.</u>"},
        {"No full stop after " + link, "Read our <u>Privacy Policy.</u>"},
        {"Plain words", "Plain words"},
    };
    for (const auto& [sentence, shown] : cases) {
        Load({"", sentence, ""});
        EXPECT_EQ(privacy.text, shown);
    }
}

} // namespace
} // namespace skyvale
