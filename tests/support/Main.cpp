/*
 * Sets Qt's platform and media backend before the application object exists, switches the mixer's
 * devices off and runs the tests.
 */
#include "engine/media/Mixer.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    skyvale::Mixer::UseDevices(false);
    return RUN_ALL_TESTS();
}
