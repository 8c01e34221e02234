#pragma once

#include "engine/ui/Sprite.h"

#include <array>

/// The game's one look: a twilight sky, bright rounded cards and a warm accent for the main action.
namespace skyvale::Theme {

inline constexpr QColor Rgb(int rgb, int alpha = 255)
{
    return {rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha};
}

inline constexpr QColor Night = Rgb(0x14113A);
inline constexpr QColor Dusk = Rgb(0x2E2070);
inline constexpr QColor Violet = Rgb(0x5B3FC4);
inline constexpr QColor Accent = Rgb(0xFFB93E);
inline constexpr QColor White = Rgb(0xFFFFFF);
inline constexpr QColor Mist = Rgb(0xF0EBFF);
inline constexpr QColor Line = Rgb(0xCFC5F2);
/// Scroll bars on the sky.
inline constexpr QColor Haze = Rgb(0xFFFFFF, 90);

/// Text on a card, and on the sky.
inline constexpr QColor Ink = Rgb(0x221A4D);
inline constexpr QColor SoftInk = Rgb(0x5F5788);
inline constexpr QColor Starlight = Rgb(0xD9D2FF);

/// Kept for right and wrong, and always paired with a mark.
inline constexpr QColor Right = Rgb(0x17803F);
inline constexpr QColor Wrong = Rgb(0xCC2B2B);

/// A, B, C and D.
inline constexpr std::array Answers{Rgb(0x2F6BEA), Rgb(0x8B44E0), Rgb(0xC92C86), Rgb(0x0B7F96)};

inline constexpr int TitleSize = 56;
inline constexpr int HeadingSize = 40;
inline constexpr int ButtonSize = 34;
inline constexpr int BodySize = 30;
inline constexpr int NoteSize = 25;

/// The least width and height of anything that is pressed.
inline constexpr float Touch = 88;
inline constexpr float Gap = 20;
/// Between the fields of a form, with room for a complaint about one.
inline constexpr float FieldGap = 46;
inline constexpr float Margin = 24;
inline constexpr float Radius = 28;
/// The widest a page's column gets in a landscape window.
inline constexpr float PageWidth = 672;
/// The strip along the top that belongs to the corner buttons.
inline constexpr float TopBar = Touch + 2 * Gap;
inline constexpr float NoticeBadge = 104;

inline constexpr float Round = 1e4f;

inline Panel Flat(QColor color, float radius = Radius)
{
    return {.fill = color, .radius = radius};
}

/// A button's face, with a darker lip.
inline Panel Raised(QColor color, float radius = Radius)
{
    return {.fill = color, .radius = radius, .lip = color.darker(135), .lipHeight = 7};
}

/// A card's face.
inline Panel Paper()
{
    return {.fill = White, .radius = 40, .lip = Line, .lipHeight = 8};
}

/// A solid dark face with a rim, for what lies over other things.
inline Panel Rimmed(QColor rim, float radius = Radius, float rimWidth = 3)
{
    return {.fill = Night, .radius = radius, .border = rim, .borderWidth = rimWidth};
}

/// Dims the screen behind a dialog.
inline Panel Shade()
{
    return Flat(Rgb(0x0D0838, 222), 0);
}

/// A dark, see-through pane for things that lie straight on the sky.
inline Panel Glass(float radius = Radius)
{
    return {.fill = Rgb(0x120E36, 170), .radius = radius, .border = Rgb(0xFFFFFF, 56), .borderWidth = 2};
}

} // namespace skyvale::Theme
