// The colour index: 1 to 9 named colours, 10 to 249 a hue wheel of 24 hues in steps of
// 15 degrees with five shades each in a full and a paler tone, 250 to 255 greys.
#include "color_index.h"
#include <cmath>

namespace {

const COLORREF kNamed[10] = {
    RGB(0, 0, 0),   RGB(255, 0, 0),   RGB(255, 255, 0), RGB(0, 255, 0),     RGB(0, 255, 255),
    RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 0, 0),     RGB(128, 128, 128), RGB(192, 192, 192)};
const double kShadeValue[5] = {1.0, 0.8, 0.6, 0.5, 0.3};
const BYTE kGreys[6] = {51, 91, 132, 173, 214, 255};

BYTE channel(double value) { return static_cast<BYTE>(std::lround(value * 255.0)); }

// Hue in degrees, saturation and value from 0 to 1.
COLORREF fromHsv(double hue, double saturation, double value) {
  const double sector = hue / 60.0;
  const int whole = static_cast<int>(sector) % 6;
  const double f = sector - std::floor(sector);
  const double p = value * (1 - saturation), q = value * (1 - saturation * f),
               t = value * (1 - saturation * (1 - f));
  const double rgb[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                            {p, q, value}, {t, p, value}, {value, p, q}};
  return RGB(channel(rgb[whole][0]), channel(rgb[whole][1]), channel(rgb[whole][2]));
}

}  // namespace

COLORREF colorOfIndex(int index) {
  if (index >= 1 && index <= 9) return kNamed[index];
  if (index >= 10 && index <= 249) {
    const int shade = index % 10;
    return fromHsv((index / 10 - 1) * 15.0, shade % 2 == 0 ? 1.0 : 0.5, kShadeValue[shade / 2]);
  }
  if (index >= 250 && index <= 255) {
    const BYTE grey = kGreys[index - 250];
    return RGB(grey, grey, grey);
  }
  return RGB(0, 0, 0);
}
