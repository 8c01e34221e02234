/*
 * Loads the popup texts from the stored file or the built-in list, and looks single texts up with
 * a second fallback to that list.
 */
#include "game/ui/PopupMsgHolder.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/UpdateAPIManager.h"

namespace skyvale {

QString PopupMsgHolder::TextAt(int position) const
{
    // `value` gives an empty string for a position outside the list, so a missing text and an
    // empty one are treated alike.
    if (QString text = AllPopups().value(position); !text.isEmpty())
        return text;
    return FromJson<PopupMsg>(Files::BuiltInText(pathToRead)).value_or(PopupMsg()).popups.value(position);
}

void PopupMsgHolder::LoadFromJson()
{
    const auto stored = Files::ReadText(UpdateAPIManager::Instance->popupsTextJsonFilePath);
    const QString text = stored ? *stored : Files::BuiltInText(pathToRead);
    // An empty text, or one that can't be parsed, leaves the current list in place.
    if (!text.isEmpty())
        allMsgs = FromJson<PopupMsg>(text).value_or(allMsgs);
}

void PopupMsgHolder::WriteToJson()
{
    Log::Error(ToJson(allMsgs));
}

} // namespace skyvale
