// The module-level memory of the Array dialog's values between uses while the host runs.
#pragma once

#include "array_settings.h"

namespace zvarray {

struct RememberedValues {
  int arrayType = kRectangularArray;
  short rows = 4;
  short columns = 4;
  double rowOffset = 1.0;
  double columnOffset = 1.0;
  double absoluteArrayAngle = 0.0;  // from the drawing's 0° direction, counter-clockwise
  double centerX = 0.0;
  double centerY = 0.0;
  int itemCount = 4;
  double fillAngle = 6.283185307179586;
  double itemAngle = 1.5707963267948966;
  int rotateItems = 1;
  int polarMethod = 0;
};

extern RememberedValues RememberedSettings;
extern int centerRemembered;  // 1 once the user gave a centre point; cleared by Cancel

void InitFromRememberedSettings(ArraySettings& settings);
// Copies the record (and the frame's type radio) into the memory.
void SaveRecordToRememberedSettings(const ArraySettings& settings, int typeRadio);

// The remembered absolute array angle in the dialog's convention under the current
// ANGBASE and ANGDIR, and back.
double AngleFromRemembered();
double AngleToRemembered(double angle);

}  // namespace zvarray
