// Run-time class records of CObject and the derivation check.
#include "afx_object.h"

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  for (const CRuntimeClass* cls = this; cls; cls = cls->GetBaseClass())
    if (cls == base) return true;
  return false;
}

CRuntimeClass* CObject::GetThisClass() {
  static CRuntimeClass record = {"CObject", (int)sizeof(CObject), nullptr};
  return &record;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }
