/*
 * Runs a private PulseAudio daemon out of a temporary folder and plays and records through it with
 * command-line clients. The constructor writes a start script, launches the daemon and returns
 * once it answers; after that Say and Listen each keep one pacat child going, while StreamCount
 * asks pactl. The socket in the temporary folder ties them together, as every child gets its
 * address through PULSE_SERVER. SoundDevices borrows one server for the whole process and switches
 * the mixer to real devices between its constructor and destructor.
 */
#include "support/SoundDevices.h"

#include "engine/media/Mixer.h"
#include "engine/platform/Files.h"
#include "support/Waiting.h"

#include <QCoreApplication>

#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/prctl.h>
#include <tuple>

namespace skyvale {
namespace {

void Start(QProcess& process, const QString& home, const QString& program, const QStringList& arguments)
{
    // The child sees these three variables and nothing else, so the user's own sound settings
    // don't reach it.
    QProcessEnvironment environment;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, home);
    environment.insert("PULSE_SERVER", "unix:" + home + "/socket");
    process.setProcessEnvironment(environment);
    // A test that crashes must not leave it running.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("Can't start " + program.toStdString() + "; run tools/install-packages");
}

// Also fine for a process that never started or has already ended: there is nothing to kill, and
// the wait returns at once.
void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

// Blocks until pactl ends. Its complaints go to standard error, so a failed question gives an
// empty answer.
QByteArray Ask(const QString& home, const QStringList& question)
{
    QProcess control;
    Start(control, home, "pactl", question);
    control.waitForFinished();
    return control.readAllStandardOutput();
}

/// Qt connects to one sound server per process, so all of its tests share that.
SoundServer& OwnServer()
{
    static std::unique_ptr<SoundServer> server;
    if (!server) {
        server = std::make_unique<SoundServer>();
        qputenv("PULSE_SERVER", server->Address().toUtf8());
        // Ends the daemon together with the application; otherwise the static would outlive it and
        // stop its processes only after main.
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { server.reset(); });
    }
    return *server;
}

} // namespace

SoundServer::SoundServer(bool feedback) : mouth_(feedback ? "speaker" : "mouth")
{
    // Without `norewinds` a null sink works two seconds ahead, and a new stream waits that long.
    const QString script = "load-module module-null-sink sink_name=speaker rate=48000 norewinds=1\n"
                           "load-module module-null-sink sink_name=mouth rate=48000 norewinds=1\n"
                           "load-module module-remap-source source_name=microphone master=%2.monitor\n"
                           "set-default-sink speaker\n"
                           "set-default-source microphone\n"
                           "load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n";
    // With feedback %2 becomes "speaker" and the microphone is made from speaker.monitor; without
    // it, from mouth.monitor, which never carries what the speaker plays.
    Files::WriteText(folder_.filePath("default.pa"), script.arg(folder_.filePath("socket"), mouth_));
    Start(daemon_, folder_.path(), "pulseaudio",
          {"-n", "--file=" + folder_.filePath("default.pa"), "--exit-idle-time=-1", "--use-pid-file=no",
           "--disable-shm=yes", "--realtime=no", "--high-priority=no"});
    // A started process isn't a ready server. The script opens the socket last, so a client that
    // gets through finds the sinks and the defaults in place.
    if (!Eventually([this] { return Ask(folder_.path(), {"get-default-source"}).startsWith("microphone"); }))
        throw std::runtime_error("PulseAudio did not come up: " + daemon_.readAllStandardError().toStdString());
}

SoundServer::~SoundServer()
{
    Hush();
    Stop(daemon_);
}

QString SoundServer::Address() const
{
    return "unix:" + folder_.filePath("socket");
}

qsizetype SoundServer::StreamCount() const
{
    // pactl prints a line for each stream. The recorder is a source output, not a sink input, so
    // it doesn't count; what Say plays does.
    return Ask(folder_.path(), {"list", "short", "sink-inputs"}).count('\n');
}

void SoundServer::Listen()
{
    Stop(recorder_);
    heard_.clear();
    StartClient(recorder_, {"--record", "--device=speaker.monitor"});
    // Returns only when the first bytes are in, so a sound started after Listen isn't missed.
    if (!recorder_.waitForReadyRead())
        throw std::runtime_error("Can't record the speaker: " + recorder_.readAllStandardError().toStdString());
}

std::vector<int16_t> SoundServer::Heard()
{
    // The bytes pile up, so each call returns everything since Listen. Half a sample at the end is
    // left out but kept for the next call: 9601 bytes give 4800 samples now, and the last byte
    // waits for its other half.
    heard_ += recorder_.readAllStandardOutput();
    const auto* samples = reinterpret_cast<const int16_t*>(heard_.constData());
    return {samples, samples + heard_.size() / sizeof(int16_t)};
}

void SoundServer::Say(const std::vector<int16_t>& samples)
{
    Stop(talker_);
    const QString path = folder_.filePath("said.raw");
    Files::WriteBytes(path, {reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * 2});
    StartClient(talker_, {"--playback", "--device=" + mouth_, path});
}

void SoundServer::Hush()
{
    Stop(recorder_);
    Stop(talker_);
}

void SoundServer::StartClient(QProcess& client, const QStringList& arguments) const
{
    const QStringList format = {"--raw", "--format=s16le", "--rate=48000", "--channels=1", "--latency-msec=50"};
    Start(client, folder_.path(), "pacat", format + arguments);
}

SoundDevices::SoundDevices() : server_(OwnServer())
{
    server_.Listen();
    Mixer::UseDevices(true);
}

SoundDevices::~SoundDevices()
{
    Mixer::UseDevices(false);
    // The speaker must have let go of the mixer before the next test takes samples from it.
    server_.Hush();
    // Hush has ended the talker, so what is left to wait for is the mixer's own streams. A
    // destructor can't report a timeout, so the result is dropped.
    std::ignore = Eventually([this] { return server_.StreamCount() == 0; });
}

} // namespace skyvale
