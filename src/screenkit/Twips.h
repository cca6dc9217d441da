#pragma once

#include <QSize>

// Sizes of the screens are given in twips, 15 to a pixel at 96 dpi, rounded to
// the nearest pixel. The one conversion every screen, list and chart uses.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

// A size given in twips, in pixels.
inline QSize twips(int width, int height) {
    return {twips(width), twips(height)};
}
