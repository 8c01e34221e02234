#include "engine/ui/TextBlock.h"
#include "engine/media/EmojiPictures.h"
#include "engine/media/Fonts.h"
#include "engine/media/Shaping.h"
#include "engine/ui/Painting.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <limits>
#include <set>

namespace skyvale {
namespace {

const QString Thumb = "👍🏽", Family = "👨‍👩‍👧", Shrug = "🤷‍♀️";

/// A field's text: one line, unbroken.
TextBlock Field(const QString& text, float align = 0)
{
    return TextBlock(text, {.font = "Noto Sans", .size = 28, .wrap = false, .width = 600, .align = align});
}

std::vector<int> ClusterBoundaries(const QString& text)
{
    std::vector<int> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        places.push_back(int(at));
    return places;
}

/// What players type into names and chat lines: emoji, scripts of both directions, and words of one within the other.
const QStringList Typed{
    "ليلى Ann😀 Lee",
    "علي " + Thumb,
    "ليلى Ann Lee سارة",
    "Name: علي (admin)",
    "مرحبا 😀",
    "حسنٌ",
    "أنا " + Family,
    "Hi " + Shrug + " علي",
    "Ann Lee",
    "پښتو دێم",
    "قسم 20",
    "Sky (نجوم) 2026",
    "😀😀 abc",
    "لڑکے " + Thumb + Thumb,
    // A joiner that ends a line in the other direction belongs to the letter before it.
    "Name: ه\u200D",
    "I said می\u200C",
    "اكتب الحرف ه\u200D",
};

TEST(TextBlock, EveryCaretPlaceIsATapAwayAndNoTapLandsInsideACluster)
{
    for (const QString& text : Typed) {
        for (const float align : {0.f, 1.f}) {
            SCOPED_TRACE(text.toStdString());
            const TextBlock block = Field(text, align);
            const std::vector<int> places = ClusterBoundaries(text);
            std::set<int> reached;
            for (double x = block.Extent().left() - 20; x <= block.Extent().right() + 20; x += 0.5) {
                const int index = block.IndexAt(float(x));
                ASSERT_TRUE(std::ranges::binary_search(places, index)) << index << " at " << x;
                reached.insert(index);
            }
            EXPECT_EQ(std::vector(reached.begin(), reached.end()), places);
            for (const int place : places)
                EXPECT_EQ(block.IndexAt(block.CaretX(place)), place) << place;
        }
    }
}

TEST(TextBlock, TheCaretOfARightToLeftLineStartsAtItsRightAndEndsAtItsLeft)
{
    for (const QString& text : {QString("مرحبا 😀"), QString("حسنٌ"), "علي " + Thumb}) {
        const TextBlock block = Field(text);
        EXPECT_NEAR(block.CaretX(0), block.Extent().right(), 1) << text.toStdString();
        EXPECT_NEAR(block.CaretX(int(text.size())), block.Extent().left(), 1) << text.toStdString();
    }
}

TEST(TextBlock, EachLineIsShownAsAReaderSeesItWithEveryClusterWhole)
{
    const std::pair<QString, QString> cases[] = {
        {"علي " + Thumb, Thumb + " يلع"},
        {"أنا " + Family, Family + " انأ"},
        {"Hi " + Shrug + " علي", "Hi " + Shrug + " يلع"},
        {"ليلى Ann😀 Lee", "Ann😀 Lee ىليل"},
        {"Name: علي (admin)", "Name: يلع (admin)"},
        {"باب (سلام)!", "!(مالس) باب"},
    };
    for (const auto& [text, seen] : cases) {
        EXPECT_EQ(Field(text).DrawnLines(), QStringList{seen}) << text.toStdString();
        // The same from a twin's line, which is in display order already.
        EXPECT_EQ(Field(Shaping::ShapeArabic(text)).DrawnLines().join("").trimmed(),
                  Shaping::EncodedAsSeen(Shaping::ShapeArabic(text)))
            << text.toStdString();
    }
}

TEST(TextBlock, FindingTheCaretPlaceTakesTimeInProportionToTheText)
{
    const auto timePerUnit = [](int repeats) {
        QString text;
        for (int k = 0; k < repeats; ++k)
            text += "علي Ann 😀 ";
        const TextBlock block = TextBlock(text, {.font = "Noto Sans", .size = 28, .wrap = false, .width = 600});
        // The quickest of a few rounds, so that another process taking the core does not count.
        qint64 quickest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            for (int tap = 0; tap < 20; ++tap)
                block.IndexAt(float(block.Extent().left() + block.Extent().width() * tap / 20));
            quickest = std::min(quickest, clock.nsecsElapsed());
        }
        return double(quickest) / double(text.size());
    };
    timePerUnit(32);
    // Eight times the text would take sixty-four times as long if every place were tried.
    EXPECT_LT(timePerUnit(8 * 64) / timePerUnit(64), 4.0);
}

/// The share of the ink that one picture has and the other lacks, each cut to its own ink.
double Difference(const QImage& one, const QImage& other)
{
    const auto inkOf = [](const QImage& image) {
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 40)
                    ink |= QRect(x, y, 1, 1);
        return image.copy(ink);
    };
    const QImage a = inkOf(one), b = inkOf(other);
    double ink = 0, differing = 0;
    for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
            const int p = a.valid(x, y) ? qGray(a.pixel(x, y)) : 0, q = b.valid(x, y) ? qGray(b.pixel(x, y)) : 0;
            ink += p;
            differing += std::abs(p - q);
        }
    }
    return differing / ink;
}

