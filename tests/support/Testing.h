#pragma once

#include "engine/core/Log.h"

#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// Lets a failed expectation show a text as it reads.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace skyvale {

/// Keeps every line that is logged while it lives.
class LogSpy {
public:
    LogSpy()
    {
        Log::SetListener([this](Log::Level, const QString& line) { lines << line; });
    }
    LogSpy(const LogSpy&) = delete;
    ~LogSpy() { Log::SetListener({}); }

    qsizetype Count(const QString& fragment) const { return lines.filter(fragment).size(); }
    bool Saw(const QString& fragment) const { return Count(fragment) > 0; }

    QStringList lines;
};

} // namespace skyvale
