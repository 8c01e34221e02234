#pragma once

#include "drive/Pilot.h"

namespace skyvale {

/// What `screen` answers.
struct ScreenAnswer {
    bool ok = true;
    QString scene;
    float time = 0;
    std::vector<ScreenItem> items;

    void Members(auto& member)
    {
        member("ok", ok);
        member("scene", scene);
        member("time", time);
        member("items", items);
    }
};

/// What every other command answers.
struct PlainAnswer {
    bool ok = true;
    QString error;

    void Members(auto& member)
    {
        member("ok", ok);
        member("error", error);
    }
};

/// Carries out one line of the driver's language and gives its answer, one line of JSON.
QString Execute(Pilot& pilot, const QString& line);

} // namespace skyvale
