// The host's system variables: typed values by name (without case), read and written
// with resbuf records, typed shortcuts, and reactors told before and after each change.
#pragma once
#include "zvcore_result.h"
#include "zvcore_rx.h"
#include "zvexport.h"

// Reads a variable into out (restype and value). ZV_ERROR for an unknown name.
ZV_CORE_API int zvedGetVar(const wchar_t* name, resbuf* out);
// Writes a variable. A short, long or real is converted to the variable's type when the
// value fits. ZV_ERROR for an unknown or read-only name, a value of another type or one
// out of the variable's range.
ZV_CORE_API int zvedSetVar(const wchar_t* name, const resbuf* value);

class ZvRxVariable;

class ZV_CORE_API ZvRxVariableChangingEventArgs {
 public:
  explicit ZvRxVariableChangingEventArgs(const resbuf& newValue) : newValue_(newValue) {}
  const resbuf* newValue() const { return &newValue_; }

 private:
  const resbuf& newValue_;
};

class ZV_CORE_API ZvRxVariableChangedEventArgs {
 public:
  ZvRxVariableChangedEventArgs(const resbuf& oldValue, const resbuf& newValue)
      : oldValue_(oldValue), newValue_(newValue) {}
  const resbuf* oldValue() const { return &oldValue_; }
  const resbuf* newValue() const { return &newValue_; }

 private:
  const resbuf& oldValue_;
  const resbuf& newValue_;
};

// Told once before and once after each change of a variable's value (a write of the
// value it already has is no change).
class ZV_CORE_API ZvRxVariableReactor : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvRxVariableReactor);

  virtual void onValueChanging(const ZvRxVariable* variable,
                               const ZvRxVariableChangingEventArgs* args);
  virtual void onValueChanged(const ZvRxVariable* variable,
                              const ZvRxVariableChangedEventArgs* args);
};

// One variable. Objects live as long as the process, so a pointer stays valid.
class ZV_CORE_API ZvRxVariable : public ZvRxObject {
  ZVRX_DECLARE_MEMBERS(ZvRxVariable);

  virtual const wchar_t* name() const = 0;
  virtual short typeCode() const = 0;
  virtual bool isReadOnly() const = 0;
  virtual int getValue(resbuf* out) const = 0;
  virtual int setValue(const resbuf* value) = 0;
  // A reactor is added once however often it is added.
  virtual void addReactor(ZvRxVariableReactor* reactor) = 0;
  virtual void removeReactor(ZvRxVariableReactor* reactor) = 0;
};

class ZV_CORE_API ZvRxVariablesDictionary {
 public:
  static ZvRxVariablesDictionary* get();
  // The variable, or null when the host has none of that name.
  ZvRxVariable* getVariable(const wchar_t* name) const;
};

// The values of ANGDIR: the sense in which angles are positive.
enum { ZV_ANGDIR_COUNTERCLOCKWISE = 0, ZV_ANGDIR_CLOCKWISE = 1 };

// Typed shortcuts; a getter of an unknown variable gives 0.
class ZV_CORE_API ShareZVSysVar {
 public:
  static int getCMDECHO();
  static void setCMDECHO(int value);
  static double getANGBASE();
  static void setANGBASE(double radians);
  static int getANGDIR();
  static void setANGDIR(int value);
  static int getAUNITS();
  static void setAUNITS(int value);
  static int getAUPREC();
  static void setAUPREC(int value);
  static int getLUNITS();
  static void setLUNITS(int value);
  static int getLUPREC();
  static void setLUPREC(int value);
  static int getOSMODE();
  static void setOSMODE(int value);
  static double getSNAPANG();
  static void setSNAPANG(double radians);
  static int getLIMCHECK();
  static void setLIMCHECK(int value);
  static int getPICKFIRST();
  static void setPICKFIRST(int value);
  static int getMAXARRAY();
  static void setMAXARRAY(int value);
  static int getARRAYEDITSTATE();
  static void setARRAYEDITSTATE(int value);
};
