/*
 * Fixes the JSON text that records are written as, and what is accepted when reading them back. A
 * record names its fields once, in Members, and the same list serves writing and reading, so its
 * order is the order in the text. The defaulted comparisons let whole records be checked at once.
 */
#include "engine/platform/Json.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

struct Choice {
    QString text;
    bool isRight = false;

    void Members(auto& member)
    {
        member("text", text);
        member("isRight", isRight);
    }
    bool operator==(const Choice&) const = default;
};

// The defaults of title and id are neither empty nor zero, so a test can tell an untouched field
// from one that was read as nothing.
struct Puzzle {
    QString title = "untitled";
    int id = 7;
    float time = 0;
    std::vector<Choice> choices;
    QStringList tags;
    std::optional<Choice> hint;
    TextMap<float> rates;

    void Members(auto& member)
    {
        member("title", title);
        member("id", id);
        // No field stands behind this name: null is written for it, and whatever is read under it
        // is passed over.
        member("audio", nullptr);
        member("time", time);
        member("choices", choices);
        member("tags", tags);
        member("hint", hint);
        member("rates", rates);
    }
    bool operator==(const Puzzle&) const = default;
};

TEST(Json, WritesMembersAndKeysInTheirOwnOrder)
{
    // The key "z" stands before "a" to show that a map is not sorted. Floats get the shortest
    // digits that read back the same, with ".0" on whole ones: 0.1f gives 0.1 and 75 gives 75.0.
    const Puzzle puzzle{.time = 75, .choices = {{"a", true}, {"b"}}, .rates = {{"z", 0.1f}, {"a", 1e10f}}};

    EXPECT_EQ(ToJson(puzzle), R"({"title":"untitled","id":7,"audio":null,"time":75.0,)"
                              R"("choices":[{"text":"a","isRight":true},{"text":"b","isRight":false}],)"
                              R"("tags":[],"hint":null,"rates":{"z":0.1,"a":10000000000.0}})");
}

TEST(Json, Indents)
{
    EXPECT_EQ(ToIndentedJson(TextMap<std::vector<int>>{{"none", {}}, {"two", {1, -2}}}),
              "{\n  \"none\": [],\n  \"two\": [\n    1,\n    -2\n  ]\n}");
}

TEST(Json, ReadsBackWhatItWrote)
{
    // The null character is appended separately because a literal converted to a string would end
    // at it. The values 1/3 and 1e-30 come back equal only if enough digits are written.
    const Puzzle puzzle{.title = QString("\"q\" \\ \n\t\x01 سؤال 🙂") + QChar(0),
                        .id = INT_MIN,
                        .time = 1.f / 3,
                        .choices = {{"a", true}},
                        .tags = {"", "x"},
                        .hint = Choice{"h"},
                        .rates = {{"a\"b", 1e-30f}, {"", 2}}};

    EXPECT_EQ(FromJson<Puzzle>(ToJson(puzzle)), puzzle);
    EXPECT_EQ(FromJson<Puzzle>(ToIndentedJson(puzzle)), puzzle);
}

TEST(Json, MissingNullAndUnknownMembersChangeNothing)
{
    // A null member keeps its default, but a null inside a list still counts as an element, so
    // choices gets one default Choice.
    EXPECT_EQ(FromJson<Puzzle>(R"({"title":null,"hint":null,"audio":{"a":1},"new":[1],"choices":[null],"time":20})"),
              (Puzzle{.time = 20, .choices = {Choice()}}));
}

TEST(Json, RefusesWhatIsNoSuchRecordAndSaysWhy)
{
    // The numbers lie just outside their types: 2147483648 is INT_MAX plus one, and 1e39 is above
    // the largest float, about 3.4e38. The open brackets sit under an unknown member, so the depth
    // limit must hold for skipped values too.
    const std::pair<QString, QString> cases[] = {
        {"", "malformed"},
        {"null", "null"},
        {"[]", "expected an object"},
        {R"({"id":1)", "malformed"},
        {"{} {}", "malformed"},
        {R"({"id":"1"})", "id: expected a number"},
        {R"({"id":1.5})", "whole number"},
        {R"({"id":2147483648})", "32 bits"},
        {R"({"time":1e39})", "too large"},
        {R"({"tags":{}})", "tags: expected a list"},
        {R"({"choices":[{"isRight":1}]})", "choices.isRight: expected true or false"},
        {R"({"new":)" + QString(100'000, '['), "too deeply"},
    };
    for (const auto& [text, reason] : cases) {
        const LogSpy log;
        EXPECT_FALSE(FromJson<Puzzle>(text)) << qPrintable(reason);
        EXPECT_TRUE(log.Saw(reason)) << qPrintable(reason);
    }
}

} // namespace
} // namespace skyvale
