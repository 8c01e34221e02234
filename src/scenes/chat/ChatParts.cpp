#include "scenes/chat/ChatParts.h"

#include "engine/media/AudioSource.h"

namespace skyvale {
namespace {

constexpr float PanelPadding = 16;
/// The share of the window's height, from the bottom, that is left to the question and its answers.
constexpr float QuizShare = 0.555f;
/// The share of a wide window's width, from the left, that is left to the quiz's clock.
constexpr float ClockShare = 0.22f;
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
    ByOrientation(panel, [](Node self, bool landscape) {
        self.Fill({.left = Theme::Gap, .right = Theme::Gap, .top = Theme::TopBar - 6});
        self.Anchor({landscape ? ClockShare : 0, QuizShare}, {1, 1});
    });
    return panel;
}

Node ComposerRow(Node panel)
{
    const Node row = panel.Child("Composer").Row(12).Padding(4, 4);
    ByOrientation(row, [panel](Node self, bool landscape) {
        panel.Sideways(landscape);
        self.Grow(landscape ? 1 : 0);
    });
    return row;
}

Widget<Button> CloseCornerButton(Node parent, const QString& name, int slot)
{
    return CornerButton(parent, name, "close", Alignment::UpperRight, slot)
        .Background(Theme::Flat(Theme::Violet, Theme::Round));
}

ScrollParts LineList(Node panel, const QString& name)
{
    const ScrollParts list = ScrollArea(panel, name);
    list.view.Grow().With<FollowsEnd>()->barColor = Theme::Haze;
    list.content.Column(8).Padding(14, 4);
    return list;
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
