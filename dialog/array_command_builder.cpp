// Turns the array settings into one run of the host's -ARRAY command, with running object
// snaps off and, for a rectangular array, the snap angle set to the array angle.
#include <string>

#include "afx_app.h"
#include "array_settings.h"
#include "document_work.h"
#include "number_text.h"
#include "resource_library.h"
#include "resource_ids.h"
#include "zvcore_commands.h"
#include "zvcore_variables.h"

namespace zvarray {

namespace {

constexpr const wchar_t* kArrayCommand = L"_.-ARRAY";

// The host's object snaps, off for the run; put back only if the value was read.
class ObjectSnapsOff {
 public:
  ObjectSnapsOff() : saved_{}, read_(zvedGetVar(L"OSMODE", &saved_) == ZV_NORMAL) {
    resbuf off{};
    off.restype = ZV_TYPE_SHORT;
    off.value.shortValue = 0;
    zvedSetVar(L"OSMODE", &off);
  }
  ~ObjectSnapsOff() {
    if (read_) zvedSetVar(L"OSMODE", &saved_);
  }
  ObjectSnapsOff(const ObjectSnapsOff&) = delete;
  ObjectSnapsOff& operator=(const ObjectSnapsOff&) = delete;

 private:
  resbuf saved_;
  bool read_;
};

int runPolarCommand(ArraySettings& s) {
  const std::wstring center = pointText(s.centerX, s.centerY);
  const std::wstring basePoint = pointText(s.basePointX, s.basePointY);
  const std::wstring count = integerText(s.itemCount);
  const std::wstring fill = radiansText(s.fillAngle);
  const std::wstring between = radiansText(s.angleDirection == 1 ? -s.itemAngle : s.itemAngle);
  const wchar_t* rotate = s.rotateItems != 0 ? L"_Y" : L"_N";
  if (s.polarMethod < 0 || s.polarMethod > 2) return ZV_NORMAL;
  const bool byCount = s.polarMethod != 2;
  if (s.useDefaultBasePoint != 0) {
    if (byCount)
      return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                          L"", ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT,
                          count.c_str(), ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, rotate,
                          ZV_TYPE_END);
    return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                        L"", ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"",
                        ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, between.c_str(), ZV_TYPE_TEXT,
                        rotate, ZV_TYPE_END);
  }
  if (byCount)
    return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                        L"", ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"_B", ZV_TYPE_TEXT,
                        basePoint.c_str(), ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT,
                        count.c_str(), ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, rotate,
                        ZV_TYPE_END);
  return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                      L"", ZV_TYPE_TEXT, L"_P", ZV_TYPE_TEXT, L"_B", ZV_TYPE_TEXT,
                      basePoint.c_str(), ZV_TYPE_TEXT, center.c_str(), ZV_TYPE_TEXT, L"",
                      ZV_TYPE_TEXT, fill.c_str(), ZV_TYPE_TEXT, between.c_str(), ZV_TYPE_TEXT,
                      rotate, ZV_TYPE_END);
}

int runRectangularCommand(ArraySettings& s) {
  const std::wstring rows = integerText(s.rows);
  const std::wstring columns = integerText(s.columns);
  const std::wstring rowDistance = distanceText(s.rowOffset);
  const std::wstring columnDistance = distanceText(s.columnOffset);
  if (s.rows == 1 && s.columns == 1) {
    showWarning(s.frameWindow, loadModuleString(IDS_ONE_BY_ONE));
    return ZV_NORMAL;
  }
  if (s.rows == 1)
    return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                        L"", ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, rows.c_str(), ZV_TYPE_TEXT,
                        columns.c_str(), ZV_TYPE_TEXT, columnDistance.c_str(), ZV_TYPE_END);
  if (s.columns == 1)
    return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                        L"", ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, rows.c_str(), ZV_TYPE_TEXT,
                        columns.c_str(), ZV_TYPE_TEXT, rowDistance.c_str(), ZV_TYPE_END);
  return zvedCommandS(ZV_TYPE_TEXT, kArrayCommand, ZV_TYPE_SELSET, s.selectionSet, ZV_TYPE_TEXT,
                      L"", ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, rows.c_str(), ZV_TYPE_TEXT,
                      columns.c_str(), ZV_TYPE_TEXT, rowDistance.c_str(), ZV_TYPE_TEXT,
                      columnDistance.c_str(), ZV_TYPE_END);
}

// The angle of a rectangular array reaches the command only through SNAPANG.
int runRectangularWithSnapAngle(ArraySettings& s) {
  s.savedSnapAngle = ShareZVSysVar::getSNAPANG();
  ShareZVSysVar::setSNAPANG(s.angleDirection == 0 ? s.angleBase + s.arrayAngle
                                                  : s.angleBase - s.arrayAngle);
  const int result = runRectangularCommand(s);
  ShareZVSysVar::setSNAPANG(s.savedSnapAngle);
  return result;
}

}  // namespace

int ArraySettings::runArrayCommand() {
  CWaitCursor waitCursor;
  DocumentWork documentWork;
  ObjectSnapsOff snapsOff;
  return arrayType == kPolarArray ? runPolarCommand(*this) : runRectangularWithSnapAngle(*this);
}

}  // namespace zvarray
