/*
 * Checks that Arabic text which is shaped and broken into lines before it reaches a label reads
 * like the label's own right-to-left layout of the raw text. The yardsticks are expected strings,
 * pictures of the label, its line starts, and an ordering computed by a support helper. One label
 * serves for measuring, for the reference and for the result, so the reference has to be taken
 * before the text is replaced.
 */
#include "game/ui/arabic/LineBreaking.h"

#include "ArabicStage.h"
#include "engine/platform/Files.h"
#include "game/lobby/chat/ChatLines.h"
#include "support/Bidi.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace skyvale {
namespace {

class LineBreakingTest : public ArabicStage {
protected:
    QString Broken(const QString& text, float width, bool tashkeel = false, bool hinduNumbers = false)
    {
        // The label and the writer must be given the same width, or the label could wrap the
        // finished lines a second time.
        label.Width(width);
        WriteRightToLeft(*label, {width, 1000}, text, tashkeel, hinduNumbers);
        return label->text;
    }

    float WidthOf(const QString& text)
    {
        // Replaces the label's text, so measure before setting the text under test.
        label->text = text;
        return label->PreferredWidth();
    }

    Widget<UiText> label = Body(stage);
};

/// The share of the ink that one picture has and the other lacks.
double Difference(const QImage& one, const QImage& other)
{
    // A pixel weighs as much as its grey value in `one`, so black adds no ink, and swapping the
    // pictures changes the result. Grey 200 against 150 adds 50 to a sum of 200, a share of 0.25.
    // `other` must be at least as large as `one`, and `one` must not be all black.
    double ink = 0;
    double differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            ink += qGray(one.pixel(x, y));
            differing += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
        }
    }
    return differing / ink;
}

TEST_F(LineBreakingTest, TheFirstWordsLandOnTheFirstLine)
{
    // Wide enough for the last two words with 10 to spare, so the four words have to break after
    // the second. Shaped text is stored in display order; wrapping it as it stands would put the
    // last words on the first line.
    const float twoWords = WidthOf("ثلاثة خمس") + 10;
    EXPECT_EQ(Broken("واحد اثنان ثلاثة خمس", twoWords), Shaped("واحد اثنان\nثلاثة خمس"));
    EXPECT_EQ(Broken("واحد اثنان ثلاثة خمس", 700), Shaped("واحد اثنان ثلاثة خمس"));
}

TEST_F(LineBreakingTest, LatinWordsKeepTheirOrderAcrossABreak)
{
    // The box forces the break between the two Latin words. "Star", read first, has to stay above
    // with the Arabic word before it.
    EXPECT_EQ(Broken("حملة Star Voyage هنا", WidthOf("Voyage هنا") + 10), Shaped("حملة Star\nVoyage هنا"));
}

TEST_F(LineBreakingTest, ParagraphsSpacesAndMarkup)
{
    // Text without Arabic comes back unbroken even if it is wider than the box. "\r\n" becomes
    // "\n"; outer spaces and closing line breaks go, while an empty line or a double space inside
    // stays. Arabic with tags is returned unchanged.
    const QString english = "An English fallback that is far too long for one line";
    const std::vector<std::pair<QString, QString>> cases{{"", ""},
                                                         {english, english},
                                                         {"نعم\n" + english, Shaped("نعم") + '\n' + english},
                                                         {"نعم\r\n\r\nلا\n\n", Shaped("نعم\n\nلا")},
                                                         {" نعم  لا ", Shaped("نعم  لا")},
                                                         {"<u>نعم</u> لا", "<u>نعم</u> لا"}};
    label.Markup();
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Broken(text, 300), expected);
}

TEST_F(LineBreakingTest, VowelMarksAndHinduDigitsAreKeptOnRequest)
{
    const QString text = "سُؤال 12";
    // Without the two flags the vowel mark is dropped and 12 keeps its digits.
    EXPECT_EQ(Broken(text, 700), Shaped("سؤال 12"));
    EXPECT_EQ(Broken(text, 700, true, true), Shaping::ShapeArabic(text, true, true));
}

TEST_F(LineBreakingTest, LooksLikeTheLabelsOwnRightToLeftLayout)
{
    label.Align(Alignment::MiddleRight);
    for (const QString& text : {LongQuestion, QString("في عام 1969 هبطت Apollo 11 على القمر (لأول مرة)!"),
                                QString("من كتب رواية The Old Man and the Sea؟")}) {
        for (const float width : {220.f, 430.f}) {
            label.Width(width)->text = text;
            // Taken while the label still holds the raw text, since Broken overwrites it in the
            // same label.
            const QImage reference = Screen::Capture();
            Broken(text, width);
            EXPECT_LT(Difference(reference, Screen::Capture()), 0.1) << text.toStdString() << " in " << width;
        }
    }
}

// Some keyboards type lam and alef as their ligature, and the ornate brackets of a quotation have no other form.
TEST_F(LineBreakingTest, AStrayPresentationFormDoesNotTurnATypedTextAround)
{
    for (const QString text : {"أه\uFEFB بكم", "\uFD3Fسلام\uFD3E عليكم"}) {
        label->text = text;
        const auto block = label->BlockIn({700, 100});
        // In text read from the right, the caret after the first letter stands further right than
        // the one before the last letter. Text mistaken for already shaped would have them the
        // other way round.
        EXPECT_GT(block->CaretX(1), block->CaretX(int(text.size()) - 1)) << text.toStdString();
    }
    // Each character of the range stands once between two letters and once alone, so both its
    // joined and its isolated shapes are tried.
    for (char16_t letter = 0x0621; letter <= 0x064A; ++letter)
        EXPECT_TRUE(Shaping::IsInDisplayOrder(Shaped(QString("ب%1ب %1").arg(QChar(letter))))) << int(letter);
}

