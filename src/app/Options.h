#pragma once

#include "game/Services.h"

#include <QSize>

#include <functional>
#include <vector>

namespace skyvale {

/// Everything that the game is started with.
struct Options {
    Settings settings;
    QString dataFolder;
    /// Invalid when the program may choose.
    QSize size;
    bool verbose = false;
};

/// One setting: `--name VALUE`, or the environment's SKYVALE_NAME.
struct Option {
    QString name;
    /// What stands for the value in the help; empty for a switch.
    QString valueName;
    QString help;
    /// Says whether the value makes sense.
    std::function<bool(const QString&)> apply;
};

/// Reads the game's options and the program's `extra` ones. After --help or a mistake it says so and ends the process.
Options ReadOptions(int argc, char** argv, const QString& purpose, const std::vector<Option>& extra = {});

/// Opens the log in the data folder, sends Qt's own messages there too and picks its media backend. Call it before
/// creating the application.
void PrepareProcess(const Options& options);

} // namespace skyvale
