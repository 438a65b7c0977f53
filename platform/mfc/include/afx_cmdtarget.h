// Base of every class that receives messages through a static message table.
#pragma once
#include "afx_object.h"
#include "afx_msgmap.h"

class ZV_MFC_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  // The first table entry, from this class's table up to the root, that matches.
  const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
