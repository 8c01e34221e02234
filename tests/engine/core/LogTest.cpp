/*
 * Writes more to a log file than it may hold, then checks its size, its last line and the absence
 * of traces.
 */
#include "support/Testing.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace skyvale {
namespace {

TEST(Log, FileStaysBoundedAndLeavesTracesOut)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("game.log");
    Log::Open(path, false);
    // Three million characters go in, while the file and its ".old" may hold 2,097,152 bytes
    // together.
    for (int i = 0; i < 1000; ++i)
        Log::Info(QString(3000, 'x'));
    Log::Write(Log::Level::Trace, "every frame");
    Log::Error("سؤال ", 7);
    Log::Open({}, false);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.endsWith("error: سؤال 7\n"));
    EXPECT_FALSE(text.contains("every frame"));
    EXPECT_LE(file.size() + QFileInfo(path + ".old").size(), 2 << 20);
}

} // namespace
} // namespace skyvale
