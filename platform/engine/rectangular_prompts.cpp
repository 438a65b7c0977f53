// Rows, columns, and the row and column distances or a unit cell.
#include "rectangular_prompts.h"
#include <cmath>
#include <optional>
#include <string>
#include "array_copies.h"
#include "response_reader.h"
#include "typed_values.h"
#include "zvcore_input.h"
#include "zvcore_variables.h"

namespace zvengine {

namespace {

// kMinArrayCount to kMaxArrayCount; Enter keeps one.
std::wstring judgeCount(const ZvInputEvent& response, int& count) {
  if (isEmptyResponse(response)) {
    count = 1;
    return L"";
  }
  const std::optional<long long> typed = typedCount(responseText(response));
  // The range is tested on the long long before it is narrowed to int, so a number too large for
  // int is refused instead of wrapping into the range. A refusal leaves count as it was.
  if (!typed || *typed < kMinArrayCount || *typed > kMaxArrayCount) {
    return L"Requires a whole number from " + std::to_wstring(kMinArrayCount) + L" to " +
           std::to_wstring(kMaxArrayCount) + L".";
  }
  count = static_cast<int>(*typed);
  return L"";
}

int askRows(RectangularLayout& layout) {
  const auto judge = [&layout](const ZvInputEvent& response) {
    return judgeCount(response, layout.rows);
  };
  return readJudgedResponse(L"Enter the number of rows (---) <1>: ", judge);
}

// The columns complete the count: the whole array must be more than one item and have no
// more items than MAXARRAY allows.
int askColumns(RectangularLayout& layout) {
  // The return type is spelled out because the branches return both a wide literal and a
  // std::wstring, which a lambda cannot deduce to one type.
  const auto judge = [&layout](const ZvInputEvent& response) -> std::wstring {
    // This stores layout.columns before the checks on the whole array run, so a refused value
    // stays there until the next answer overwrites it. Those checks read layout.rows, so askRows
    // must have succeeded first.
    const std::wstring refusal = judgeCount(response, layout.columns);
    if (!refusal.empty()) return refusal;
    if (layout.rows == 1 && layout.columns == 1) return L"One row and one column make no array.";
    // One factor is widened first so that the product is computed in long long and not in int.
    return tooManyObjectsRefusal(static_cast<long long>(layout.rows) * layout.columns);
  };
  return readJudgedResponse(L"Enter the number of columns (|||) <1>: ", judge);
}

// The answer at the row-distance prompt: a distance, or the first corner of a unit cell.
struct RowAnswer {
  double distance = 0.0;
  std::optional<ZvGePoint3d> corner;
};

std::wstring judgeRowAnswer(const ZvInputEvent& response, RowAnswer& answer) {
  if (response.kind == ZvInputEvent::Point) {
    answer.corner = ZvGePoint3d{response.point[0], response.point[1], response.point[2]};
    return L"";
  }
  const std::wstring text = responseText(response);
  if (const std::optional<double> distance = typedDistance(text)) {
    answer.distance = *distance;
    return L"";
  }
  // A failed parse assigns an empty optional, so corner holds a value only when a point was
  // accepted; askRowDistance relies on that to tell the two kinds of answer apart.
  if ((answer.corner = typedPoint(text))) return L"";
  return L"Requires a distance, or a point for a corner of the unit cell.";
}

// The unit cell's sides along the rows' direction and across it.
void applyUnitCell(const ZvGePoint3d& first, const double second[3], RectangularLayout& layout) {
  // The diagonal is projected on the axis direction and on its left-hand normal; z plays no part.
  // From (1,1) to (4,3) at angle 0 the columns are 3 apart and the rows 2; at a quarter turn they
  // are 2 and -3. The signs are kept, so the direction of the pick sets the direction of the
  // array.
  const double dx = second[0] - first.x, dy = second[1] - first.y;
  const double ux = std::cos(layout.axisAngle), uy = std::sin(layout.axisAngle);
  layout.columnDistance = dx * ux + dy * uy;
  layout.rowDistance = dy * ux - dx * uy;
}

int askRowDistance(RectangularLayout& layout, bool& unitCell) {
  RowAnswer answer;
  const int code = readJudgedResponse(
      L"Enter the distance between rows or specify unit cell (---): ",
      [&answer](const ZvInputEvent& response) { return judgeRowAnswer(response, answer); });
  if (code != ZV_NORMAL) return code;
  unitCell = answer.corner.has_value();
  if (!unitCell) {
    layout.rowDistance = answer.distance;
    return ZV_NORMAL;
  }
  const double first[3] = {answer.corner->x, answer.corner->y, answer.corner->z};
  double second[3];
  zvedInitGet(ZV_INIT_NONULL, nullptr);
  const int cornerCode = zvedGetCorner(first, L"Specify opposite corner: ", second);
  if (cornerCode == ZV_NORMAL) applyUnitCell(*answer.corner, second, layout);
  return cornerCode;
}

int askColumnDistance(RectangularLayout& layout) {
  zvedInitGet(ZV_INIT_NONULL, nullptr);
  return zvedGetDist(nullptr, L"Specify the distance between columns (|||): ",
                     &layout.columnDistance);
}

}  // namespace

// The axis angle is set first because applyUnitCell projects on it. A distance is asked only where
// there is more than one row or column, and a unit cell supplies both, so the column prompt is
// then skipped. With 1 row and 4 columns only the column distance is asked, and rowDistance keeps
// the caller's value.
int askRectangularLayout(RectangularLayout& layout) {
  layout.axisAngle = ShareZVSysVar::getSNAPANG();
  int code = askRows(layout);
  if (code != ZV_NORMAL) return code;
  if ((code = askColumns(layout)) != ZV_NORMAL) return code;
  bool unitCell = false;
  if (layout.rows > 1 && (code = askRowDistance(layout, unitCell)) != ZV_NORMAL) return code;
  if (layout.columns > 1 && !unitCell) return askColumnDistance(layout);
  return ZV_NORMAL;
}

}  // namespace zvengine
