/*
 * Packs small zips in memory and checks what unpacking yields and what it refuses: archives over
 * the limits, and damaged ones, which are also logged.
 */
#include "engine/media/Archive.h"
#include "support/Testing.h"
#include "support/Zipping.h"

namespace skyvale {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

TEST(Archive, GivesItsFilesInOrderWithinTheLimits)
{
    const QByteArray long1000(1000, 'x');
    const QByteArray zip = Zip({{"b/", ""}, {"b/صوت", long1000}, {"a", "1"}, {"empty", ""}});

    // The folder counts as an entry though it yields no file. The contents come to 1000 + 1 + 0 =
    // 1001 bytes.
    EXPECT_THAT(Archive::Unzip(zip, {.maxEntries = 4, .maxBytes = 1001}),
                Optional(ElementsAre(FieldsAre("b/صوت", long1000), FieldsAre("a", "1"), FieldsAre("empty", ""))));
    EXPECT_FALSE(Archive::Unzip(zip, {.maxEntries = 3}));
    EXPECT_FALSE(Archive::Unzip(zip, {.maxBytes = 1000}));
}

TEST(Archive, RefusesADamagedOne)
{
    const QByteArray zip = Zip({{"a", "abc"}});
    // Little-endian 1000 becomes 257, so the archive states less than it holds.
    const QByteArray understated = Zip({{"a", QByteArray(1000, 'x')}}).replace("\xE8\x03", "\x01\x01");

    for (const QByteArray& bytes :
         {QByteArray(), zip.chopped(10), QByteArray(zip).replace("abc", "abd"), understated}) {
        const LogSpy log;
        EXPECT_FALSE(Archive::Unzip(bytes));
        EXPECT_TRUE(log.Saw("damaged"));
    }
}

} // namespace
} // namespace skyvale
