// The objects of an array: chosen at "Select objects:", and taken out of the drawing as
// detached copies, those on locked layers left out.
#pragma once
#include <memory>
#include <vector>
#include "zvdb_entity.h"

namespace zvengine {

struct ArraySource {
  // Detached copies of the objects to array, in the order they were selected.
  std::vector<std::unique_ptr<ZvDbEntity>> objects;
  // The reference point of the last of them: the default base point of a polar array.
  ZvGePoint3d lastReferencePoint;
};

// Asks for the objects and takes those that may be arrayed. ZV_NORMAL with at least one
// object; ZV_CANCEL when the selection was cancelled; ZV_ERROR, reported, when nothing
// was selected, nothing selected may be arrayed, or a selected object is held open for
// write elsewhere. Objects on locked layers, and any no longer in the drawing, are left
// out with a message.
int selectArraySource(ArraySource& source);

}  // namespace zvengine
