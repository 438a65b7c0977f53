// The host's system variables: names, types, defaults, ranges, and where the drawing's
// own values live (the working drawing's header).
#include <memory>
#include <vector>
#include "core_services.h"
#include "host_variable.h"
#include "names.h"
#include "zvcore_host.h"
#include "zvdb_header.h"

namespace {

using zvcore::ValueForm;
using zvcore::VariableDefinition;

// Defines the host's variables in one table and keeps a live HostVariable for each row. Rows with
// load and store functions keep their value in the drawing's header through the templates here,
// while rows with nullptr keep it in the object. Lookups go through variables(), which builds the
// objects on first use; findVariable leaves out removed ones, and findAny does not. The dictionary
// and the free functions at the end work on these same objects, so a change made through one is
// seen through the others.
template <ZvDb::HeaderShort Value>
void loadShort(resbuf& value) {
  value.value.shortValue = zvdbHeaderShort(Value);
}
template <ZvDb::HeaderShort Value>
void storeShort(const resbuf& value) {
  zvdbSetHeaderShort(Value, value.value.shortValue);
}
template <ZvDb::HeaderReal Value>
void loadReal(resbuf& value) {
  value.value.real = zvdbHeaderReal(Value);
}
template <ZvDb::HeaderReal Value>
void storeReal(const resbuf& value) {
  zvdbSetHeaderReal(Value, value.value.real);
}
// A header point has only x and y, so z is loaded as 0 and storePoint drops it.
template <ZvDb::HeaderPoint Value>
void loadPoint(resbuf& value) {
  const ZvGePoint2d point = zvdbHeaderPoint(Value);
  value.value.point[0] = point.x;
  value.value.point[1] = point.y;
  value.value.point[2] = 0.0;
}
template <ZvDb::HeaderPoint Value>
void storePoint(const resbuf& value) {
  zvdbSetHeaderPoint(Value, {value.value.point[0], value.value.point[1]});
}

using Short = ZvDb::HeaderShort;
using Real = ZvDb::HeaderReal;
using Point = ZvDb::HeaderPoint;

// minimum == maximum: any value of the type.
// clang-format off
const VariableDefinition kVariables[] = {
    {L"ANGBASE", ZV_TYPE_REAL, ValueForm::Angle, {0, 0}, false, 0, 0,
     loadReal<Real::kAngbase>, storeReal<Real::kAngbase>},
    {L"ANGDIR", ZV_TYPE_SHORT, ValueForm::Integer, {0, 0}, false, 0, 1,
     loadShort<Short::kAngdir>, storeShort<Short::kAngdir>},
    {L"AUNITS", ZV_TYPE_SHORT, ValueForm::Integer, {0, 0}, false, 0, 4,
     loadShort<Short::kAunits>, storeShort<Short::kAunits>},
    {L"AUPREC", ZV_TYPE_SHORT, ValueForm::Integer, {0, 0}, false, 0, 8,
     loadShort<Short::kAuprec>, storeShort<Short::kAuprec>},
    {L"LUNITS", ZV_TYPE_SHORT, ValueForm::Integer, {2, 0}, false, 1, 5,
     loadShort<Short::kLunits>, storeShort<Short::kLunits>},
    {L"LUPREC", ZV_TYPE_SHORT, ValueForm::Integer, {4, 0}, false, 0, 8,
     loadShort<Short::kLuprec>, storeShort<Short::kLuprec>},
    {L"CMDECHO", ZV_TYPE_SHORT, ValueForm::Integer, {1, 0}, false, 0, 1, nullptr, nullptr},
    // Endpoint 1, centre 4, intersection 32.
    {L"OSMODE", ZV_TYPE_SHORT, ValueForm::Integer, {37, 0}, false, 0, 16383, nullptr, nullptr},
    {L"SNAPANG", ZV_TYPE_REAL, ValueForm::Angle, {0, 0}, false, 0, 0,
     loadReal<Real::kSnapang>, storeReal<Real::kSnapang>},
    {L"LIMCHECK", ZV_TYPE_SHORT, ValueForm::Integer, {0, 0}, false, 0, 1,
     loadShort<Short::kLimcheck>, storeShort<Short::kLimcheck>},
    {L"LIMMIN", ZV_TYPE_POINT, ValueForm::Point, {0, 0}, false, 0, 0,
     loadPoint<Point::kLimmin>, storePoint<Point::kLimmin>},
    {L"LIMMAX", ZV_TYPE_POINT, ValueForm::Point, {12, 9}, false, 0, 0,
     loadPoint<Point::kLimmax>, storePoint<Point::kLimmax>},
    // The view shows the default limits whole until the drawing view moves it.
    {L"VIEWCTR", ZV_TYPE_POINT, ValueForm::Point, {6, 4.5}, true, 0, 0, nullptr, nullptr},
    {L"PICKFIRST", ZV_TYPE_SHORT, ValueForm::Integer, {1, 0}, false, 0, 1, nullptr, nullptr},
    // The array engine's object limit.
    {L"MAXARRAY", ZV_TYPE_LONG, ValueForm::Integer, {100000, 0}, false, 1, 2147483647,
     nullptr, nullptr},
    // Set by the array engine: 1 while an array is being edited. Any value is stored
    // so that the engine's watchers can tell other states apart.
    {L"ARRAYEDITSTATE", ZV_TYPE_SHORT, ValueForm::Integer, {0, 0}, false, 0, 0, nullptr, nullptr},
};
// clang-format on

std::vector<std::unique_ptr<zvcore::HostVariable>>& variables() {
  // Built once, on the first call. Each object sits behind its own pointer, so the addresses
  // handed out do not move when the vector grows.
  static std::vector<std::unique_ptr<zvcore::HostVariable>> all = [] {
    std::vector<std::unique_ptr<zvcore::HostVariable>> made;
    for (const VariableDefinition& definition : kVariables) {
      // The constructor stores the default, so this first pass also writes the defaults of the
      // header rows to the drawing.
      made.push_back(std::make_unique<zvcore::HostVariable>(definition));
    }
    return made;
  }();
  return all;
}

// Finds removed variables as well, so removing one twice does no harm.
zvcore::HostVariable* findAny(const std::wstring& name) {
  for (auto& variable : variables()) {
    if (zvcore::sameName(variable->name(), name)) return variable.get();
  }
  return nullptr;
}

}  // namespace