// A shaped line that came out wider would wrap again, with its first word alone on the next line.
TEST_F(LineBreakingTest, EveryArabicTextOfTheSampleTakesTheSameLinesShaped)
{
    const QString sample = Files::ReadText(QCoreApplication::applicationDirPath() + "/sample/campaigns.json").value();
    QStringList texts;
    // The backslash means nothing to the expression, but without it the bracket and quote would
    // end the raw string early.
    for (const auto& match : QRegularExpression(R"("([^"\n]*\p{Arabic}[^"\n]*)\")").globalMatch(sample))
        texts << match.captured(1);
    texts.removeDuplicates();
    // Keeps the test from passing on few or no texts if the pattern stops matching the sample.
    ASSERT_GT(texts.size(), 200);

    for (const QString& text : texts) {
        // The text's own width is the tightest box that holds it on one line, so shaping that
        // widened it even slightly would show as an extra line.
        for (const float width : {WidthOf(text), 300.f}) {
            label.Width(width)->text = text;
            const std::size_t lines = label->LineStarts().size();
            Broken(text, width);
            EXPECT_EQ(label->LineStarts().size(), lines) << text.toStdString() << " in " << width;
        }
    }
}

// Software messages as translators write them: commands, quotes, brackets, placeholders, numbers and addresses in the
// middle of Arabic sentences.
const QStringList MixedSentences{
    "معتمدات غير مستوفاة. جرب 'apt --fix-broken install' بدون أسماء حزم",
    "يمكنك استخدام apt-get update لتحديث قائمة الحزم قبل التثبيت",
    "تعذر فهم الكيان (&#234; كمثال) في السطر 12 من الملف",
    "في 99% من الحالات يكفي أن تعيد تشغيل الجهاز",
    "الخيار %s غير معروف، راجع الدليل بكتابة man skyvale",
    "أرسل تقريرك إلى support@example.org قبل الساعة 10:30 يوم 2026-12-31",
    "اكتمل التنزيل: 3.5 ميغابايت من أصل 12 (29%) حتى الآن",
    "راجع التذكرة #4521 والتذكرة #17 في المتتبع",
    "اضغط \"Save changes\" ثم [Exit] للخروج من المحرر",
    "نفذ الأمر sudo apt install --reinstall skyvale-server thoroughly ثم أعد التشغيل",
    "الإصدار v2.10.3-beta متاح الآن، والإصدار 2.9 لم يعد مدعوما",
};

/// Where the label breaks `text` in reading order, in a box `width` wide.
std::vector<int> BreaksOf(Widget<UiText>& label, const QString& text, float width)
{
    // The label keeps this text and width, and callers rely on that when they read its drawn lines
    // next.
    label.Width(width)->text = text;
    return label->LineStarts();
}

TEST_F(LineBreakingTest, EveryLineIsOrderedAsTheWholeParagraphReadsIt)
{
    for (const QString& text : MixedSentences) {
        const float whole = WidthOf(text);
        // From a box with room for the whole sentence down to little more than a quarter of it, so
        // that breaks fall at many different places in the same sentence.
        for (const float share : {1.05f, 0.75f, 0.55f, 0.4f, 0.28f}) {
            const float width = std::round(whole * share);
            const std::vector<int> breaks = BreaksOf(label, text, width);
            // The expectation is built on the label's own breaks in reading order. Broken must
            // therefore break at the same places as well as order each line correctly.
            const QStringList expected = Bidi::ExpectedLines(text, breaks);
            // The label's own ordering, as in the chat and in what players type, and the twins' pass.
            EXPECT_EQ(Bidi::Trimmed(label->Block()->DrawnLines()), expected) << text.toStdString() << " in " << width;
            Broken(text, width);
            EXPECT_EQ(Bidi::Trimmed(label->Block()->DrawnLines()), expected) << text.toStdString() << " in " << width;
        }
    }
}

// A batch reads from the right when its first line does, and a Russian line in it must not turn word by word.
TEST_F(LineBreakingTest, AChatBatchInTwoScriptsIsOrderedAsOneParagraph)
{
    const QString batch =
        BatchLine({"Лена", "سارة"}, {"Привет всем, я готова начать игру прямо сейчас", "أنا مستعدة أيضا لنبدأ"});
    // The same two messages the other way round, so that each script once comes first and sets the
    // direction.
    const QString reversed =
        BatchLine({"سارة", "Лена"}, {"أنا مستعدة أيضا لنبدأ", "Привет всем, я готова начать игру прямо сейчас"});
    for (const QString& text : {batch, reversed}) {
        for (const float width : {180.f, 260.f, 400.f}) {
            const std::vector<int> breaks = BreaksOf(label, text, width);
            // A batch on a single line would show nothing about the order across breaks.
            ASSERT_GT(breaks.size(), 1u);
            // The direction passed on is that of the whole text, so a line wholly in the other
            // script is still judged as part of that paragraph.
            EXPECT_EQ(Bidi::Trimmed(label->Block()->DrawnLines()),
                      Bidi::ExpectedLines(text, breaks, text.isRightToLeft()))
                << text.toStdString() << " in " << width;
        }
    }
}

} // namespace
} // namespace skyvale
