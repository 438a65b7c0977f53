// The drawing-level settings that a DXF header carries and that the host's system
// variables of the same names read and write (units, angles, limits).
#pragma once

namespace zvdb {

struct DrawingHeader {
  // LUNITS: 1 scientific, 2 decimal, 3 engineering, 4 architectural, 5 fractional
  short lunits = 2;
  short luprec = 4;      // LUPREC: 0 to 8
  short aunits = 0;      // AUNITS: 0 degrees, 1 d/m/s, 2 grads, 3 radians, 4 surveyor's
  short auprec = 0;      // AUPREC: 0 to 8
  double angbase = 0.0;  // ANGBASE, radians
  short angdir = 0;      // ANGDIR: 0 counter-clockwise, 1 clockwise
  short limcheck = 0;    // LIMCHECK
  double limmin[2] = {0.0, 0.0};
  double limmax[2] = {12.0, 9.0};
  double snapang = 0.0;  // SNAPANG, radians
  // $DWGCODEPAGE: the code page of the texts of the file read (1252 for one in UTF-8), kept
  // for the file saved.
  unsigned codePage = 1252;
};

}  // namespace zvdb
