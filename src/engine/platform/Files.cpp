/*
 * Resolves the program's folders, and lists, reads, replaces and removes files. WriteText and
 * AppendText end in WriteBytes, which has StartReplacing make the folder and open a QSaveFile,
 * then commits it. Failures go through one helper that logs the text it returns. The only state
 * kept between calls is the folder given to SetData.
 */
#include "engine/platform/Files.h"

#include "engine/core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace skyvale {
namespace {

QString dataFolder;

Files::Result Failure(const char* action, const QString& path, const QString& reason)
{
    const QString error = Concat("Can't ", action, " ", path, ": ", reason);
    Log::Error(error);
    return {error};
}

} // namespace

QString Paths::Data()
{
    if (dataFolder.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Skyvale";
    return dataFolder;
}

void Paths::SetData(const QString& folder)
{
    // An empty folder stays empty, so that Data falls back to the user's own; QDir would take it
    // for the current folder. A relative one is made absolute now, so a later change of the
    // current folder does not move the data.
    dataFolder = folder.isEmpty() ? folder : QDir(folder).absolutePath();
}

QString Paths::Assets()
{
    return QCoreApplication::applicationDirPath() + "/assets";
}

namespace Files {

bool Exists(const QString& path)
{
    return QFileInfo::exists(path);
}

QStringList List(const QString& folder)
{
    QStringList paths;
    // QDir reads an empty path as the current folder, whose files would be listed instead.
    if (folder.isEmpty())
        return paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        paths << file.filePath();
    return paths;
}

std::optional<QByteArray> ReadBytes(const QString& path)
{
    if (!Exists(path))
        return std::nullopt;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError) {
        Failure("read", path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> ReadText(const QString& path)
{
    const auto bytes = ReadBytes(path);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

QString BuiltInText(const QString& name)
{
    return ReadText(Paths::Assets() + "/" + name + ".json").value_or("");
}

Result StartReplacing(QSaveFile& file)
{
    const QFileInfo target(file.fileName());
    if (Result folder = CreateFolder(target.path()); !folder)
        return folder;
    // QSaveFile refuses to open over a file that is not writable, so a read-only target gets the
    // owner's write permission first.
    if (target.isFile() && !target.permission(QFile::WriteOwner))
        QFile::setPermissions(target.filePath(), target.permissions() | QFile::WriteOwner);
    return file.open(QIODevice::WriteOnly) ? Result() : Failure("write", file.fileName(), file.errorString());
}

Result WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (Result started = StartReplacing(file); !started)
        return started;
    // After a short write, commit is not reached, and the QSaveFile discards its temporary file on
    // leaving this scope.
    return file.write(bytes) == bytes.size() && file.commit() ? Result() : Failure("write", path, file.errorString());
}

Result WriteText(const QString& path, const QString& text)
{
    return WriteBytes(path, text.toUtf8());
}

Result AppendText(const QString& path, const QString& text)
{
    const auto earlier = ReadBytes(path);
    // ReadBytes gives nothing for a missing and for an unreadable file alike. Only the missing one
    // may count as empty; otherwise the new text alone would replace what is there.
    if (!earlier && Exists(path))
        return Failure("append to", path, "it is unreadable");
    return WriteBytes(path, earlier.value_or("") + text.toUtf8());
}

Result CreateFolder(const QString& path)
{
    return QDir().mkpath(path) ? Result()
                               : Failure("create the folder", path, "a file is in the way, or no permission");
}

Result Remove(const QString& path)
{
    const QFileInfo target(path);
    // A link to a folder must not come in here: removeRecursively would empty the folder it points
    // to.
    if (target.isDir() && !target.isSymLink())
        return QDir(path).removeRecursively() ? Result() : Failure("remove", path, "some of its files remain");
    QFile file(path);
    return !target.exists() || file.remove() ? Result() : Failure("remove", path, file.errorString());
}

} // namespace Files
} // namespace skyvale
