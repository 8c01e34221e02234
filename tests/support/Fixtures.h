#pragma once

#include <QCoreApplication>

namespace skyvale {

/// The path of a file in tests/fixtures.
inline QString Fixture(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/fixtures/" + name;
}

} // namespace skyvale
