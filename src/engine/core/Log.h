#pragma once

#include <QString>
#include <QTextStream>

#include <functional>

namespace skyvale {

/// Texts and numbers written one after the other.
template <class... Pieces>
QString Concat(const Pieces&... pieces)
{
    QString text;
    QTextStream stream(&text);
    const auto put = [&stream]<class Piece>(const Piece& piece) {
        // The stream would read narrow text as Latin-1.
        if constexpr (std::is_convertible_v<Piece, const char*>)
            stream << QString::fromUtf8(piece);
        else
            stream << piece;
    };
    (put(pieces), ...);
    return text;
}

/// The diagnostics of one device. Lines go to a size-bounded file and, when asked for, to the terminal. Any thread
/// may write.
namespace Log {

/// `Trace` is for lines written every frame or physics step; it never reaches the file or the terminal.
enum class Level { Trace, Info, Warning, Error };

/// Starts writing to `path`. A full file becomes `path` + ".old". An empty path writes no file.
void Open(const QString& path, bool verbose);
void Write(Level level, const QString& line);

/// The listener hears every line, whatever its level. It must not log.
void SetListener(std::function<void(Level, const QString&)> listener);
bool HasListener();

template <class... Pieces>
void Trace(const Pieces&... pieces)
{
    if (HasListener())
        Write(Level::Trace, Concat(pieces...));
}

template <class... Pieces>
void Info(const Pieces&... pieces)
{
    Write(Level::Info, Concat(pieces...));
}

template <class... Pieces>
void Warning(const Pieces&... pieces)
{
    Write(Level::Warning, Concat(pieces...));
}

template <class... Pieces>
void Error(const Pieces&... pieces)
{
    Write(Level::Error, Concat(pieces...));
}

} // namespace Log
} // namespace skyvale
