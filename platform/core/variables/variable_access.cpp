// Reading and writing system variables by name, and the typed shortcuts.
#include "host_variable.h"

// Looks a variable up by name and hands the record to it, so conversion, ranges and reactors stay
// the variable's own business. A null, unknown or removed name gives ZV_ERROR. The typed shortcuts
// at the end go through number, integer, setInteger and setReal, which wrap these two calls and
// pass no status on.
int zvedGetVar(const wchar_t* name, resbuf* out) {
  zvcore::HostVariable* variable = name ? zvcore::findVariable(name) : nullptr;
  return variable ? variable->getValue(out) : ZV_ERROR;
}

int zvedSetVar(const wchar_t* name, const resbuf* value) {
  zvcore::HostVariable* variable = name ? zvcore::findVariable(name) : nullptr;
  return variable ? variable->setValue(value) : ZV_ERROR;
}

namespace {

// Widens whichever numeric type the variable has to double, which holds 16 and 32 bit integers
// exactly, so integer can cast back without loss. A failed read or a point gives 0.0, which looks
// the same as a stored zero.
double number(const wchar_t* name) {
  resbuf value{};
  if (zvedGetVar(name, &value) != ZV_NORMAL) return 0.0;
  switch (value.restype) {
    case ZV_TYPE_SHORT:
      return value.value.shortValue;
    case ZV_TYPE_LONG:
      return value.value.longValue;
    case ZV_TYPE_REAL:
      return value.value.real;
    default:
      return 0.0;
  }
}

int integer(const wchar_t* name) { return static_cast<int>(number(name)); }

// Sends a long whatever the variable's type; the variable narrows it if it fits. For a refused
// value, such as 70000 for a short, the old one stays.
void setInteger(const wchar_t* name, int newValue) {
  resbuf value{};
  value.restype = ZV_TYPE_LONG;
  value.value.longValue = newValue;
  zvedSetVar(name, &value);
}

// A value that is not finite is refused by the variable, and the old one stays.
void setReal(const wchar_t* name, double newValue) {
  resbuf value{};
  value.restype = ZV_TYPE_REAL;
  value.value.real = newValue;
  zvedSetVar(name, &value);
}

}  // namespace

// The shortcuts fix only the name and the C++ type. Limits come from the variable table:
// setAUPREC(9) changes nothing, because the table ends AUPREC at 8.
int ShareZVSysVar::getCMDECHO() { return integer(L"CMDECHO"); }
void ShareZVSysVar::setCMDECHO(int value) { setInteger(L"CMDECHO", value); }
double ShareZVSysVar::getANGBASE() { return number(L"ANGBASE"); }
void ShareZVSysVar::setANGBASE(double radians) { setReal(L"ANGBASE", radians); }
int ShareZVSysVar::getANGDIR() { return integer(L"ANGDIR"); }
void ShareZVSysVar::setANGDIR(int value) { setInteger(L"ANGDIR", value); }
int ShareZVSysVar::getAUNITS() { return integer(L"AUNITS"); }
void ShareZVSysVar::setAUNITS(int value) { setInteger(L"AUNITS", value); }
int ShareZVSysVar::getAUPREC() { return integer(L"AUPREC"); }
void ShareZVSysVar::setAUPREC(int value) { setInteger(L"AUPREC", value); }
int ShareZVSysVar::getLUNITS() { return integer(L"LUNITS"); }
void ShareZVSysVar::setLUNITS(int value) { setInteger(L"LUNITS", value); }
int ShareZVSysVar::getLUPREC() { return integer(L"LUPREC"); }
void ShareZVSysVar::setLUPREC(int value) { setInteger(L"LUPREC", value); }
int ShareZVSysVar::getOSMODE() { return integer(L"OSMODE"); }
void ShareZVSysVar::setOSMODE(int value) { setInteger(L"OSMODE", value); }
double ShareZVSysVar::getSNAPANG() { return number(L"SNAPANG"); }
void ShareZVSysVar::setSNAPANG(double radians) { setReal(L"SNAPANG", radians); }
int ShareZVSysVar::getLIMCHECK() { return integer(L"LIMCHECK"); }
void ShareZVSysVar::setLIMCHECK(int value) { setInteger(L"LIMCHECK", value); }
int ShareZVSysVar::getPICKFIRST() { return integer(L"PICKFIRST"); }
void ShareZVSysVar::setPICKFIRST(int value) { setInteger(L"PICKFIRST", value); }
int ShareZVSysVar::getMAXARRAY() { return integer(L"MAXARRAY"); }
void ShareZVSysVar::setMAXARRAY(int value) { setInteger(L"MAXARRAY", value); }
int ShareZVSysVar::getARRAYEDITSTATE() { return integer(L"ARRAYEDITSTATE"); }
void ShareZVSysVar::setARRAYEDITSTATE(int value) { setInteger(L"ARRAYEDITSTATE", value); }
