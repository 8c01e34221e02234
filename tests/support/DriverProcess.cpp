/*
 * Runs `skyvale-drive` as a child process and talks to it in lines: a command goes to its standard
 * input and one line comes back as the answer. `Relaunch` and the destructor go through `End`,
 * which asks for a clean exit and checks it, while `Kill` skips that check. The data folder
 * belongs to this object and stays the same across relaunches.
 */
#include "support/DriverProcess.h"

#include "engine/platform/Files.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>

namespace skyvale {
namespace {

// The longest wait for one answer, and also for a clean exit.
constexpr int AnswerMilliseconds = 60'000;
constexpr int GlanceMilliseconds = 30;

} // namespace

DriverProcess::DriverProcess(Settings startSettings) : settings(std::move(startSettings))
{
    // Appended, so that a relaunch keeps what earlier runs have written.
    process_.setStandardErrorFile(data_.filePath("stderr"), QIODevice::Append);
    // Runs in the child before the driver is loaded. The kernel then kills the driver when its
    // parent dies, so a crashed test leaves none behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Relaunch();
}

DriverProcess::~DriverProcess()
{
    // The process has to be gone before the log is read, or its last lines could be missed.
    End();
    EXPECT_THAT(LogText().split('\n').filter("A step failed"), testing::IsEmpty());
}

void DriverProcess::Relaunch()
{
    End();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Variables inherited from the developer's shell would change the outcome, so only those in
    // `settings` get through.
    for (const QString& name : environment.keys())
        if (name.startsWith("SKYVALE_"))
            environment.remove(name);
    // Split at the first equals sign only: "A=b=c" sets A to "b=c".
    for (const QString& entry : settings.environment)
        environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    process_.setProcessEnvironment(environment);

    const QStringList arguments{"--server", settings.server.toString(),     "--data", data_.path(),
                                "--speed",  QString::number(settings.speed)};
    process_.start(QCoreApplication::applicationDirPath() + "/skyvale-drive", arguments + settings.options);
    if (!process_.waitForStarted())
        throw std::runtime_error("The driver did not start: " + process_.errorString().toStdString());
}

void DriverProcess::Kill()
{
    frozen_ = false;
    process_.kill();
    // Waits until the process is gone, so that a following `End` finds nothing running and checks
    // nothing.
    process_.waitForFinished();
}

void DriverProcess::Freeze()
{
    frozen_ = process_.state() == QProcess::Running && ::kill(pid_t(process_.processId()), SIGSTOP) == 0;
}

void DriverProcess::End()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // A stopped process can't notice that its input has closed, so waiting for a clean exit would
    // only run into the time limit.
    if (frozen_)
        return Kill();

    // The end of its input is what tells the driver to finish.
    process_.closeWriteChannel();
    const bool ended = process_.waitForFinished(AnswerMilliseconds);
    EXPECT_TRUE(ended && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0)
        << Files::ReadText(data_.filePath("stderr")).value_or("").toStdString();
    Kill();
}

QString DriverProcess::LogText() const
{
    return Files::ReadText(data_.filePath("skyvale.log")).value_or("");
}

QString DriverProcess::Send(const QString& command)
{
    process_.write(command.toUtf8() + '\n');
    // One deadline for the whole answer, however many pieces it arrives in. The wait also fails
    // when the process exits, and the exception then carries its error output.
    const QDeadlineTimer deadline(AnswerMilliseconds);
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(int(deadline.remainingTime())))
            throw std::runtime_error(Concat("The driver did not answer \"", command, "\"\n",
                                            Files::ReadText(data_.filePath("stderr")).value_or(""))
                                         .toStdString());
    return QString::fromUtf8(process_.readLine());
}

float DriverProcess::Linger()
{
    // Servers in the test's own process get their turn meanwhile.
    QEventLoop loop;
    QTimer::singleShot(GlanceMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // Counted as real seconds, since a busy machine runs the game slower than it was asked to.
    return GlanceMilliseconds / 1000.f;
}

} // namespace skyvale