QImage Canvas()
{
    QImage image(700, 120, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

QImage Drawn(const TextBlock& block)
{
    QImage image = Canvas();
    QPainter painter(&image);
    block.Paint(painter, {20, 20}, Qt::white, 1);
    return image;
}

/// The text as Qt draws it by itself, ordering and joining it as its own shaper does.
QImage DrawnByQt(const QString& text, const QFont& font, bool rightToLeft)
{
    QImage image = Canvas();
    QTextLayout qt(text, font);
    QTextOption options(Qt::AlignLeft | Qt::AlignAbsolute);
    options.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    options.setUseDesignMetrics(true);
    qt.setTextOption(options);
    qt.beginLayout();
    qt.createLine().setLineWidth(600);
    qt.endLayout();
    QPainter painter(&image);
    painter.setPen(Qt::white);
    qt.draw(&painter, {20, 20});
    return image;
}

TEST(TextBlock, EveryArabicScriptLetterJoinsAsQtJoinsIt)
{
    // Pashto, Kurdish and Urdu letters have no presentation forms to be joined by, and a letter that a joiner ends
    // shows the form that it takes within a word.
    for (const QString word :
         {"پښتو", "دێم", "لڑکے", "بڑے", "سلام", "ه\u200D", "ب\u200D ب\u200D", "اكتب الحرف ه\u200D"}) {
        QFont font(QStringList{"Noto Sans", "Noto Color Emoji", "Noto Sans Arabic"});
        font.setPixelSize(28);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QImage reference = DrawnByQt(word, font, true);
        EXPECT_LT(Difference(reference, Drawn(Field(word))), 0.1) << word.toStdString();
        EXPECT_LT(Difference(reference, Drawn(Field(Shaping::ShapeArabic(word)))), 0.1) << word.toStdString();
        // Set apart, as a chat line is from its sender's name, it joins all the same.
        constexpr QChar OpenIsolate(0x2068), CloseIsolate(0x2069);
        EXPECT_LT(Difference(reference, Drawn(Field(OpenIsolate + word + CloseIsolate))), 0.1) << word.toStdString();
    }
}

TEST(TextBlock, EveryLetterOfAChatLineIsDrawnOnceAndJoinedWhereItsJoinerAsks)
{
    // What the shaper draws by itself once an Arabic letter mark holds each joiner to its letter, beside the lines as
    // the chat writes them: a line as it streams in, lines that arrived together while the chat was shut, the same
    // when the first of them reads from the right, and a field.
    // U+2068 and U+2069 set a piece apart, U+200D joins, U+061C holds a joiner to its letter, U+200F starts a line
    // that reads from the right.
    const struct {
        QString line;
        QString drawn;
        bool fromTheRight = false;
    } cases[] = {
        {QStringLiteral("ben:\u2068ok ه\u200D\u2069, "), QStringLiteral("ben:\u2068ok ه\u200D\u061C\u2069, ")},
        {QStringLiteral("ben:\u2068ok ع\u200D\u2069, "), QStringLiteral("ben:\u2068ok ع\u200D\u061C\u2069, ")},
        {QStringLiteral("ben:\u2068ه\u200D\u2069, anna:hi, "),
         QStringLiteral("ben:\u2068ه\u200D\u061C\u2069, anna:hi, ")},
        {QStringLiteral("\u200F\u2068ben\u2069:\u2068ب\u200D\u2069, \u2068anna\u2069:\u2068hi\u2069, "),
         QStringLiteral("\u200F\u2068ben\u2069:\u2068ب\u200D\u061C\u2069, \u2068anna\u2069:\u2068hi\u2069, "), true},
        {QStringLiteral("ok ه\u200D"), QStringLiteral("ok ه\u200D\u061C")},
        {QStringLiteral("ben:\u2068ok ه\u200D and ب\u200Dok\u2069, "),
         QStringLiteral("ben:\u2068ok ه\u200D\u061C and ب\u200D\u061Cok\u2069, ")},
        {QStringLiteral("ok ه"), QStringLiteral("ok ه")},
        {QStringLiteral("سلام ه\u200D"), QStringLiteral("سلام ه\u200D\u061C"), true},
    };
    for (const auto& [line, drawn, fromTheRight] : cases) {
        const QImage reference = DrawnByQt(drawn, Fonts::ForText("Noto Sans", 28, false), fromTheRight);
        EXPECT_LT(Difference(reference, Drawn(Field(line))), 0.05) << line.toStdString();
        // Wrapped, as in the chat's log.
        EXPECT_LT(Difference(reference, Drawn(TextBlock(line, {.font = "Noto Sans", .size = 28, .width = 600}))), 0.05)
            << line.toStdString();
    }
}

TEST(TextBlock, OnceFontsArriveATextIsLaidOutInThem)
{
    // A font that arrives late, as on the web: the serif of the game's own font package under a name of its own.
    QFile file("/usr/share/fonts/truetype/noto/NotoSerif-Regular.ttf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray font = file.readAll();
    const auto named = [](const char16_t* name) {
        QByteArray bigEndian;
        for (const char16_t* letter = name; *letter; ++letter)
            bigEndian.append(char(*letter >> 8)).append(char(*letter & 0xFF));
        return bigEndian;
    };
    font.replace(named(u"Noto Serif"), named(u"Late Serif"));

    const TextStyle style{.font = "Late Serif", .size = 28, .wrap = false, .width = 600};
    const QString text = "Fill in the little lines, علي 😀";
    // Held, as last frame's draw list holds what it drew.
    const TextBlock before(text, style);
    const int added = QFontDatabase::addApplicationFontFromData(font);
    ASSERT_GE(added, 0);
    const TextBlock after(text, style);
    QFontDatabase::removeApplicationFont(added);
    EXPECT_GT(std::abs(after.Extent().width() - before.Extent().width()), 10)
        << before.Extent().width() << " and " << after.Extent().width();
    EXPECT_NEAR(TextBlock(text, style).Extent().width(), before.Extent().width(), 0.01);
}

/// How many pixels are drawn in a colour, and how many at all.
std::pair<int, int> ColouredAndInked(const QImage& image)
{
    int coloured = 0;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            coloured += pixel.hsvSaturation() > 120 && pixel.value() > 120;
            inked += pixel.value() > 60;
        }
    return {coloured, inked};
}

TEST(TextBlock, EachClusterIsDrawnInThePresentationItAsksFor)
{
    // Whole, as the colour font draws the cluster by itself: one picture, not a flag beside a rainbow.
    for (const QString emoji : {"🏳️‍🌈", "❤️‍🔥", "🏳️‍⚧️", "1️⃣", "#️⃣", "♥️",
                                "🇸🇦", "👨‍👩‍👧"}) {
        QImage reference = Canvas();
        {
            QFont font(QStringList{"Noto Color Emoji"});
            font.setPixelSize(28);
            font.setStyleStrategy(QFont::NoFontMerging);
            QTextLayout alone(emoji, font);
            alone.beginLayout();
            alone.createLine();
            alone.endLayout();
            QPainter painter(&reference);
            alone.draw(&painter, {20, 20 + 28 * 1.03 - alone.lineAt(0).ascent()});
        }
        EXPECT_LT(Difference(reference, Drawn(Field(emoji))), 0.1) << emoji.toStdString();
    }
    // As text, in the text's own colour, as a phone draws them unless asked for the emoji.
    for (const QString symbol : {"♥", "♀", "⚠", "▶", "↔", "☺\uFE0E", "⌚\uFE0E"}) {
        const auto [coloured, inked] = ColouredAndInked(Drawn(Field(symbol)));
        EXPECT_EQ(coloured, 0) << symbol.toStdString();
        EXPECT_GT(inked, 20) << symbol.toStdString();
    }
}

TEST(TextBlock, EmojiAreAsSharpAsTheScreenAtTwoAndThreePixelsAUnit)
{
    for (const int ratio : {2, 3}) {
        for (const QString emoji : {"😀", "👍🏽", "🇸🇦"}) {
            QImage reference(700 * ratio, 120 * ratio, QImage::Format_ARGB32);
            reference.fill(Qt::black);
            {
                const Fonts::OneLine alone(emoji, Fonts::ForEmoji(28 * ratio));
                QPainter painter(&reference);
                alone.layout.draw(&painter, {20.0 * ratio, (20 + 28 * 1.03) * ratio - alone.line.ascent()});
            }
            QImage sharp(700 * ratio, 120 * ratio, QImage::Format_ARGB32);
            sharp.setDevicePixelRatio(ratio);
            sharp.fill(Qt::black);
            {
                QPainter painter(&sharp);
                Field(emoji).Paint(painter, {20, 20}, Qt::white, ratio);
            }
            sharp.setDevicePixelRatio(1);
            EXPECT_LT(Difference(reference, sharp), 0.05) << emoji.toStdString() << " at " << ratio;
        }
    }
}

TEST(TextBlock, AnEmojiIsPicturedAFewTimesWhileItsTextGrows)
{
    // As the chat's panel or a pressed answer grows to its size, on a screen of two pixels a unit at half scale.
    const auto block = std::make_shared<const TextBlock>(
        QString("Welcome 🎈"), TextStyle{.font = "Noto Sans", .size = 28, .wrap = false, .width = 600});
    QImage screen(720, 400, QImage::Format_ARGB32);
    screen.setDevicePixelRatio(2);
    QPainter painter(&screen);
    EmojiPictures& emoji = EmojiPictures::Here();
    int pictured = 0;
    for (int frame = 0; frame <= 30; ++frame) {
        const double scale = 0.5 * (0.2 + 0.8 * frame / 30.0);
        const DrawItem item{.rect = {0, 0, 600, 40},
                            .text = block,
                            .transform = QTransform::fromScale(scale, scale),
                            .canvasScale = 0.5};
        painter.setWorldTransform(item.transform);
        const qsizetype before = emoji.KeptBytesNow();
        PaintItem(painter, item);
        pictured += emoji.KeptBytesNow() != before;
    }
    EXPECT_LE(pictured, 3);
    EXPECT_GE(pictured, 1);
}

TEST(TextBlock, EmojiAreDrawnInColour)
{
    for (const QString& text : {QString("😀"), "😀 علي " + Thumb, "Hi " + Shrug + " علي"}) {
        const QImage image = Drawn(Field(text));
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                coloured += pixel.hsvSaturation() > 120 && pixel.value() > 120;
            }
        EXPECT_GT(coloured, 100) << text.toStdString();
    }
}

} // namespace
} // namespace skyvale
