/*
 * Sends each line to a listener, the terminal and a file of limited size. All functions share one
 * sink and hold its mutex while they use it, so lines from several threads do not mix. The
 * listener is called under that mutex and must not call the log itself.
 */
#include "engine/core/Log.h"

#include <QDateTime>
#include <QFile>

#include <array>
#include <cstdio>
#include <mutex>

namespace skyvale::Log {
namespace {

constexpr qint64 MaxFileBytes = 1 << 20;
// Counted in characters before the indents are added, so a line can take more bytes than this.
constexpr qsizetype MaxLineLength = 4000;

struct Sink {
    std::mutex mutex;
    QFile file;
    bool verbose = false;
    std::function<void(Level, const QString&)> listener;
};

Sink& TheSink()
{
    static Sink sink;
    return sink;
}

void Append(QFile& file, const QByteArray& bytes)
{
    // At 1,048,500 bytes, a line of 100 would pass the limit of 1,048,576, so the file is changed
    // first.
    if (file.size() + bytes.size() > MaxFileBytes) {
        const QString path = file.fileName();
        file.close();
        // Renaming does not overwrite, so the older file has to go first.
        QFile::remove(path + ".old");
        QFile::rename(path, path + ".old");
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
    }
    file.write(bytes);
}

} // namespace

void Open(const QString& path, bool verbose)
{
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    sink.verbose = verbose;
    // A file's name can be set only while it is closed. An empty path leaves it closed.
    sink.file.close();
    sink.file.setFileName(path);
    if (!path.isEmpty() && !sink.file.open(QIODevice::Append | QIODevice::Unbuffered))
        std::fprintf(stderr, "Cannot write the log %s\n", qPrintable(path));
}

void Write(Level level, const QString& line)
{
    Sink& sink = TheSink();
    const std::scoped_lock lock(sink.mutex);
    if (sink.listener)
        sink.listener(level, line);
    // Trace lines reach the listener only.
    if (level == Level::Trace || (!sink.verbose && !sink.file.isOpen()))
        return;

    // Indexed by level, so the order must match `Level`.
    constexpr std::array names{"trace", "info", "warning", "error"};
    // Continuation lines are indented, so that a text from another player cannot pass for an entry of its own.
    const QByteArray bytes = Concat(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), " ", names[int(level)],
                                    ": ", line.left(MaxLineLength).replace('\n', "\n    "), "\n")
                                 .toUtf8();
    if (sink.verbose)
        std::fputs(bytes.constData(), stderr);
    if (sink.file.isOpen())
        Append(sink.file, bytes);
}

void SetListener(std::function<void(Level, const QString&)> listener)
{
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().listener = std::move(listener);
}

bool HasListener()
{
    const std::scoped_lock lock(TheSink().mutex);
    return bool(TheSink().listener);
}

} // namespace skyvale::Log
