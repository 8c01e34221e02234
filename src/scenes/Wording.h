#pragma once

#include "engine/core/Component.h"

namespace skyvale {

/// What a text says in English, and the identifier under which a campaign may translate it:
/// `{"hostRoomTxt", "Host a room"}`. A bare text, or none, is for what code fills in.
struct Wording {
    Wording() = default;
    Wording(const char* text) : english(text) {}
    Wording(QString text) : english(std::move(text)) {}
    Wording(const char* id, QString text) : identifier(id), english(std::move(text)) {}

    QString identifier;
    QString english;
};

/// What several screens say.
namespace Words {
inline const Wording Ok{"okTxt", "OK"};
inline const Wording Close{"closeTxt", "Close"};
inline const Wording NotNow{"notNowTxt", "Not now"};
inline const Wording CheckAgain{"checkAgainTxt", "Check again"};
inline const Wording SkipUpdate{"skipUpdateTxt", "Play without updating"};
inline const Wording Reconnect{"reconnectTxt", "Reconnect"};
inline const Wording NotConnected{"disconnectedTxt", "The game is not connected to its server."};
inline const Wording GameOver{"gameOverTxt", "Game over"};
} // namespace Words

/// Marks a text for the table of UI texts, which is drawn up once the whole scene is built. On an object without a
/// text it only lists the identifier, for code to look up.
class Translatable : public Component {
public:
    Wording wording;
};

} // namespace skyvale
