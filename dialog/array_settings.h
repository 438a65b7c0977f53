// The record of every parameter of the array being prepared in the Array dialog.
#pragma once

#include <windows.h>

namespace zvarray {

// The kinds of array: the values of arrayType and of the remembered type, and the order of
// the type radio buttons.
enum ArrayType { kRectangularArray = 0, kPolarArray = 1 };

struct ArraySettings {
  unsigned int arrayType;     // kRectangularArray or kPolarArray
  int selectionCount;         // objects kept after the locked-layer filter
  long long selectionSet[2];  // host selection-set name; both 0 = no set
  double centerX;
  double centerY;
  int itemCount;     // polar: total items, the originals counting as the first
  double fillAngle;  // radians
  double itemAngle;  // radians
  double basePointX;
  double basePointY;
  int rotateItems;
  int useDefaultBasePoint;
  int polarMethod;  // 0, 1 or 2: which two polar values the user gives
  short rows;
  short columns;
  double rowOffset;
  double columnOffset;
  double arrayAngle;      // radians, from ANGBASE in the ANGDIR sense
  double savedSnapAngle;  // SNAPANG while a rectangular command runs
  int angleDirection;     // ANGDIR when the dialog opened
  double angleBase;       // ANGBASE when the dialog opened, radians
  HWND frameWindow;       // owner of the record's warning boxes
};

}  // namespace zvarray
