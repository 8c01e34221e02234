#pragma once

namespace skyvale {

enum class GAMESTATE { GAMESTART, GAMERESUME, GAMEOVER };

/// Where the ring game stands. Taps turn the ring only in `GAMERESUME`.
class GameState {
public:
    static GameState& Instance()
    {
        static GameState state;
        return state;
    }

    GAMESTATE gameState = GAMESTATE::GAMESTART;

    void startGame() {}
    void resumeGame() {}
    void gameOver() {}
};

} // namespace skyvale
