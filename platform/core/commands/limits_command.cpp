// LIMITS: the drawing's limits by their lower left and upper right corners, or ON/OFF to
// switch the check of points against them (LIMCHECK). The limits change only once both
// corners are in and make a box.
#include <string>
#include "drawing_changes.h"
#include "drawing_commands.h"
#include "zvcore_input.h"
#include "zvcore_variables.h"
#include "zvdb_units.h"

namespace zvcore {

namespace {

// A corner as the prompt offers it, in the drawing's linear units.
std::wstring cornerText(const double corner[3]) {
  wchar_t x[64] = L"", y[64] = L"";
  zvdbRToS(corner[0], -1, -1, x, 64);
  zvdbRToS(corner[1], -1, -1, y, 64);
  return std::wstring(x) + L"," + y;
}

bool readCorner(const wchar_t* name, double corner[3]) {
  resbuf value{};
  if (zvedGetVar(name, &value) != ZV_NORMAL) return false;
  for (int i = 0; i < 3; ++i) corner[i] = value.value.point[i];
  return true;
}

void writeCorner(const wchar_t* name, const double corner[3]) {
  resbuf value{};
  value.restype = ZV_TYPE_POINT;
  for (int i = 0; i < 3; ++i) value.value.point[i] = corner[i];
  zvedSetVar(name, &value);
}

void switchLimitCheck(const wchar_t* keyword) {
  resbuf value{};
  value.restype = ZV_TYPE_SHORT;
  value.value.shortValue = std::wstring(keyword) == L"ON" ? 1 : 0;
  zvedSetVar(L"LIMCHECK", &value);
}

// The corner typed or picked, the current one kept on Enter; the prompt's result code
// otherwise. The new limits may lie outside the old ones, so no limit check.
int askCorner(const double* base, const std::wstring& promptStart, const double current[3],
              double corner[3]) {
  const std::wstring prompt = promptStart + L" <" + cornerText(current) + L">: ";
  const int code = base ? zvedGetCorner(base, prompt.c_str(), corner)
                        : zvedGetPoint(nullptr, prompt.c_str(), corner);
  if (code != ZV_NONE) return code;
  for (int i = 0; i < 3; ++i) corner[i] = current[i];
  return ZV_NORMAL;
}

}  // namespace

void limitsCommand() {
  double lowerLeft[3], upperRight[3];
  if (!readCorner(L"LIMMIN", lowerLeft) || !readCorner(L"LIMMAX", upperRight)) {
    refuseCommand(L"There is no drawing with limits.");
    return;
  }
  double low[3], high[3];
  zvedInitGet(ZV_INIT_NOLIM, L"ON OFF");
  const int code = askCorner(nullptr, L"Specify lower left corner or [ON/OFF]", lowerLeft, low);
  if (code == ZV_KEYWORD) {
    wchar_t keyword[133] = L"";
    zvedGetInput(keyword);
    switchLimitCheck(keyword);
    return;
  }
  if (code != ZV_NORMAL) return;
  zvedInitGet(ZV_INIT_NOLIM, nullptr);
  if (askCorner(low, L"Specify upper right corner", upperRight, high) != ZV_NORMAL) return;
  if (!(high[0] > low[0] && high[1] > low[1])) {
    refuseCommand(
        L"The upper right corner must lie above and to the right of the lower left one; the limits "
        L"stay.");
    return;
  }
  writeCorner(L"LIMMIN", low);
  writeCorner(L"LIMMAX", high);
}

}  // namespace zvcore
