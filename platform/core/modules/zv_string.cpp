// The host's text type: strings loaded from a module's resources.
#include "zvcore_string.h"

bool ZvString::loadString(const ZvRxResourceInstance& resources, unsigned id) {
  text_.clear();
  if (resources.isNull()) return false;
  // With a zero buffer size LoadStringW hands out the resource's own characters, which
  // are not terminated; a data-only library serves as well.
  const wchar_t* characters = nullptr;
  const int length =
      LoadStringW(resources.instance(), id, reinterpret_cast<wchar_t*>(&characters), 0);
  if (length <= 0 || !characters) return false;
  text_.assign(characters, static_cast<size_t>(length));
  return true;
}
