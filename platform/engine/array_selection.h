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
// was selected or nothing selected may be arrayed. Objects on locked layers, and any that
// can no longer be opened, are left out with a message.
int selectArraySource(ArraySource& source);

}  // namespace zvengine
