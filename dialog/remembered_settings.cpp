// The module-level memory of the Array dialog's values, and the array angle conversions.
#include "remembered_settings.h"

#include <cmath>

#include "turn_reduction.h"
#include "zvcore_variables.h"

namespace zvarray {

// Carries the dialog's values from one use to the next: InitFromRememberedSettings fills a record
// from the shared memory, and SaveRecordToRememberedSettings writes one back. The array angle
// passes through convertAngle both ways, so the stored direction doesn't depend on ANGBASE or
// ANGDIR.
RememberedValues RememberedSettings;
int centerRemembered = 0;

namespace {

// Both directions share the reduction and differ only in how the base enters.
double convertAngle(double angle, bool toRemembered) {
  // The sign is set aside here and restored on return, so a negative input stays negative. With
  // base 90° counter-clockwise, -30° becomes 330°, then 420°, 60° and finally -300°.
  const bool negative = angle < 0.0;
  const double a = negative ? kFullTurn - std::fabs(angle) : angle;
  const double base = ShareZVSysVar::getANGBASE();
  double c;
  // Clockwise needs no direction flag, because base - (base - a) gives a again.
  if (ShareZVSysVar::getANGDIR() != ZV_ANGDIR_COUNTERCLOCKWISE)
    c = base - a;
  else
    c = toRemembered ? base + a : a - base;
  const double r = reduceToOneTurn(c);
  return negative ? r - kFullTurn : r;
}

}  // namespace

double AngleFromRemembered() { return convertAngle(RememberedSettings.absoluteArrayAngle, false); }

double AngleToRemembered(double angle) { return convertAngle(angle, true); }

// Leaves settings.arrayType untouched; the remembered type is not copied here.
void InitFromRememberedSettings(ArraySettings& settings) {
  const RememberedValues& r = RememberedSettings;
  settings.rows = r.rows;
  settings.columns = r.columns;
  settings.rowOffset = r.rowOffset;
  settings.columnOffset = r.columnOffset;
  settings.arrayAngle = AngleFromRemembered();
  settings.itemCount = r.itemCount;
  settings.rotateItems = r.rotateItems;
  settings.polarMethod = r.polarMethod;
  settings.fillAngle = r.fillAngle;
  settings.itemAngle = r.itemAngle;
  // Without a remembered centre the record gets 1.0, not the memory's 0.0.
  settings.centerX = centerRemembered == 1 ? r.centerX : 1.0;
  settings.centerY = centerRemembered == 1 ? r.centerY : 1.0;
  settings.useDefaultBasePoint = 1;
  settings.basePointX = 0.0;
  settings.basePointY = 0.0;
  settings.frameWindow = nullptr;
}

void SaveRecordToRememberedSettings(const ArraySettings& settings, int typeRadio) {
  RememberedValues& r = RememberedSettings;
  r.arrayType = typeRadio;
  r.rows = settings.rows;
  r.columns = settings.columns;
  r.rowOffset = settings.rowOffset;
  r.columnOffset = settings.columnOffset;
  r.absoluteArrayAngle = AngleToRemembered(settings.arrayAngle);
  // Otherwise the 1.0 placeholders would overwrite the stored centre.
  if (centerRemembered == 1) {
    r.centerX = settings.centerX;
    r.centerY = settings.centerY;
  }
  r.itemCount = settings.itemCount;
  r.fillAngle = settings.fillAngle;
  r.itemAngle = settings.itemAngle;
  r.rotateItems = settings.rotateItems;
  r.polarMethod = settings.polarMethod;
}

}  // namespace zvarray
