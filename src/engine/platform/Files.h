#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

class QSaveFile;

namespace skyvale {

/// The two folders of a device. Neither path ends in a slash.
namespace Paths {

/// The persistent data folder: the user's own unless another was set.
QString Data();
void SetData(const QString& folder);

/// The built-in art, sounds and texts: the folder "assets" beside the program.
QString Assets();

} // namespace Paths

/// Whole files, read and written in one step. Texts are UTF-8 without a byte-order mark. Every failure is logged here.
namespace Files {

/// True after a success; otherwise `error` describes the failure.
struct Result {
    QString error;
    explicit operator bool() const { return error.isEmpty(); }
};

/// Whether there is a file or a folder at `path`.
bool Exists(const QString& path);
/// The full paths of the files directly in a folder, by name.
QStringList List(const QString& folder);

/// A missing file gives nothing, and is no failure.
std::optional<QByteArray> ReadBytes(const QString& path);
std::optional<QString> ReadText(const QString& path);
/// A built-in text by its name: "TextData/Question" is assets/TextData/Question.json. Empty when there is none.
QString BuiltInText(const QString& name);

/// Replaces the file, also a read-only one, and creates its folders. A kill at any moment leaves the old or the new
/// file, so there is no need to remove the old one first.
Result WriteBytes(const QString& path, const QByteArray& bytes);
Result WriteText(const QString& path, const QString& text);
/// As safe as a write, because it is one: meant for small files.
Result AppendText(const QString& path, const QString& text);
/// Opens a replacement that is written piece by piece and takes effect with its `commit`.
Result StartReplacing(QSaveFile& file);

Result CreateFolder(const QString& path);
/// Removes a file, or a folder with everything in it. Nothing being there is a success.
Result Remove(const QString& path);

} // namespace Files
} // namespace skyvale
