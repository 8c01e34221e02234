#pragma once

#include "engine/media/Shaping.h"
#include "engine/ui/Screen.h"
#include "game/content/UpdateAPIManager.h"
#include "game/ui/arabic/Twins.h"
#include "scenes/Widgets.h"
#include "support/StageTest.h"

namespace skyvale {

inline const QString Welcome = "أهلا وسهلا";
inline const QString LongQuestion = "ما هو أكبر كوكب في المجموعة الشمسية كلها وأبعدها عن الأرض؟";

/// A bare stage whose language can be changed as the settings do it.
class ArabicStage : public StageTest {
protected:
    static void Choose(const QString& language)
    {
        Prefs::SetString(Selection::LanguageKey, language);
        UpdateAPIManager::onLangChanged.Raise(language);
    }

    static QString Shaped(const QString& text) { return Shaping::ShapeArabic(text); }

    /// The texts that are drawn, back to front.
    QStringList Drawn()
    {
        QStringList texts;
        for (const ScreenItem& item : player.Look().items)
            if (!item.pressable && !item.name.endsWith(TwinSuffix))
                texts << item.text;
        return texts;
    }

    Node stage{*canvas};
};

} // namespace skyvale
