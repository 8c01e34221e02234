/*
 * Runs the registered benchmarks without a display and with the mixer off real devices.
 */
#include "engine/media/Mixer.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    // Qt reads this while the application is constructed, so it must be set before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    const QGuiApplication application(argc, argv);
    skyvale::Mixer::UseDevices(false);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
