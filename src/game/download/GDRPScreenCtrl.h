#pragma once

#include "engine/core/Object.h"

namespace skyvale {

class UiText;

/// The player's consent, and the terms and the privacy policy that it is given to. The documents come with the
/// campaigns; where one is missing, the text that the scene was built with serves.
class GDRPScreenCtrl : public Component {
public:
    static inline Ref<GDRPScreenCtrl> Instance;

    Ref<Object> termsofUseTextViewGO;
    Ref<Object> privacyPolicyTextViewGO;
    Ref<UiText> termsAndConditionsText;
    Ref<UiText> privacyPolicyText;
    /// Not stored: consent is asked for anew in every scene.
    bool isGDRPSelected = false;

    void SelectGDRPCheckMark() { isGDRPSelected = !isGDRPSelected; }
    void OpenTermsOfUseScreen() { termsofUseTextViewGO->Show(); }
    void CloseTermsOfUseScreen() { termsofUseTextViewGO->Hide(); }
    void OpenPrivacyPolicyScreen() { privacyPolicyTextViewGO->Show(); }
    void ClosePrivacyPolicyScreen() { privacyPolicyTextViewGO->Hide(); }

    void ChangeGDPRLang(const QString& lang);
    void ChangeTermsAndConditionsLang(const QString& lang);
    void ChangePrivacyPolicyLang(const QString& lang);
    static QString ReadTextFromFile(const QString& path);

    /// Both end in a slash.
    const QString& TermsAndConditionsLocalFolder() const { return termsAndConditionsLocalFolder; }
    const QString& PrivacyPolicyLocalFolder() const { return privacyPolicyLocalFolder; }

    Sequence DownloadGdrpDataFromServer();
    Sequence DownloadTextFile(QString downloadlink, QString saveLocalFilePath);

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override;

    QString defaultTermsAndConditions;
    QString defaultPrivacyPolicy;
    QString termsAndConditionsLocalFolder;
    QString privacyPolicyLocalFolder;
    QString downloadTermsAndConditionsLink;
    QString downloadPrivacyPolicyLink;
};

} // namespace skyvale
