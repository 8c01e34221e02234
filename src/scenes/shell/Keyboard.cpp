#include "engine/media/Clusters.h"
#include "game/ui/browser/KeyboardScript.h"
#include "game/ui/browser/WebGLInputCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/shell/ShellScreens.h"

namespace skyvale {
namespace {

using enum Alignment;

constexpr float BoardWidth = 720;
constexpr float BoardPadding = 8;
constexpr float GripHeight = 52;
constexpr float KeyGap = 6;
constexpr float SidewaysKeyHeight = 60;
constexpr int KeyRows = 4;

using Layout = Ref<Object> KeyboardScript::*;

/// Three rows of characters, and where the two keys that change the layout lead.
struct KeyPlan {
    Layout layout;
    const char* name;
    std::array<QString, 3> rows;
    Layout shifted;
    Layout other;
};

const std::array Plans{KeyPlan{&KeyboardScript::EngLayoutSml,
                               "SmallLetters",
                               {"qwertyuiop", "asdfghjkl", "zxcvbnm"},
                               &KeyboardScript::EngLayoutBig,
                               &KeyboardScript::SymbLayout},
                       KeyPlan{&KeyboardScript::EngLayoutBig,
                               "Capitals",
                               {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"},
                               &KeyboardScript::EngLayoutSml,
                               &KeyboardScript::SymbLayout},
                       KeyPlan{&KeyboardScript::SymbLayout,
                               "Symbols",
                               {"1234567890", "-_+=#%&*()", "!?,:;'\"$"},
                               nullptr,
                               &KeyboardScript::EngLayoutSml}};

/// The field being edited keeps the focus, and so its caret, whatever is pressed on the keyboard.
Widget<Button> Pad(Node parent, const QString& name, const Sprite& face)
{
    const auto pad = BareButton(parent, name, face);
    pad->takesFocus = false;
    return pad;
}

Widget<Button> Key(Node row, const QString& name, float share, QColor color = Theme::Dusk)
{
    return Pad(row, name, Theme::Raised(color, 14)).Grow(share);
}

Widget<Button> Captioned(Widget<Button> key, const QString& caption, int size = Theme::ButtonSize)
{
    Body(key, caption).Named("Label").FontSize(size).Fill({.bottom = 6});
    return key;
}

Widget<Button> IconKey(Node row, const QString& name, const QString& icon, QColor color, QColor ink = Theme::White)
{
    const auto key = Key(row, name, 1.5f, color);
    Icon(key, icon, 38).Color(ink).At(MiddleCenter, 0, 3);
    return key;
}

void CharacterKeys(Node row, KeyboardScript& keyboard, const QString& characters)
{
    for (const QString character : characters)
        Captioned(Key(row, "Key" + character, 1), character)
            .OnClick(keyboard, &KeyboardScript::alphabetFunction, character);
}

void BuildLayout(Node parent, KeyboardScript& keyboard, const KeyPlan& plan)
{
    const Node layout = parent.Child(plan.name).Column(KeyGap).Hidden();
    keyboard.*plan.layout = layout;
    const auto addRow = [&layout] { return layout.Child("Row").Grow().Row(KeyGap); };
    const auto show = [&keyboard](Layout next) { keyboard.ShowLayout(keyboard.*next); };

    CharacterKeys(addRow(), keyboard, plan.rows[0]);
    CharacterKeys(addRow(), keyboard, plan.rows[1]);

    const Node third = addRow();
    if (plan.shifted)
        IconKey(third, "Shift", "shift", Theme::Violet).OnClick(keyboard, show, plan.shifted);
    CharacterKeys(third, keyboard, plan.rows[2]);
    IconKey(third, "Backspace", "backspace", Theme::Violet).OnClick(keyboard, &KeyboardScript::BackSpace);

    const Node last = addRow();
    Captioned(Key(last, "SwitchLayout", 1.5f, Theme::Violet), plan.shifted ? "123" : "abc", Theme::NoteSize)
        .OnClick(keyboard, show, plan.other);
    CharacterKeys(last, keyboard, "@");
    Key(last, "Space", 5).OnClick(keyboard, &KeyboardScript::alphabetFunction, QString(" "));
    CharacterKeys(last, keyboard, ".");
    IconKey(last, "CloseKeyboard", "check", Theme::Accent, Theme::Ink)
        .OnClick(keyboard, &KeyboardScript::CloseInputKeyboard);
}

/// The keyboard serves whichever field has the focus, however the player got there, and leaves when none has.
Sequence FollowTheCaret(Ref<KeyboardScript> keyboard)
{
    for (;;) {
        // A field takes the caret late in a frame, and a key in the next one is meant for it.
        co_await NextFrame();
        co_await EndOfFrame();
        if (!keyboard->keyboardCanvas->IsActive())
            continue;
        if (auto* field = dynamic_cast<EditBox*>(Focus::Current()))
            keyboard->FocusInput(*field);
        else
            keyboard->CloseInputKeyboard();
    }
}

/// Only the grip is dragged and the board follows it, so that a finger slipping on a key does not move the keyboard.
Node BuildBoard(Node view, KeyboardScript& keyboard)
{
    const auto board = Pad(view, "Board", Theme::Rimmed(Theme::Violet)).Width(BoardWidth).At(LowerCenter);
    const auto grip = Pad(view, "Grip", {}).With<KeyboardDragHandler>().Size(BoardWidth, GripHeight).At(LowerCenter);
    board->showsPress = grip->showsPress = false;
    grip.Owner().rect.pivot = {0.5f, 0.5f};
    grip.Child("Bar").Size(72, 6).At(UpperCenter, 0, 8).Background(Theme::Flat(Theme::Line, Theme::Round));

    // The keyboard may lie over the field, so it repeats the end of what is typed, from the start of a cluster: cut
    // anywhere else, it would begin with a lone joiner, half a flag or a vowel mark without its letter.
    const auto echo = Note(grip).Named("Echo").Color(Theme::White).Fill({Theme::Gap, Theme::Gap, 14, 0});
    KeepFresh(view, [board, grip, echo, &keyboard] {
        constexpr int EchoLength = 24;
        RectTransform& rect = board.Owner().rect;
        rect.position = grip.Owner().rect.position + Vec2{0, GripHeight / 2 - rect.size.y};
        const QString typed = keyboard.TextField ? keyboard.TextField->text : QString();
        echo->text = typed.mid(Clusters::StartOf(typed, typed.size() - EchoLength));
    });
    ByOrientation(view, [board, grip](Node, bool landscape) {
        const float keyHeight = landscape ? SidewaysKeyHeight : Theme::Touch;
        const float height = GripHeight + KeyRows * (keyHeight + KeyGap) + BoardPadding;
        board.Height(height);
        grip.Owner().rect.position = {0, height - GripHeight / 2};
    });
    return board.Child("Layouts").Fill({BoardPadding, BoardPadding, GripHeight + KeyGap, BoardPadding});
}

} // namespace

void BuildKeyboard(const GameScene& scene)
{
    auto& keyboard = scene.Manager<KeyboardScript>();
    const Node view = scene.keyboard.Child("OnScreenKeyboard").Hidden();
    keyboard.keyboardCanvas = view;

    const Node layouts = BuildBoard(view, keyboard);
    for (const KeyPlan& plan : Plans)
        BuildLayout(layouts, keyboard, plan);
    keyboard.EngLayoutSml->Show();

    for (EditBox* field : scene.root->FindAllBelow<EditBox>())
        field->Owner().Add<DetectInputFocus>();
    keyboard.Run(FollowTheCaret(keyboard));

    scene.Manager<WebGLInputCtrl>().closeKeyboardBtnPrefab =
        scene.keyboard.Child("CloseKeyboardButton").Hidden().With<CloseKeyboardButton>();
}

} // namespace skyvale
