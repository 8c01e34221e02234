#pragma once

#include <QString>

namespace skyvale {

/// Leaves a data folder as a finished download of `listJson` would, with that campaign and language chosen, in a
/// fraction of the time. Links that begin with `origin` are copied from `mediaFolder`. No game may be running.
struct StoredContent {
    QString listJson;
    QString origin;
    QString mediaFolder;
    /// Empty for the first.
    QString campaign;
    QString language;

    void InstallInto(const QString& dataFolder) const;
};

} // namespace skyvale
