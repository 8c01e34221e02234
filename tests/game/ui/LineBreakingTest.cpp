#include "game/ui/arabic/LineBreaking.h"

#include "ArabicStage.h"
#include "engine/platform/Files.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace skyvale {
namespace {

class LineBreakingTest : public ArabicStage {
protected:
    QString Broken(const QString& text, float width, bool tashkeel = false, bool hinduNumbers = false)
    {
        label.Width(width);
        WriteRightToLeft(*label, {width, 1000}, text, tashkeel, hinduNumbers);
        return label->text;
    }

    float WidthOf(const QString& text)
    {
        label->text = text;
        return label->PreferredWidth();
    }

    Widget<UiText> label = Body(stage);
};

/// The share of the ink that one picture has and the other lacks.
double Difference(const QImage& one, const QImage& other)
{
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
    const float twoWords = WidthOf("ثلاثة خمس") + 10;
    EXPECT_EQ(Broken("واحد اثنان ثلاثة خمس", twoWords), Shaped("واحد اثنان\nثلاثة خمس"));
    EXPECT_EQ(Broken("واحد اثنان ثلاثة خمس", 700), Shaped("واحد اثنان ثلاثة خمس"));
}

TEST_F(LineBreakingTest, LatinWordsKeepTheirOrderAcrossABreak)
{
    EXPECT_EQ(Broken("حملة Star Voyage هنا", WidthOf("Voyage هنا") + 10), Shaped("حملة Star\nVoyage هنا"));
}

TEST_F(LineBreakingTest, ParagraphsSpacesAndMarkup)
{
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
        EXPECT_GT(block->CaretX(1), block->CaretX(int(text.size()) - 1)) << text.toStdString();
    }
    for (char16_t letter = 0x0621; letter <= 0x064A; ++letter)
        EXPECT_TRUE(Shaping::IsShaped(Shaped(QString("ب%1ب %1").arg(QChar(letter))))) << int(letter);
}

// A shaped line that came out wider would wrap again, with its first word alone on the next line.
TEST_F(LineBreakingTest, EveryArabicTextOfTheSampleTakesTheSameLinesShaped)
{
    const QString sample = Files::ReadText(QCoreApplication::applicationDirPath() + "/sample/campaigns.json").value();
    QStringList texts;
    for (const auto& match : QRegularExpression(R"("([^"\n]*\p{Arabic}[^"\n]*)\")").globalMatch(sample))
        texts << match.captured(1);
    texts.removeDuplicates();
    ASSERT_GT(texts.size(), 200);

    for (const QString& text : texts) {
        for (const float width : {WidthOf(text), 300.f}) {
            label.Width(width)->text = text;
            const std::size_t lines = label->LineStarts().size();
            Broken(text, width);
            EXPECT_EQ(label->LineStarts().size(), lines) << text.toStdString() << " in " << width;
        }
    }
}

} // namespace
} // namespace skyvale
