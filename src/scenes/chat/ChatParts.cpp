#include "scenes/chat/ChatParts.h"

#include "engine/media/AudioSource.h"
#include "engine/ui/Screen.h"

namespace skyvale {
namespace {

constexpr float PanelPadding = 16;
// Where a panel's lower left corner lies, in shares of the window. It keeps clear of the question, its answers and
// the start button, and in a wide window of the clock too.
constexpr Vec2 AboveQuiz{0, 0.576f};
constexpr Vec2 AboveWideQuiz{0.22f, 0.555f};
constexpr Vec2 BesideWideRoom{0.48f, 0.2f};

constexpr int LineSize = 27;
constexpr int MaxTypedLength = 200;

/// Keeps a scroll view at its end while its content changes, unless the player has scrolled away from there.
class FollowsEnd : public Component {
    void Update() override
    {
        auto& view = Owner().Get<ScrollView>();
        const float range = SizeOf(*view.content).y - SizeOf(Owner()).y;
        if (std::exchange(range_, range) != range && atEnd_)
            view.SetVerticalPosition(0);
        atEnd_ = range * view.VerticalPosition() < LineSize;
    }

    float range_ = 0;
    bool atEnd_ = true;
};

} // namespace

Node DropPanel(Node parent, const QString& name)
{
    const Node panel = Pane(parent, name).Background(Theme::Rimmed(Theme::Violet, 36));
    panel.Column(12).Padding(Insets::All(PanelPadding))->Get<Image>().blocksPointer = true;
    // A panel that takes a size of its own keeps to the corner of its button.
    panel->rect.pivot = {1, 1};
    return panel.Fill({.left = Theme::Gap, .right = Theme::Gap, .top = Theme::TopBar - 6}).Anchor(AboveQuiz, {1, 1});
}

ChatPanelParts ChatPanel(Node parent, const QString& name, const QString& listName, Node quiz)
{
    const Node panel = DropPanel(parent, name).Hidden();
    const ScrollParts list = ScrollArea(panel, listName);
    list.view.Grow().With<FollowsEnd>()->barColor = Theme::Haze;
    list.content.Column(8).Padding(14, 4);
    const Node hint = Note(list.view, {"chatEmptyTxt", "Say hello to your team!"}).Named("ChatHint").Fill();
    const Node row = panel.Child("Composer").Row(12).Padding(4, 4);

    KeepFresh(panel, [panel, row, quiz] {
        const bool isLow = Screen::IsLandscape() && quiz->IsActive();
        panel.Sideways(isLow).Anchor(isLow                   ? AboveWideQuiz
                                     : Screen::IsLandscape() ? BesideWideRoom
                                                             : AboveQuiz,
                                     {1, 1});
        row.Grow(isLow ? 1.2f : 0);
    });
    return {panel, list, hint, row};
}

Widget<Button> CloseCornerButton(Node parent, const QString& name, int slot)
{
    return CornerButton(parent, name, "close", Alignment::UpperRight, slot)
        .Background(Theme::Flat(Theme::Violet, Theme::Round));
}

Widget<UiText> PlayerText(Node parent, const QString& name)
{
    const auto text = Note(parent).Named(name).FontSize(LineSize);
    text->alignment = Alignment::MiddleLeft;
    return text.Tagged(PlayerTextTag);
}

ComposerParts Composer(Node row, const QString& fieldName, const QString& sendName)
{
    const auto field = Field(row, fieldName, {"chatPlaceholderTxt", "Write a message"});
    field.Height(Theme::Touch).Grow().Limit(MaxTypedLength);
    const auto send = BareButton(row, sendName, Theme::Flat(Theme::Accent, Theme::Round)).Size(Theme::Touch);
    Icon(send, "send", 44).Color(Theme::Ink);
    send->takesFocus = false;
    return {field, send};
}

AudioClip NotificationSound(Component& manager)
{
    manager.Owner().Add<AudioSource>();
    return AudioClip::BuiltIn("sounds/notify.wav");
}

} // namespace skyvale
