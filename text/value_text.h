// Distances and angles shown in the pages' edit boxes in the drawing's units, and angles
// read back from what the user typed.
#pragma once

class CWnd;

namespace zvarray {

constexpr int kValueTextSize = 64;

// 1 only while a setter below writes an edit box, so that the pages' change handlers can
// tell the module's own texts from typing.
extern int settingControlText;

void setDistanceText(CWnd* edit, double distance);
void setAngleText(CWnd* edit, double angle);
// The angle (radians, relative: no ANGBASE) in the current angular units.
void formatAngle(wchar_t (&buffer)[kValueTextSize], const double* angle);
// Reads the edit's angle into the dialog's convention (from ANGBASE, in the ANGDIR sense,
// reduced to one turn, sign kept). fullTurnIsZero: 1 makes a full turn 0, 0 makes a zero
// angle a full turn. 1 when the text is an angle.
int getAngleFromText(CWnd* edit, double* angle, int fullTurnIsZero);

}  // namespace zvarray
