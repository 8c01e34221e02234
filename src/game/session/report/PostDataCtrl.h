#pragma once

#include "game/session/report/ReportRecords.h"
#include "game/session/report/ReportSender.h"

#include <optional>

namespace skyvale {

/// Builds the report of the game that has just ended, on the room's master, and posts it. The report joins the waiting
/// ones before it is sent and leaves them once it is delivered, so neither a restart nor a kill can lose it.
class PostDataCtrl : public ReportSender {
public:
    std::optional<GeneralStatReport> report;
    /// `report` as indented JSON.
    QString generalUserRepData;

    void CreateUserReports();
    /// Does nothing until a report is built.
    void POST(const QString& sendLinkReport);

private:
    void Start() override;

    /// Gives the new file, or nothing when it could not be written.
    std::optional<QString> SaveDataToLocal(const QString& reportJson);
    static void SaveTestDataLocal(const QString& reportJson);
};

} // namespace skyvale
