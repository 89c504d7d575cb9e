// Window layouts are given in twips: 1440 to the inch, 15 to a pixel at 96 dots per inch.
#pragma once

#include <QRect>
#include <QSize>

namespace quindral::ui {

constexpr int Pixels(int twips) { return twips / 15; }

// Left, top, width and height in twips.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

constexpr QSize TwipsSize(int width, int height) { return QSize(Pixels(width), Pixels(height)); }

}  // namespace quindral::ui
