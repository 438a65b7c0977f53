// CCmdTarget: the root message table and the search through a class's tables.
#include "afx_cmdtarget.h"

// Ends every message table chain with an empty root table and searches a chain from the object's
// own class towards that root, so a derived class's entry wins over its base's.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {nullptr}}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

static bool entryMatches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) {
  if (entry.nMessage != message) return false;
  if (message != WM_COMMAND) return true;
  // The id range includes both ends; a single-control entry has nID equal to nLastID.
  return entry.nCode == code && entry.nID <= id && id <= entry.nLastID;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
  // The root's null pfnGetBaseMap stops the walk, and each table must end with an AfxSig_end
  // entry.
  for (const AFX_MSGMAP* map = GetMessageMap(); map;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry)
      if (entryMatches(*entry, message, code, id)) return entry;
  return nullptr;
}
