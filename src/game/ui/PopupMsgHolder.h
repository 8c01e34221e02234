#pragma once

#include "engine/core/Component.h"

#include <QStringList>

namespace skyvale {

/// The record of the popups file and of the built-in list.
struct PopupMsg {
    QStringList popups;

    void Members(auto& member) { member("popups", popups); }
};

/// Holds the popup texts: the content folder's when it has a popups file, otherwise the built-in ones. They are
/// read when the scene starts.
class PopupMsgHolder : public Component {
public:
    static inline Ref<PopupMsgHolder> Instance;

    PopupMsg allMsgs;
    QString pathToRead = "TextData/Popups";

    const QStringList& AllPopups() const { return allMsgs.popups; }
    /// The text at `position`; the built-in one where the campaign has none.
    QString TextAt(int position) const;

    void LoadFromJson();
    /// Writes the texts in use to the error log.
    void WriteToJson();

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override { LoadFromJson(); }
};

} // namespace skyvale