namespace zvcore {

HostVariable* findVariable(const std::wstring& name) {
  HostVariable* variable = findAny(name);
  return variable && variable->present ? variable : nullptr;
}

// Keeps the table's order. The pointers belong to the table and must not be deleted.
std::vector<HostVariable*> allVariables() {
  std::vector<HostVariable*> present;
  for (auto& variable : variables()) {
    if (variable->present) present.push_back(variable.get());
  }
  return present;
}

// Also drops the reactors and brings removed variables back. Header rows write their defaults to
// the working drawing, replacing the values it had.
void resetVariables() {
  for (auto& variable : variables()) variable->reset();
}

int removeReactorsOfModule(HMODULE module) {
  int removed = 0;
  // Goes over removed variables too, since they keep their reactors and a reset alone would drop
  // them.
  for (auto& variable : variables()) removed += variable->removeReactorsOf(module);
  return removed;
}

}  // namespace zvcore

ZvRxVariablesDictionary* ZvRxVariablesDictionary::get() {
  static ZvRxVariablesDictionary dictionary;
  return &dictionary;
}

ZvRxVariable* ZvRxVariablesDictionary::getVariable(const wchar_t* name) const {
  // Null is tested first because a std::wstring must not be built from a null pointer.
  return name ? zvcore::findVariable(name) : nullptr;
}

void zvcoreRemoveVariable(const wchar_t* name) {
  // Only hides the variable from lookups: the object, its value and its reactors stay, so pointers
  // obtained earlier remain valid.
  if (zvcore::HostVariable* variable = name ? findAny(name) : nullptr) variable->present = false;
}

void zvcoreSetViewCenter(double x, double y) {
  resbuf value{};
  value.restype = ZV_TYPE_POINT;
  value.value.point[0] = x;
  value.value.point[1] = y;
  // VIEWCTR is read-only, so setValue would refuse this; setByHost stores it and tells the
  // reactors if the centre moved. After the variable is removed, the call does nothing.
  if (zvcore::HostVariable* variable = zvcore::findVariable(L"VIEWCTR")) variable->setByHost(value);
}
