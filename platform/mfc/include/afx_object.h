// Root object class of the class library with run-time class names and derivation checks.
#pragma once
#include "zvexport.h"

class CObject;

// One record per class that declares itself dynamic: its name, size and base class.
struct ZV_MFC_API CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  // A function rather than a pointer so that a base class in another DLL can be named
  // in a constant table.
  CRuntimeClass* (*m_pfnGetBaseClass)();

  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
  bool IsDerivedFrom(const CRuntimeClass* base) const;
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

#define DECLARE_DYNAMIC(cls)            \
 public:                                \
  static CRuntimeClass* GetThisClass(); \
  CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(cls, base)                                             \
  static CRuntimeClass* zvBaseClassOf##cls() { return RUNTIME_CLASS(base); }     \
  CRuntimeClass* cls::GetThisClass() {                                           \
    static CRuntimeClass record = {#cls, (int)sizeof(cls), &zvBaseClassOf##cls}; \
    return &record;                                                              \
  }                                                                              \
  CRuntimeClass* cls::GetRuntimeClass() const { return GetThisClass(); }

class ZV_MFC_API CObject {
 public:
  virtual ~CObject() = default;
  static CRuntimeClass* GetThisClass();
  virtual CRuntimeClass* GetRuntimeClass() const;
  bool IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

 protected:
  CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};
