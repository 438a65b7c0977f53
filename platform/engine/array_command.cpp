// -ARRAY: "Select objects:", the type of array, its prompts, then every copy at once.
// Nothing is made until every answer is in; a count of items past MAXARRAY is refused
// where it is given, and an array that does not fit in memory leaves nothing behind. Objects on
// locked layers are left out of the array (with a message) and the rest are arrayed; a
// selected object held open for write elsewhere refuses the whole array.
#include "array_command.h"
#include <new>
#include <vector>
#include "array_copies.h"
#include "array_layout.h"
#include "array_selection.h"
#include "polar_prompts.h"
#include "rectangular_prompts.h"
#include "zvcore_input.h"

namespace zvengine {

namespace {

enum class ArrayType { Rectangular, Polar };

int askArrayType(ArrayType& type) {
  zvedInitGet(0, L"Rectangular Polar");
  wchar_t keyword[133] = L"";
  const int code = zvedGetKword(L"Enter the type of array [Rectangular/Polar] <R>: ", keyword);
  type = code == ZV_NORMAL && keyword[0] == L'P' ? ArrayType::Polar : ArrayType::Rectangular;
  return code == ZV_NONE ? ZV_NORMAL : code;
}

// The copies' motions after the type's prompts, or nothing when they ended the command or
// do not fit in memory.
std::vector<ZvGeRigidMotion> askMotions(ArrayType type, const ArraySource& source) {
  long long items = 0;
  try {
    if (type == ArrayType::Rectangular) {
      RectangularLayout layout;
      if (askRectangularLayout(layout) != ZV_NORMAL) return {};
      items = static_cast<long long>(layout.rows) * layout.columns;
      return rectangularMotions(layout);
    }
    PolarLayout layout;
    if (askPolarLayout(source.lastReferencePoint, layout) != ZV_NORMAL) return {};
    items = layout.items;
    return polarMotions(layout);
  } catch (const std::bad_alloc&) {
    refuseForLackOfMemory(items);
    return {};
  }
}

}  // namespace

void arrayCommand() {
  ArraySource source;
  if (selectArraySource(source) != ZV_NORMAL) return;
  ArrayType type;
  if (askArrayType(type) != ZV_NORMAL) return;
  const std::vector<ZvGeRigidMotion> motions = askMotions(type, source);
  if (motions.empty()) return;
  appendArrayCopies(source.objects, motions);
}

}  // namespace zvengine
