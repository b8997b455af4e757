#pragma once
// How many times larger than its design a picture can be drawn for screens of
// high density: every length (font, shadow offset, margins) grows alike.
// Without the toolkit: the render command's help names it.
inline constexpr int MaxPictureScale = 4;
