/*
 * Tests files and preferences on a real temporary folder: a write replaces a file whole or leaves
 * the old one, and preferences reach the disk only when something changed. Prefs is one
 * process-wide store that Open ties to a folder, so the fixture's destructor reopens it without
 * one before the folder is removed.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace skyvale {
namespace {

class Storage : public testing::Test {
protected:
    ~Storage() override { Prefs::Open({}); }

    QTemporaryDir folder;
    const QString path = folder.filePath("a/b/file");
};

TEST_F(Storage, WritingCreatesFoldersAndReplacesAReadOnlyFile)
{
    ASSERT_TRUE(Files::WriteText(path, "a longer old text"));
    QFile::setPermissions(path, QFile::ReadOwner);

    EXPECT_TRUE(Files::WriteText(path, "нов"));
    EXPECT_TRUE(Files::AppendText(path, "!"));

    EXPECT_EQ(Files::ReadBytes(path), QByteArray("нов!"));
    EXPECT_TRUE(QFile::permissions(path) & QFile::WriteOwner);
    // The file is alone in its folder, so the replacement left no temporary file beside it.
    EXPECT_EQ(Files::List(folder.filePath("a/b")), QStringList{path});
}

TEST_F(Storage, AKillInTheMiddleOfAWriteLeavesTheOldFile)
{
    Files::WriteText(path, "old");
    // A forked child shares this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child may write at most 1000 bytes to a file, so the write of 100,000 raises SIGXFSZ
    // partway. The handler turns that into SIGKILL, which cannot be caught, so no clean-up code
    // gets to run. The limit stays in the child.
    const auto writeUntilKilled = [this] {
        const rlimit smallFiles{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        Files::WriteBytes(path, QByteArray(100'000, 'x'));
    };

    EXPECT_EXIT(writeUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(Files::ReadText(path), "old");
}

TEST_F(Storage, FailuresAreReportedAndAMissingFileIsNone)
{
    const LogSpy log;
    EXPECT_FALSE(Files::ReadText(path));
    EXPECT_TRUE(Files::Remove(path));
    // Up to here nothing went wrong: a missing file reads as none, and removing it counts as done,
    // both without a log line.
    EXPECT_THAT(log.lines, testing::IsEmpty());

    Files::WriteText(path, "in the way");
    EXPECT_FALSE(Files::WriteText(path + "/below", "x"));
    EXPECT_FALSE(Files::WriteText(folder.filePath("a"), "x"));
    EXPECT_FALSE(Files::ReadText(folder.filePath("a")));
    // One line each for a file used as a folder, a folder written as a file and a folder read as a
    // file.
    EXPECT_EQ(log.Count("Can't"), 3);
}

TEST_F(Storage, RemovingAFolderDoesNotFollowLinksOutOfIt)
{
    Files::WriteText(path, "x");
    Files::WriteText(folder.filePath("kept/file"), "x");
    QFile::link(folder.filePath("kept"), folder.filePath("a/link"));

    EXPECT_TRUE(Files::Remove(folder.filePath("a")));

    EXPECT_FALSE(Files::Exists(folder.filePath("a")));
    EXPECT_TRUE(Files::Exists(folder.filePath("kept/file")));
}

TEST_F(Storage, PreferencesSurviveARestart)
{
    Prefs::Open(folder.path());
    Prefs::SetString("language", "ar");
    Prefs::SetString("count", "text at first");
    // The integer takes the place of the text under the same key. GetString therefore falls back
    // to "none" below, while GetInt returns the stored 0 and not its default 5.
    Prefs::SetInt("count", 0);
    Prefs::SetInt("gone", 1);
    // "gone" is saved once before it is deleted, so the second save has to take it out of the file
    // again.
    Prefs::SaveIfChanged();
    Prefs::Delete("gone");
    Prefs::SaveIfChanged();

    Prefs::Open(folder.path());

    EXPECT_EQ(Prefs::GetString("language"), "ar");
    EXPECT_EQ(Prefs::GetInt("count", 5), 0);
    EXPECT_EQ(Prefs::GetString("count", "none"), "none");
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST_F(Storage, UnchangedPreferencesAreNotWrittenAgain)
{
    Prefs::Open(folder.filePath("data"));
    Prefs::SetInt("count", 1);
    Prefs::SaveIfChanged();
    // With the folder gone, any further save would show by creating it again. Setting an equal
    // value or deleting an absent key must not count as a change.
    Files::Remove(folder.filePath("data"));

    Prefs::SetInt("count", 1);
    Prefs::Delete("absent");
    Prefs::SaveIfChanged();

    EXPECT_FALSE(Files::Exists(folder.filePath("data")));
}

TEST_F(Storage, DamagedPreferencesStartAfresh)
{
    // The text breaks off after a complete "language" entry, which must be dropped as well: a
    // damaged file is not used in part.
    Files::WriteText(folder.filePath("preferences.json"), R"({"texts":{"language":"ar"},"integers":{"a)");
    const LogSpy log;

    Prefs::Open(folder.path());

    EXPECT_TRUE(log.Saw("damaged"));
    EXPECT_FALSE(Prefs::Has("language"));
}

} // namespace
} // namespace skyvale
