#pragma once

#include "engine/core/Vec.h"

#include <QString>

namespace skyvale {

/// The card game's modes, which differ by the number of cards and their grid.
enum class GameMode { Easy, Medium, Hard };

/// "Easy", "Medium" or "Hard".
inline QString NameOf(GameMode mode)
{
    return mode == GameMode::Hard ? "Hard" : mode == GameMode::Medium ? "Medium" : "Easy";
}

/// The text by which a mode is asked for, such as "StartBonusEasy".
inline QString LevelTextOf(GameMode mode)
{
    return "StartBonus" + NameOf(mode);
}

struct GridLayoutData {
    float padding_left = 0;
    float padding_right = 0;
    float padding_top = 0;
    float padding_bottom = 0;
    Vec2 cellSize;
    Vec2 spacing;
    /// The grid's constraint count; whether it counts rows or columns is up to the scene.
    int rowsCount = 0;
};

struct GameModeData {
    GameMode mode = GameMode::Easy;
    QString modeName = NameOf(mode);
    /// Must be even.
    int noofTiles = 0;
    float scale = 0;
    GridLayoutData gridData;
};

} // namespace skyvale
