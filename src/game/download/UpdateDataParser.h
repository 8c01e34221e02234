#pragma once

#include "engine/core/Object.h"
#include "game/content/CampaignRecords.h"

namespace skyvale {

/// Tells the error of a server that answered and failed from that of one that could not be reached.
bool IsServerFailure(const QString& error);

/// Asks the content service for its campaigns, keeps those meant for this game and hands them to the media download.
/// It also watches over whether the device has anything to play.
class UpdateDataParser : public Component {
public:
    static inline Ref<UpdateDataParser> Instance;

    using UpdateFinished = Event<bool /*succesfull*/, QString /*downloadedApiJson*/>;
    /// Raised with false and no text for a request that failed or found no campaign, and with true and the service's
    /// whole answer after the media of each campaign.
    static inline UpdateFinished onUpdateFinished;

    /// What the last successful request kept. Never null.
    SharedCampaigns campaignsUpdateData = std::make_shared<CampaignsUpdateData>();
    /// Made from the content service's address unless the scene sets it.
    QString campaignsDownloadLink;
    /// True while playable content is missing.
    bool needToCheckAPIData = false;
    QString resultsJson;

    const SharedCampaigns& campaignsUpdateDataObj() const { return campaignsUpdateData; }
    const QString& ApiDownloadLink() const { return campaignsDownloadLink; }

    /// Refused while a download runs.
    void DownloadCampainUpdData();
    void DownloadConfirmationInputResult(bool continueDownloading);
    void ShowHideDownloadConfirmation(bool activeStatus);
    void UpdateDownloadProgress(const QString& progressTextIdentifier, float progressVal);
    void finishDownload();

    bool IsCampaingInfoMissing() const;
    QString CheckCampaignMissingData() const;
    void CheckCampaignMissingData_And_ShowAlert();

    /// -1 when the device has no such note.
    static int GetCampaignIDByName(const QString& name);

private:
    void Awake() override;

    Sequence _DownloadCampainUpdData(QString url);
    /// False for an answer that is no campaign list, or whose first campaign has no name.
    bool ReadCampaigns(const QString& json);
    Sequence ReplaceContent();
    void ReportRequestError(const QString& error);
    void ReportNoCampaign();
};

} // namespace skyvale
