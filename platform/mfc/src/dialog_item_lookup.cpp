// The child window of a dialog that carries an id, remembered between look-ups: on Wine
// every GetDlgItem lists the dialog's children through the server, and a dialog looks up
// the same controls again and again while it opens and runs.
#include "dialog_item_lookup.h"

#include <array>
#include <cstdint>

namespace {

struct FoundItem {
  HWND dialog = nullptr;
  int id = 0;
  HWND child = nullptr;
};

// A fixed number of slots, each keeping the last window found for its dialog and id, so
// that dialogs come and go without the table growing.
constexpr std::size_t kSlots = 256;
thread_local std::array<FoundItem, kSlots> foundItems;

// Labels share this id: which of them comes first is the z-order's, never remembered.
constexpr int kSharedLabelId = -1;

FoundItem& slotFor(HWND dialog, int id) {
  const auto key = reinterpret_cast<std::uintptr_t>(dialog) * 31u + static_cast<unsigned>(id);
  return foundItems[key % kSlots];
}

// Read from the window's own record for a window of this process: no server round trip.
bool stillAnswers(const FoundItem& found, HWND dialog, int id) {
  return found.child && found.dialog == dialog && found.id == id && ::IsWindow(found.child) &&
         ::GetParent(found.child) == dialog && ::GetDlgCtrlID(found.child) == id;
}

}  // namespace

HWND findDialogItem(HWND dialog, int id) {
  if (!dialog || id == kSharedLabelId) return ::GetDlgItem(dialog, id);
  FoundItem& slot = slotFor(dialog, id);
  if (stillAnswers(slot, dialog, id)) return slot.child;
  HWND child = ::GetDlgItem(dialog, id);
  if (child) slot = {dialog, id, child};
  return child;
}

void rememberDialogItem(HWND dialog, int id, HWND child) {
  if (!dialog || id == kSharedLabelId) return;
  const FoundItem found{dialog, id, child};
  if (stillAnswers(found, dialog, id)) slotFor(dialog, id) = found;
}
