#pragma once

#include "engine/core/Component.h"

#include <QString>

#include <functional>
#include <optional>

namespace skyvale {

/// What the first post of a report and its later ones share: the folder in which reports wait until the endpoint has
/// them, and the request itself. The player sees nothing of either; outcomes go to the log.
class ReportSender : public Component {
public:
    static inline const QString tempDataLocalSaveFolderName = "/TempDataLocalSave/";
    /// In the name of every waiting report.
    static inline const QString FileMark = "Report";

    QString dataLocalSavePath;
    /// How much of the report has gone out, from 0 to 1.
    QString progr;
    /// The latest post.
    SequenceHandle request;

protected:
    /// Given the endpoint's answer, or nothing when the request failed.
    using Outcome = std::function<void(const std::optional<QString>& answer)>;

    void Awake() override;

    /// `onOutcome` is never called for a post that is cut short by the end of this component.
    void Send(const QString& link, const QString& json, Outcome onOutcome);

private:
    Sequence Sending(QString link, QString json, Outcome onOutcome);
};

} // namespace skyvale
