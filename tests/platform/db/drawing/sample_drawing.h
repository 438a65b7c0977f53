// A drawing with every entity kind, layers in every state and a changed header, shared
// by the database tests, and the text of messages for their failure output.
#pragma once
#include <memory>
#include <string>
#include "zvdb.h"

namespace zvdbtest {

struct SampleIds {
  ZvDbObjectId walls;     // layer "Walls", colour 5, locked
  ZvDbObjectId hidden;    // layer "Hidden", colour 3, off and frozen
  ZvDbObjectId line;      // on layer "0", colour by layer
  ZvDbObjectId circle;    // on "Walls", colour 1
  ZvDbObjectId arc;       // on "Walls"
  ZvDbObjectId polyline;  // closed, flat at z 2.5
  ZvDbObjectId polyline3d;
  ZvDbObjectId text;   // with characters outside ASCII and a backslash
  ZvDbObjectId point;  // on "Hidden"
};

// Fills database (which must be new) and returns the ids.
SampleIds fillSampleDrawing(ZvDbDatabase& database);

// The drawing as DXF, for comparing whole drawings.
inline std::string dump(const ZvDbDatabase& database) { return zvdbDxfText(database); }

// Text of the drawing's messages for a test's failure output.
std::string utf8(const std::wstring& text);

// The entity opened for write (test fails if it cannot be), closed by the caller.
template <class T>
T* openForWrite(const ZvDbObjectId& id) {
  T* object = nullptr;
  zvdbOpenObject(object, id, ZvDb::kForWrite);
  return object;
}

}  // namespace zvdbtest
