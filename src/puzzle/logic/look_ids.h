// The names by which a board asks for its looks. Board records hold these values, a byte each.
#pragma once

#include <cstdint>

#include "lib/enum_helper.h"

namespace lumbrel::inline GameLogic {

// clang-format off

// Shade 0 is a family's plain colour; the numbered shades run from its lightest to its darkest.
LUMBREL_ENUM(TowerColorId, std::uint8_t,
    Undefined, Red0, Blue0, Green0, Yellow0, Orange0, Purple0, Pink0, Teal0, Black0, White0,
    WhiteRed = 20, WhiteBlue, WhiteGreen, WhiteYellow, WhiteDeepOrange, WhitePurple, WhitePink, WhiteTeal,
    Red1 = 40, Red2, Red3, Red4, Red5, Red6, Red7, Red8, Red9,
    Blue1 = 60, Blue2, Blue3, Blue4, Blue5, Blue6, Blue7, Blue8, Blue9,
    Green1 = 80, Green2, Green3, Green4, Green5, Green6, Green7,
    Yellow1 = 100, Yellow2, Yellow3, Yellow4, Yellow5, Yellow6,
    Orange1 = 120, Orange2, Orange3, Orange4, Orange5, Orange6, Orange7,
    Purple1 = 140, Purple2, Purple3, Purple4, Purple5, Purple6, Purple7, Purple8,
    Pink1 = 160, Pink2, Pink3, Pink4, Pink5, Pink6,
    Teal1 = 180, Teal2, Teal3, Teal4, Teal5, Teal6, Teal7,
    Black1 = 200, Black2, Black3, Black4, Black5);

LUMBREL_ENUM(VisualSetId, std::uint8_t,
    Undefined, A0, A1, A2, A3, A4, A5, A6, A7, A8, A9,
    B0 = 20, B1, B2, B3, B4, B5, B6,
    C0 = 40, C1, C2, C3, C4, C5, C6,
    D0 = 60, D1, D2, D3, D4,
    E0 = 80, E1);

// clang-format on

}  // namespace lumbrel::inline GameLogic
