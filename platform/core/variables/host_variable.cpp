// A system variable: conversion and range checks on writes, and reactors told once
// before and once after each change.
#include "host_variable.h"
#include <windows.h>
#include <algorithm>
#include <cmath>
#include "core_services.h"

// Holds one system variable's value and takes writes through conversion, a comparison with the
// present value and the reactors. A write enters at setValue, which turns away null input and
// read-only variables, or at setByHost, which skips that test and does the work for both. The
// value is read through current and written through store, so the other methods need not know
// whether it sits in own_ or behind the definition's load and store functions. Reactors are held
// as plain pointers that are not owned, so one must be removed before it is destroyed.
ZVRX_DEFINE_MEMBERS(ZvRxVariable, ZvRxObject)
ZVRX_DEFINE_MEMBERS(ZvRxVariableReactor, ZvRxObject)

void ZvRxVariableReactor::onValueChanging(const ZvRxVariable*,
                                          const ZvRxVariableChangingEventArgs*) {}
void ZvRxVariableReactor::onValueChanged(const ZvRxVariable*, const ZvRxVariableChangedEventArgs*) {
}

namespace zvcore {

// Reals and points compare exactly, with no tolerance, so the smallest difference counts as a
// change in setByHost.
bool sameValue(const resbuf& a, const resbuf& b) {
  if (a.restype != b.restype) return false;
  switch (a.restype) {
    case ZV_TYPE_SHORT:
      return a.value.shortValue == b.value.shortValue;
    case ZV_TYPE_LONG:
      return a.value.longValue == b.value.longValue;
    case ZV_TYPE_REAL:
      return a.value.real == b.value.real;
    case ZV_TYPE_POINT:
      return std::equal(a.value.point, a.value.point + 3, b.value.point);
    default:
      return false;
  }
}

// Construction already writes the default through store, so a definition with a store function has
// its target overwritten at that moment.
HostVariable::HostVariable(const VariableDefinition& definition) : definition_(definition) {
  reset();
}

void HostVariable::reset() {
  // Reactors go first, so nobody is told of the return to the default.
  reactors_.clear();
  // A variable hidden by zvcoreRemoveVariable can be found again after a reset.
  present = true;
  resbuf value{};
  value.restype = definition_.type;
  switch (definition_.type) {
    case ZV_TYPE_SHORT:
      value.value.shortValue = static_cast<short>(definition_.defaultValue[0]);
      break;
    case ZV_TYPE_LONG:
      value.value.longValue = static_cast<int>(definition_.defaultValue[0]);
      break;
    case ZV_TYPE_REAL:
      value.value.real = definition_.defaultValue[0];
      break;
    case ZV_TYPE_POINT:
      value.value.point[0] = definition_.defaultValue[0];
      value.value.point[1] = definition_.defaultValue[1];
      value.value.point[2] = 0.0;
      break;
  }
  store(value);
}

resbuf HostVariable::current() const {
  resbuf value = own_;
  // The type is set here because a load function may fill in the value alone.
  value.restype = definition_.type;
  value.next = nullptr;
  if (definition_.load) definition_.load(value);
  return value;
}

void HostVariable::store(const resbuf& value) {
  if (definition_.store) {
    definition_.store(value);
  } else {
    own_ = value;
  }
}

int HostVariable::getValue(resbuf* out) const {
  if (!out) return ZV_ERROR;
  // The caller's record may be a link in a chain; the assignment overwrites its next pointer, so
  // that is saved and put back.
  resbuf* next = out->next;
  *out = current();
  out->next = next;
  return ZV_NORMAL;
}

// Integers of any width and reals convert to the variable's type when the value fits.
bool HostVariable::convert(const resbuf& in, resbuf& out) const {
  out = resbuf{};
  out.restype = definition_.type;
  if (definition_.type == ZV_TYPE_POINT) {
    // Points and numbers do not convert into each other: a number stops here, and a point given to
    // a numeric variable falls to the default case below.
    if (in.restype != ZV_TYPE_POINT) return false;
    std::copy(in.value.point, in.value.point + 3, out.value.point);
    return std::isfinite(out.value.point[0]) && std::isfinite(out.value.point[1]) &&
           std::isfinite(out.value.point[2]);
  }
  double number;
  switch (in.restype) {
    case ZV_TYPE_SHORT:
      number = in.value.shortValue;
      break;
    case ZV_TYPE_LONG:
      number = in.value.longValue;
      break;
    case ZV_TYPE_REAL:
      number = in.value.real;
      break;
    default:
      return false;
  }
  if (!std::isfinite(number)) return false;
  // Real variables return before the range test, so minimum and maximum do not limit them.
  if (definition_.type == ZV_TYPE_REAL) {
    out.value.real = number;
    return true;
  }
  // Fractions are refused, not rounded: 2.0 is taken for an integer variable, 2.5 is not.
  if (number != std::floor(number)) return false;
  // Equal limits leave only the type's own range: with 0 and 0, 40000 fails for a short and passes
  // for a long. With 0 and 8, 9 fails. The test comes before the casts, so they cannot overflow.
  const bool bounded = definition_.minimum != definition_.maximum;
  const double low = bounded ? definition_.minimum
                             : (definition_.type == ZV_TYPE_SHORT ? -32768.0 : -2147483648.0);
  const double high =
      bounded ? definition_.maximum : (definition_.type == ZV_TYPE_SHORT ? 32767.0 : 2147483647.0);
  if (number < low || number > high) return false;
  if (definition_.type == ZV_TYPE_SHORT) {
    out.value.shortValue = static_cast<short>(number);
  } else {
    out.value.longValue = static_cast<int>(number);
  }
  return true;
}

int HostVariable::setValue(const resbuf* value) {
  if (!value || definition_.readOnly) return ZV_ERROR;
  return setByHost(*value);
}

bool HostVariable::isRegistered(ZvRxVariableReactor* reactor) const {
  return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
}

// Writes read-only variables too. A value that converts to the present one succeeds without
// telling any reactor.
int HostVariable::setByHost(const resbuf& value) {
  resbuf newValue;
  if (!convert(value, newValue)) return ZV_ERROR;
  const resbuf oldValue = current();
  if (sameValue(oldValue, newValue)) return ZV_NORMAL;
  // A reactor may add or remove reactors while it is told; each one registered at the
  // start and still registered when its turn comes is told once.
  const std::vector<ZvRxVariableReactor*> before = reactors_;
  const ZvRxVariableChangingEventArgs changing(newValue);
  for (ZvRxVariableReactor* reactor : before) {
    // An earlier reactor may have removed this one, and perhaps destroyed it, so the copied
    // pointer is used only while it is still registered.
    if (isRegistered(reactor)) reactor->onValueChanging(this, &changing);
  }
  store(newValue);
  // Read back because the store function may keep less than it was given: 1,2,5 written to a
  // drawing's point is reported as 1,2,0.
  const resbuf stored = current();
  // Copied afresh, so a reactor added during the first round hears of the change as well.
  const std::vector<ZvRxVariableReactor*> after = reactors_;
  const ZvRxVariableChangedEventArgs changed(oldValue, stored);
  for (ZvRxVariableReactor* reactor : after) {
    if (isRegistered(reactor)) reactor->onValueChanged(this, &changed);
  }
  return ZV_NORMAL;
}

void HostVariable::addReactor(ZvRxVariableReactor* reactor) {
  // Null and repeated reactors are ignored, which keeps each one to a single call per round.
  if (reactor && !isRegistered(reactor)) reactors_.push_back(reactor);
}

void HostVariable::removeReactor(ZvRxVariableReactor* reactor) {
  reactors_.erase(std::remove(reactors_.begin(), reactors_.end(), reactor), reactors_.end());
}

// Call this while the module is still loaded and its reactors still exist, because the second test
// reads the class table pointer out of each object.
int HostVariable::removeReactorsOf(HMODULE module) {
  const auto inModule = [module](ZvRxVariableReactor* reactor) {
    // The object may be the module's static data or allocated by it; its class
    // table lives in the module either way.
    return addressInModule(reactor, module) ||
           addressInModule(*reinterpret_cast<void* const*>(reactor), module);
  };
  const auto first = std::remove_if(reactors_.begin(), reactors_.end(), inModule);
  const int removed = static_cast<int>(reactors_.end() - first);
  reactors_.erase(first, reactors_.end());
  return removed;
}

}  // namespace zvcore
