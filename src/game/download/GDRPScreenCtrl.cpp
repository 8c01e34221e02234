/*
 * Keeps the terms and the privacy policy in the player's language on their labels, and fetches
 * both for the five languages listed here. Start builds the folders and links and keeps the
 * scene's own texts, then follows the language event, and each change reads the files anew. The
 * download only writes files, so a text that has just arrived shows at the next language change or
 * Start. Start has to run before the download, which takes its paths from there.
 */
#include "game/download/GDRPScreenCtrl.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/ui/Label.h"
#include "game/Services.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"

namespace skyvale {
namespace {

const QStringList DocumentLanguages{"ar", "bg", "en", "ro", "ru"};

QString Document(const QString& folder, const QString& language, const QString& fallback)
{
    // A language outside the list gets the fallback without a look at the disk, and so without the
    // warning about a missing file.
    if (!DocumentLanguages.contains(language))
        return fallback;
    const QString text = GDRPScreenCtrl::ReadTextFromFile(folder + language + ".txt");
    return text.isEmpty() ? fallback : text;
}

} // namespace

void GDRPScreenCtrl::Start()
{
    termsAndConditionsLocalFolder = ContentPaths::TermsAndConditions() + '/';
    privacyPolicyLocalFolder = ContentPaths::PrivacyPolicy() + '/';
    downloadTermsAndConditionsLink = Services::Config().content + "/termsandConditions/";
    downloadPrivacyPolicyLink = Services::Config().content + "/privacypolicy/";
    // Read before the first language change overwrites the labels, because the scene's texts could
    // not be recovered afterwards.
    if (termsAndConditionsText)
        defaultTermsAndConditions = termsAndConditionsText->text;
    if (privacyPolicyText)
        defaultPrivacyPolicy = privacyPolicyText->text;

    UpdateAPIManager::onLangChanged.Subscribe(*this, &GDRPScreenCtrl::ChangeGDPRLang);
    // A language chosen before this object subscribed raises no further event, so it is applied by
    // hand.
    if (Selection::HasLanguage())
        ChangeGDPRLang(Selection::Language());
}

void GDRPScreenCtrl::ChangeGDPRLang(const QString& lang)
{
    try {
        ChangeTermsAndConditionsLang(lang);
        ChangePrivacyPolicyLang(lang);
    } catch (const EmptyReference&) {
        // Without its labels this object has nothing left to update, so it stops listening instead
        // of failing at every later change.
        UpdateAPIManager::onLangChanged.Unsubscribe(*this);
    }
}

void GDRPScreenCtrl::ChangeTermsAndConditionsLang(const QString& lang)
{
    termsAndConditionsText->text = Document(termsAndConditionsLocalFolder, lang, defaultTermsAndConditions);
}

void GDRPScreenCtrl::ChangePrivacyPolicyLang(const QString& lang)
{
    privacyPolicyText->text = Document(privacyPolicyLocalFolder, lang, defaultPrivacyPolicy);
}

QString GDRPScreenCtrl::ReadTextFromFile(const QString& path)
{
    if (path.isEmpty() || !Files::Exists(path)) {
        Log::Warning("ReadTextFromFile readed file is not exist: ", path);
        return {};
    }
    const std::optional<QString> text = Files::ReadText(path);
    if (!text)
        Log::Error("ReadTextFromFile exception in GDRPScreenCtrl: ", path, " is unreadable");
    return text.value_or(QString());
}

Sequence GDRPScreenCtrl::DownloadGdrpDataFromServer()
{
    Files::CreateFolder(termsAndConditionsLocalFolder);
    Files::CreateFolder(privacyPolicyLocalFolder);
    // The files come one after another, ten requests in all: "en" gives en.txt in the terms folder
    // and then en.txt in the policy folder.
    for (const QString& language : DocumentLanguages) {
        const QString file = language + ".txt";
        co_await DownloadTextFile(downloadTermsAndConditionsLink + file, termsAndConditionsLocalFolder + file);
        co_await DownloadTextFile(downloadPrivacyPolicyLink + file, privacyPolicyLocalFolder + file);
    }
}

// Takes its strings by value, because the sequence outlives single frames while it waits and a
// reference to a caller's temporary could dangle.
Sequence GDRPScreenCtrl::DownloadTextFile(QString downloadlink, QString saveLocalFilePath)
{
    HttpRequest request = Http::Download(downloadlink, saveLocalFilePath, HttpLimits());
    co_await request;
    if (request.Failed()) {
        Log::Error("DownloadImage error: ", request.Error(), "\tPath : ", saveLocalFilePath, "\tLink : ", downloadlink);
        // A failure does not end the loop over the languages. It is handed to the store's count,
        // which decides whether another download is wanted.
        UpdateAPIManager::Instance->NoteFailedFetch(request, downloadlink);
    }
    co_await UpdateAPIManager::PauseAfterFile();
}

} // namespace skyvale
