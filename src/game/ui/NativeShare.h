#pragma once

#include "engine/core/Object.h"

namespace skyvale {

/// Offers a picture of the screen, with a line about the game, to the device's share dialog.
class NativeShare : public Component {
public:
    QString screenshotName = "OneStepScreenshot";
    QString gameName;
    QString gameLink;
    QString sampleMessage;

    void ShareScreenShotBtn() { Run(Share()); }

private:
    void Start() override { sampleMessage = "My result in " + gameName + '\n' + gameLink; }

    Sequence Share();
};

} // namespace skyvale
