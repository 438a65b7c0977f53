// Centre, base point, items, angles and rotation of a polar array.
#include "polar_prompts.h"
#include <cmath>
#include <optional>
#include <string>
#include "array_copies.h"
#include "polar_spacing.h"
#include "response_reader.h"
#include "typed_values.h"
#include "zvcore_input.h"
#include "zvcore_variables.h"

namespace zvengine {

namespace {

// The point is written only on ZV_NORMAL, so a keyword or a cancel leaves the caller's value as it
// was. ZV_INIT_NONULL rules out a bare Enter, since these prompts have no default.
int askPoint(const wchar_t* prompt, const wchar_t* keywords, ZvGePoint3d& point) {
  zvedInitGet(ZV_INIT_NONULL, keywords);
  double value[3];
  const int code = zvedGetPoint(nullptr, prompt, value);
  if (code == ZV_NORMAL) point = {value[0], value[1], value[2]};
  return code;
}

// "Base" first gives the objects' base point, then the centre is asked again.
int askCenterAndBase(PolarLayout& layout) {
  // The keyword is offered only at this first prompt, so the base point can be given once. Without
  // it, the default set by askPolarLayout stays.
  const int code = askPoint(L"Specify center point of array or [Base]: ", L"Base", layout.center);
  if (code != ZV_KEYWORD) return code;
  const int baseCode = askPoint(L"Specify base point of objects: ", nullptr, layout.basePoint);
  if (baseCode != ZV_NORMAL) return baseCode;
  return askPoint(L"Specify center point of array: ", nullptr, layout.center);
}

// Enter leaves the count to the angle between items.
int askItemCount(std::optional<int>& items) {
  // The judge returns an empty text to accept a response and the reason to refuse it. Storing the
  // value is its side effect.
  const auto judge = [&items](const ZvInputEvent& response) -> std::wstring {
    // Cleared first, so that Enter after a refused number really ends with no count. An empty
    // `items` is what makes askPolarLayout ask for the angle between items.
    items.reset();
    if (isEmptyResponse(response)) return L"";
    const std::optional<long long> count = typedCount(responseText(response));
    if (!count || *count < kMinPolarItems || *count > kMaxArrayCount) {
      return L"Requires a number of items from " + std::to_wstring(kMinPolarItems) + L" to " +
             std::to_wstring(kMaxArrayCount) + L", or Enter to give the angle between items.";
    }
    items = static_cast<int>(*count);
    // The range check above comes first, so the conversion to int cannot overflow and MAXARRAY is
    // tested only on a count that is otherwise valid.
    return tooManyObjectsRefusal(*count);
  };
  return readJudgedResponse(L"Enter the number of items in the array: ", judge);
}

// Signed, as typed: positive in the ANGDIR sense. Enter fills a full turn.
int askFillAngle(double& fill) {
  // The sign hint follows ANGDIR because the typed sign is kept as it is and turned into a
  // counter-clockwise one only at the end of askPolarLayout.
  const wchar_t* prompt = ShareZVSysVar::getANGDIR() == ZV_ANGDIR_CLOCKWISE
                              ? L"Specify the angle to fill (+=cw, -=ccw) <full circle>: "
                              : L"Specify the angle to fill (+=ccw, -=cw) <full circle>: ";
  return readJudgedResponse(prompt, [&fill](const ZvInputEvent& response) -> std::wstring {
    if (isEmptyResponse(response)) {
      fill = kFullTurn;
      return L"";
    }
    const std::optional<double> angle = typedAngle(responseText(response));
    if (!angle) return L"Requires an angle to fill.";
    if (*angle == 0.0) return L"The angle to fill must not be zero.";
    // A full circle converted to radians may land slightly above kFullTurn; isFullTurn lets such a
    // value through. The test uses the size, so the limit is the same in both directions.
    if (std::fabs(*angle) > kFullTurn && !isFullTurn(*angle)) {
      return L"The angle to fill must not exceed a full circle.";
    }
    fill = *angle;
    return L"";
  });
}

// Its size only; the fill gives the direction. The count follows from both.
int askItemAngle(double fill, PolarLayout& layout) {
  const auto judge = [fill, &layout](const ZvInputEvent& response) -> std::wstring {
    const std::optional<double> angle = typedAngle(responseText(response));
    if (!angle) return L"Requires the angle between items.";
    // Zero is refused before the count is worked out, because no number of items follows from a
    // zero angle.
    if (*angle == 0.0) return L"The angle between items must not be zero.";
    const int items = itemCountForItemAngle(fill, *angle);
    if (items < kMinPolarItems) return L"The angle between items leaves room for only one item.";
    if (items > kMaxArrayCount) {
      return L"The angle between items makes more than " + std::to_wstring(kMaxArrayCount) +
             L" items.";
    }
    // Count and step are stored together from the same two angles, so they agree with each other.
    // `fill` is captured by value and must therefore be final before this prompt.
    layout.items = items;
    layout.step = stepForItemAngle(fill, *angle);
    return tooManyObjectsRefusal(items);
  };
  return readJudgedResponse(L"Specify the angle between items: ", judge);
}

int askRotation(bool& rotate) {
  zvedInitGet(0, L"Yes No");
  wchar_t keyword[133] = L"";
  const int code = zvedGetKword(L"Rotate arrayed objects? [Yes/No] <Y>: ", keyword);
  if (code == ZV_NONE) {
    rotate = true;
    return ZV_NORMAL;
  }
  // After a cancel the keyword is still empty and this gives true, but the returned code tells the
  // caller to drop the layout.
  rotate = keyword[0] != L'N';
  return code;
}

}  // namespace

// Each prompt's code is checked before the next one is asked, so the first that is not ZV_NORMAL
// ends the sequence with the layout only partly filled; the caller must use it only on ZV_NORMAL.
int askPolarLayout(const ZvGePoint3d& defaultBasePoint, PolarLayout& layout) {
  layout.basePoint = defaultBasePoint;
  int code = askCenterAndBase(layout);
  if (code != ZV_NORMAL) return code;
  std::optional<int> items;
  if ((code = askItemCount(items)) != ZV_NORMAL) return code;
  double fill = kFullTurn;
  if ((code = askFillAngle(fill)) != ZV_NORMAL) return code;
  // The fill angle is known by now, and both branches need it: a given count divides it into
  // steps, while an angle between items yields the count as well. Both leave the step in the
  // user's sense, so the sign change below applies once to either.
  if (items) {
    layout.items = *items;
    layout.step = stepForItemCount(*items, fill);
  } else if ((code = askItemAngle(fill, layout)) != ZV_NORMAL) {
    return code;
  }
  // The user's angles run in the ANGDIR sense; the layout turns counter-clockwise.
  if (ShareZVSysVar::getANGDIR() == ZV_ANGDIR_CLOCKWISE) layout.step = -layout.step;
  return askRotation(layout.rotateItems);
}

}  // namespace zvengine
