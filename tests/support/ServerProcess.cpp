/*
 * Starts the server program, learns its address from the first line it prints, and ends it with
 * the object. Errors and reports go to a temporary folder, from which they can be read while the
 * server runs and after it has stopped. `WaitUntil` is separate: it keeps Qt's event loop turning
 * while a test waits for a condition.
 */
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace skyvale {
namespace {

constexpr int PatienceMs = 30'000;

// A file that cannot be opened reads as empty, so asking for errors does not itself fail when
// there is no such file.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Environment, error file and child modifier are set before `start`, since they take effect when
// the process is launched. Linux sends the death signal when the thread that started the child
// ends, so that thread must live as long as the server is needed.
ServerProcess::ServerProcess(const Settings& settings)
{
    const QDir programs(QCoreApplication::applicationDirPath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SKYVALE_VOICE_KEY", settings.voiceKey);
    process_.setProcessEnvironment(environment);
    process_.setStandardErrorFile(folder_.filePath("errors"));
    // A test that crashes must not leave its server behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(programs.filePath("skyvale-server"),
                   {"--listen", "127.0.0.1:" + QString::number(settings.port), "--reports", folder_.filePath("reports"),
                    "--content", settings.content.isEmpty() ? programs.filePath("sample") : settings.content});
    // Output may arrive in pieces, so this waits for a whole line. The 30 seconds apply to each
    // wait, not to the sum, and a server that exits early ends the wait sooner.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(PatienceMs))
            throw std::runtime_error(("The server did not start: " + Errors() + process_.errorString()).toStdString());
    }
    // The address is the last word of the line. With port 0 the system picks the port, so it is
    // known from here on and not before.
    url_ = QUrl(QString::fromUtf8(process_.readLine()).trimmed().section(' ', -1));
}

ServerProcess::~ServerProcess()
{
    // A test may have called `Stop` already; the second call finds the process ended and gives the
    // same result again.
    if (Stop() != 0)
        qFatal("The server did not end cleanly: %s", qPrintable(Errors()));
}

QList<QByteArray> ServerProcess::Reports() const
{
    QList<QByteArray> reports;
    for (const QFileInfo& file : QDir(folder_.filePath("reports")).entryInfoList(QDir::Files))
        reports << ReadAll(file.filePath());
    return reports;
}

QString ServerProcess::Errors() const
{
    return QString::fromUtf8(ReadAll(folder_.filePath("errors")));
}

int ServerProcess::Stop()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(PatienceMs)) {
            // A killed process does not count as a normal exit, so this path leads to -1 below.
            process_.kill();
            process_.waitForFinished();
        }
    }
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    // The condition is tested before the deadline, so even a limit of 0 tests it once. The pause
    // of 1 ms between rounds keeps the loop from using a whole processor core.
    for (const QDeadlineTimer deadline(limit); !done(); QThread::msleep(1)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace skyvale
