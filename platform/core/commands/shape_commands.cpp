// CIRCLE, ARC, TEXT and POINT: the single-object drawing commands. An object is made only
// once every response is in.
#include <cmath>
#include <optional>
#include <string>
#include "command_line.h"
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "value_text.h"
#include "zvcore_input.h"

namespace zvcore {

namespace {

ZvGePoint3d pointOf(const double p[3]) { return {p[0], p[1], p[2]}; }

struct ArcThrough {
  ZvGePoint3d center;
  double radius, startAngle, endAngle;
};

// The arc from a through b to c, as the database keeps arcs (counter-clockwise from the
// start angle); nothing when the points lie on one line or two of them coincide.
std::optional<ArcThrough> arcThrough(const ZvGePoint3d& a, const ZvGePoint3d& b,
                                     const ZvGePoint3d& c) {
  const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
  const double turn = bx * cy - by * cx;
  // Relative to the sides, so that the test does not depend on the drawing's size.
  if (std::abs(turn) <= 1e-12 * std::hypot(bx, by) * std::hypot(cx, cy)) return std::nullopt;
  const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
  const double ux = (cy * b2 - by * c2) / (2 * turn), uy = (bx * c2 - cx * b2) / (2 * turn);
  const ZvGePoint3d center{a.x + ux, a.y + uy, a.z};
  const double toA = std::atan2(a.y - center.y, a.x - center.x);
  const double toC = std::atan2(c.y - center.y, c.x - center.x);
  // A clockwise pass from a to c is the counter-clockwise arc from c to a.
  return turn > 0 ? ArcThrough{center, std::hypot(ux, uy), toA, toC}
                  : ArcThrough{center, std::hypot(ux, uy), toC, toA};
}

// The height TEXT offers, as the last one given.
double textHeight = 0.2;
constexpr int kLongestText = 1024;

}  // namespace

void circleCommand() {
  double center[3], radius = 0.0;
  if (zvedGetPoint(nullptr, L"Specify center point for circle: ", center) != ZV_NORMAL) return;
  zvedInitGet(ZV_INIT_NONULL | ZV_INIT_NOZERO | ZV_INIT_NONEG, nullptr);
  if (zvedGetDist(center, L"Specify radius of circle: ", &radius) != ZV_NORMAL) return;
  appendToDrawing(std::make_unique<ZvDbCircle>(pointOf(center), radius));
}

void arcCommand() {
  double start[3], second[3], end[3];
  if (zvedGetPoint(nullptr, L"Specify start point of arc: ", start) != ZV_NORMAL) return;
  if (zvedGetPoint(start, L"Specify second point of arc: ", second) != ZV_NORMAL) return;
  if (zvedGetPoint(second, L"Specify end point of arc: ", end) != ZV_NORMAL) return;
  const std::optional<ArcThrough> arc = arcThrough(pointOf(start), pointOf(second), pointOf(end));
  if (!arc) {
    refuseCommand(L"The three points lie on one line; no arc was made.");
    return;
  }
  appendToDrawing(
      std::make_unique<ZvDbArc>(arc->center, arc->radius, arc->startAngle, arc->endAngle));
}

void textCommand() {
  double position[3], height = textHeight;
  if (zvedGetPoint(nullptr, L"Specify start point of text: ", position) != ZV_NORMAL) return;
  zvedInitGet(ZV_INIT_NOZERO | ZV_INIT_NONEG, nullptr);
  const std::wstring heightPrompt = L"Specify height <" + realText(textHeight) + L">: ";
  const int heightCode = zvedGetDist(position, heightPrompt.c_str(), &height);
  if (heightCode != ZV_NORMAL && heightCode != ZV_NONE) return;
  wchar_t text[kLongestText];
  if (zvedGetString(L"Enter text: ", text, kLongestText) != ZV_NORMAL) return;
  if (!*text) {
    CommandLine::instance().message(L"No text given; nothing was made.");
    return;
  }
  textHeight = height;
  appendToDrawing(std::make_unique<ZvDbText>(pointOf(position), height, text));
}

void pointCommand() {
  double position[3];
  if (zvedGetPoint(nullptr, L"Specify a point: ", position) != ZV_NORMAL) return;
  appendToDrawing(std::make_unique<ZvDbPoint>(pointOf(position)));
}

}  // namespace zvcore
