// Run-time classes of the drawing database's objects, so that a caller can open an id
// only as the kind of object it expects. zvdb21 sits below zvcore, so these are their
// own small descriptors rather than the core's ZvRxClass.
#pragma once

class ZvDbClass {
 public:
  constexpr ZvDbClass(const wchar_t* name, const ZvDbClass* parent)
      : name_(name), parent_(parent) {}
  ZvDbClass(const ZvDbClass&) = delete;
  ZvDbClass& operator=(const ZvDbClass&) = delete;

  const wchar_t* name() const { return name_; }
  const ZvDbClass* myParent() const { return parent_; }
  // True for this class itself and for every class below it.
  bool isDerivedFrom(const ZvDbClass* other) const {
    for (const ZvDbClass* cls = this; cls; cls = cls->parent_) {
      if (cls == other) return true;
    }
    return false;
  }

 private:
  const wchar_t* name_;
  const ZvDbClass* parent_;
};

// Declares desc() and isA() in a database class...
#define ZVDB_DECLARE_MEMBERS(Class) \
 public:                            \
  static const ZvDbClass* desc();   \
  const ZvDbClass* isA() const override

// ...and defines them for the root class...
#define ZVDB_DEFINE_ROOT_CLASS(Class)                \
  const ZvDbClass* Class::desc() {                   \
    static const ZvDbClass cls(L## #Class, nullptr); \
    return &cls;                                     \
  }                                                  \
  const ZvDbClass* Class::isA() const { return Class::desc(); }

// ...or for a class below another.
#define ZVDB_DEFINE_MEMBERS(Class, Parent)                  \
  const ZvDbClass* Class::desc() {                          \
    static const ZvDbClass cls(L## #Class, Parent::desc()); \
    return &cls;                                            \
  }                                                         \
  const ZvDbClass* Class::isA() const { return Class::desc(); }
