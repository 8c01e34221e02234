/*
 * Loads the UI texts and spreads them over the labels by position: text 3 of the file belongs to
 * row 3 of `allText`. `LoadFromJson` fills `uIInterfaceText` and then has `UpdateTextComponents`
 * write the labels, which ends with the privacy sentence. The lookups turn an identifier into a
 * row and read the same list, so they give empty text while nothing is loaded. The free functions
 * at the end put a fallback in place of such an empty text.
 */
#include "game/content/UITextHolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/ui/Label.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"

namespace skyvale {
namespace {

constexpr float LoadDelay = 0.1f;

/// Campaigns hold plain text, so they underline the link with combining low lines.
QString UnderlinedByHand(const QString& words)
{
    constexpr QChar lowLine = u'\u0332';
    QString underlined;
    for (const QChar letter : words)
        underlined.append(letter).append(lowLine);
    // The first letter carries a second mark: "Hi" becomes H, mark, mark, i, mark.
    // `WithUnderlinedLink` finds the link only where the campaign's text has exactly this pattern.
    return underlined.insert(1, lowLine);
}

/// Trades the hand-made underline for a real one. Nothing for a sentence that does not end its link with a full stop.
std::optional<QString> WithUnderlinedLink(const QString& sentence)
{
    const QString link = UnderlinedByHand("Privacy Policy");
    if (!sentence.contains(link))
        return sentence;
    // In "Read our " followed by the link and a full stop, `start` is 9, so `left` keeps the nine
    // characters before the link.
    const qsizetype start = sentence.indexOf(link + '.');
    return start < 0 ? std::nullopt : std::optional<QString>(sentence.left(start) + "<u>Privacy Policy.</u>");
}

void Write(const auto& labels, const QString& text)
{
    for (const auto& label : labels)
        if (label)
            label->text = text;
}

} // namespace

void UITextHolder::LoadFromJson()
{
    // Cleared first, so that after an empty or unparsable file the lookups find nothing rather
    // than the previous campaign's texts. That case returns early and leaves the labels as they
    // are; the built-in texts serve only when no file can be read.
    uIInterfaceText = {};
    if (const std::optional<QString> json = Files::ReadText(ContentPaths::UiTextFile())) {
        const auto stored = json->isEmpty() ? std::nullopt : FromJson<UIInterfaceText>(*json);
        if (!stored)
            return;
        uIInterfaceText = *stored;
    } else {
        uIInterfaceText = builtInText;
    }
    UpdateTextComponents();

    if (const auto& store = UpdateAPIManager::Instance; store && store->needToShowContentUpdMsg)
        Run(store->ShowHideCampaignContentLoadedMessage(Selection::CampaignName()));
}

Sequence UITextHolder::_loadFromJson()
{
    co_await Seconds(LoadDelay);
    LoadFromJson();
}

void UITextHolder::UpdateTextComponents()
{
    const QStringList& texts = uIInterfaceText.textContent;
    for (qsizetype position = 0; position < std::ssize(allText); ++position) {
        const UITextField& field = allText[position];
        if (position >= texts.size()) {
            // A row without labels serves lookups alone and may lack a text. With 10 texts and 12
            // rows, rows 10 and 11 are passed over if they have no labels; the first that has one
            // ends the update, privacy sentence included.
            if (field.textComponent.empty() && field._richComponent.empty())
                continue;
            Log::Error("UpdateTextComponents error: the texts end before ", field.uiTextIdentifiers);
            return;
        }
        if (privacyTextRich && field.uiTextIdentifiers == PrivacyIdentifier)
            privacyTextRich->text = texts[position];
        // An empty text leaves the labels with what they already show.
        if (!texts[position].isEmpty()) {
            Write(field.textComponent, texts[position]);
            Write(field._richComponent, texts[position]);
        }
    }
    UpdatePrivacyText();
}

void UITextHolder::UpdatePrivacyText()
{
    const QString sentence = GetUITextByIndentifier(PrivacyIdentifier);
    if (!privacyText || sentence.isEmpty())
        return;
    if (const std::optional<QString> underlined = WithUnderlinedLink(sentence))
        privacyText->text = *underlined;
    else
        Log::Error("UpdateTextComponents error: no full stop follows the link in ", PrivacyIdentifier);
}

QStringList UITextHolder::Identifiers() const
{
    QStringList identifiers;
    for (const UITextField& field : allText)
        identifiers << field.uiTextIdentifiers;
    return identifiers;
}

qsizetype UITextHolder::PositionOf(const QString& identifier) const
{
    const auto found = std::ranges::find(allText, identifier, &UITextField::uiTextIdentifiers);
    return found == allText.end() ? -1 : found - allText.begin();
}

QString UITextHolder::GetUITextByIndentifier(const QString& _uiTextIdentifier) const
{
    // For an unknown identifier the position is -1, and `value` answers any position outside the
    // list with an empty string.
    return uIInterfaceText.textContent.value(PositionOf(_uiTextIdentifier));
}

QString UITextHolder::TextOfIdentifierContaining(const QString& fragment) const
{
    // The filter is case-sensitive and keeps the table's order. The first match decides, even when
    // its text is empty.
    const QStringList matches = Identifiers().filter(fragment);
    return matches.isEmpty() ? QString() : GetUITextByIndentifier(matches.front());
}

QString UITextHolder::BuiltInText(const QString& identifier) const
{
    return builtInText.textContent.value(PositionOf(identifier));
}

QString UITextHolder::GetExternalStoragePath()
{
    return ContentPaths::EnsureRoot();
}

QString UiTextOr(const QString& identifier, const QString& fallback)
{
    const QString text = UITextHolder::Instance ? UITextHolder::Instance->GetUITextByIndentifier(identifier) : "";
    return text.isEmpty() ? fallback : text;
}

QString UiTextOrBuiltIn(const QString& identifier)
{
    return UiTextOr(identifier, UITextHolder::Instance ? UITextHolder::Instance->BuiltInText(identifier) : "");
}

} // namespace skyvale
