// Prompts answered with points: points and corners, and distances and angles that may
// be given by points.
#include <algorithm>
#include <cmath>
#include "prompt_loop.h"
#include "value_text.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"

namespace {

using zvcore::Outcome;

double lastPoint[3] = {0, 0, 0};
const double kTwoPi = 6.283185307179586;

bool outsideLimits(const double point[3]) {
  if (ShareZVSysVar::getLIMCHECK() == 0) return false;
  resbuf low{}, high{};
  if (zvedGetVar(L"LIMMIN", &low) != ZV_NORMAL || zvedGetVar(L"LIMMAX", &high) != ZV_NORMAL)
    return false;
  return point[0] < low.value.point[0] || point[1] < low.value.point[1] ||
         point[0] > high.value.point[0] || point[1] > high.value.point[1];
}

// A picked or typed point; nothing for a response that is no point. Running object
// snaps move picks and coordinates from scripts and argument lists, not those typed.
bool pointOf(const ZvInputEvent& event, double point[3]) {
  double given[3];
  if (event.kind == ZvInputEvent::Point) {
    std::copy(event.point, event.point + 3, given);
  } else if (!(event.kind == ZvInputEvent::Line || event.kind == ZvInputEvent::Key) ||
             !zvcore::parsePoint(event.text, lastPoint, given)) {
    return false;
  }
  if (event.origin == ZvInputEvent::Keyboard || !zvcoreSnapPoint(given, point)) {
    std::copy(given, given + 3, point);
  }
  return true;
}

int askPoint(const double* basePoint, const wchar_t* prompt, double* result,
             ZvInputRequest::Band band = ZvInputRequest::LineBand) {
  zvcore::PromptReader reader(prompt);
  reader.setBand(band, basePoint);
  double point[3];
  const int code = zvcore::askUntilAnswered(reader, true, [&](const ZvInputEvent& event) {
    if (!pointOf(event, point)) return Outcome::refused(L"Invalid point.");
    if (reader.allows(ZV_INIT_NOLIM) && outsideLimits(point))
      return Outcome::refused(L"**Outside limits");
    return Outcome{};
  });
  if (code == ZV_NORMAL) {
    std::copy(point, point + 3, lastPoint);
    if (result) std::copy(point, point + 3, result);
  }
  return code;
}

// The other end of a distance or an angle given by points, when the caller had none.
int secondPoint(const double first[3], double second[3]) {
  return askPoint(first, L"Specify second point: ", second);
}

// The angle of the line from base to the point in the user's convention: from ANGBASE,
// in the ANGDIR sense, in [0, 2pi).
double userAngle(double absolute) {
  double angle = absolute - ShareZVSysVar::getANGBASE();
  if (ShareZVSysVar::getANGDIR() == ZV_ANGDIR_CLOCKWISE) angle = -angle;
  angle = std::fmod(angle, kTwoPi);
  if (angle < 0) angle += kTwoPi;
  return angle >= kTwoPi ? 0.0 : angle;
}

// Distances and angles: a number typed, or a point seen from the base point (after a
// second point when there was no base point).
using NumberFromText = bool (*)(const std::wstring& text, double& value);
using NumberFromPoints = double (*)(const double from[3], const double to[3]);

int askMeasure(const double* basePoint, const wchar_t* prompt, double* result,
               NumberFromText fromText, NumberFromPoints fromPoints, bool checkSign,
               const wchar_t* refusal) {
  zvcore::PromptReader reader(prompt);
  reader.setBand(ZvInputRequest::LineBand, basePoint);
  double value = 0.0;
  double point[3];
  bool needSecondPoint = false;
  const int code = zvcore::askUntilAnswered(reader, true, [&](const ZvInputEvent& event) {
    const bool isText = event.kind == ZvInputEvent::Line || event.kind == ZvInputEvent::Key;
    if (isText && fromText(event.text, value)) {
      const std::wstring sign = checkSign ? zvcore::signRefusal(reader, value) : L"";
      return sign.empty() ? Outcome{} : Outcome::refused(sign);
    }
    if (!pointOf(event, point)) return Outcome::refused(refusal);
    if (basePoint) {
      value = fromPoints(basePoint, point);
      const std::wstring sign = checkSign ? zvcore::signRefusal(reader, value) : L"";
      return sign.empty() ? Outcome{} : Outcome::refused(sign);
    }
    needSecondPoint = true;
    return Outcome{};
  });
  if (code != ZV_NORMAL) return code;
  if (needSecondPoint) {
    double second[3];
    const int secondCode = secondPoint(point, second);
    if (secondCode != ZV_NORMAL) return secondCode == ZV_NONE ? ZV_ERROR : secondCode;
    value = fromPoints(point, second);
  }
  if (result) *result = value;
  return ZV_NORMAL;
}

double distanceBetween(const double from[3], const double to[3]) {
  return std::hypot(to[0] - from[0], to[1] - from[1], to[2] - from[2]);
}

double angleBetween(const double from[3], const double to[3]) {
  return userAngle(std::atan2(to[1] - from[1], to[0] - from[0]));
}

bool angleFromText(const std::wstring& text, double& value) {
  double absolute;
  if (!zvcore::parseAngle(text, absolute)) return false;
  value = userAngle(absolute);
  return true;
}

int askAngle(const double* basePoint, const wchar_t* prompt, double* radians) {
  return askMeasure(basePoint, prompt, radians, angleFromText, angleBetween, false,
                    L"Requires a numeric angle or a second point.");
}

}  // namespace

int zvedGetPoint(const double* basePoint, const wchar_t* prompt, double* result) {
  return askPoint(basePoint, prompt, result);
}

int zvedGetCorner(const double* basePoint, const wchar_t* prompt, double* result) {
  return askPoint(basePoint, prompt, result, ZvInputRequest::RectangleBand);
}

int zvedGetAngle(const double* basePoint, const wchar_t* prompt, double* radians) {
  return askAngle(basePoint, prompt, radians);
}

int getRawAngle(const double* basePoint, const wchar_t* prompt, double* radians) {
  return askAngle(basePoint, prompt, radians);
}

int zvedGetDist(const double* basePoint, const wchar_t* prompt, double* result) {
  return askMeasure(basePoint, prompt, result, zvcore::parseDistance, distanceBetween, true,
                    L"Requires a numeric distance or two points.");
}
