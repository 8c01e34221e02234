#pragma once

#include "game/session/report/ReportSender.h"

#include <vector>

namespace skyvale {

/// The offline queue. Shortly after each start it posts every report that is still waiting on this device, and deletes
/// those that the endpoint confirms.
class PostOfflineDataCtrl : public ReportSender {
public:
    void CheckOfflineDataStatus();
    /// An empty file is neither posted nor deleted.
    void POST(const QString& sendLinkReport, const QString& filePath);

private:
    void Start() override { Run(Init()); }
    void OnDisable() override;

    Sequence Init();
    Sequence HandOverCheck();
    Sequence _CheckOfflineDataStatus();

    std::vector<SequenceHandle> disposables;
};

} // namespace skyvale
