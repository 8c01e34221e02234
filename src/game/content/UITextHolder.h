#pragma once

#include "engine/core/Component.h"
#include "game/content/QuizRecords.h"

#include <QStringList>

#include <vector>

namespace skyvale {

class RichText;
class UiText;

/// One identifier and every text on the screens that shows it.
struct UITextField {
    QString uiTextIdentifiers;
    std::vector<Ref<UiText>> textComponent;
    std::vector<Ref<RichText>> _richComponent;
};

/// Joins the scene's table of identifiers to the UI-text file, position for position. It puts the texts of the selected
/// campaign and language on the screens, and looks them up for code that composes a message.
class UITextHolder : public Component {
public:
    static inline Ref<UITextHolder> Instance;
    static inline const QString PrivacyIdentifier = "readPrivacyTxt";

    std::vector<UITextField> allText;
    /// Parallel to `allText`: the texts that serve while no campaign is stored.
    UIInterfaceText builtInText;
    /// The texts last loaded, parallel to `allText`.
    UIInterfaceText uIInterfaceText;
    /// Gets the privacy sentence with its link underlined.
    Ref<RichText> privacyText;
    /// Gets the privacy sentence as it is.
    Ref<RichText> privacyTextRich;

    void LoadFromJson();
    Sequence _loadFromJson();
    void UpdateTextComponents();

    /// Empty when the table lacks the identifier or no text is loaded for it.
    QString GetUITextByIndentifier(const QString& _uiTextIdentifier) const;
    /// The text of the first identifier that contains `fragment`, or the empty text.
    QString TextOfIdentifierContaining(const QString& fragment) const;
    QString BuiltInText(const QString& identifier) const;
    QStringList Identifiers() const;
    /// -1 when the table lacks it.
    qsizetype PositionOf(const QString& identifier) const;
    static QString GetExternalStoragePath();

private:
    void Awake() override { BecomeInstance(Instance); }

    void UpdatePrivacyText();
};

/// The loaded text of `identifier`, or `fallback` when there is no registry or no such text.
QString UiTextOr(const QString& identifier, const QString& fallback);
/// Falls back on the English that the scene declared for `identifier`.
QString UiTextOrBuiltIn(const QString& identifier);

} // namespace skyvale
