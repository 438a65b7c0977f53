// One system variable of the host: its type, default, range, where its value lives, and
// its reactors.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "zvcore_variables.h"

namespace zvcore {

// How a variable's value is shown and typed on the command line.
enum class ValueForm { Integer, Real, Angle, Point };

struct VariableDefinition {
  const wchar_t* name;
  short type;
  ValueForm form;
  double defaultValue[2];  // first entry for a single value; both for a point
  bool readOnly;
  int minimum, maximum;  // range of an integer; equal when unbounded
  // A value kept in the working drawing's header instead of the variable itself.
  void (*load)(resbuf& value);
  void (*store)(const resbuf& value);
};

class HostVariable : public ZvRxVariable {
 public:
  explicit HostVariable(const VariableDefinition& definition);

  const wchar_t* name() const override { return definition_.name; }
  short typeCode() const override { return definition_.type; }
  bool isReadOnly() const override { return definition_.readOnly; }
  int getValue(resbuf* out) const override;
  int setValue(const resbuf* value) override;
  void addReactor(ZvRxVariableReactor* reactor) override;
  void removeReactor(ZvRxVariableReactor* reactor) override;

  const VariableDefinition& definition() const { return definition_; }
  // A change by the host itself, which a read-only variable accepts.
  int setByHost(const resbuf& value);
  // Back to the default, without reactors and without telling anyone.
  void reset();
  // Drops the reactors that live in the module; their number.
  int removeReactorsOf(HMODULE module);

  bool present = true;

 private:
  resbuf current() const;
  void store(const resbuf& value);
  bool convert(const resbuf& in, resbuf& out) const;
  bool isRegistered(ZvRxVariableReactor* reactor) const;

  VariableDefinition definition_;
  resbuf own_{};
  std::vector<ZvRxVariableReactor*> reactors_;
};

// The variable of that name if the host has it now.
HostVariable* findVariable(const std::wstring& name);
std::vector<HostVariable*> allVariables();
void resetVariables();

bool sameValue(const resbuf& a, const resbuf& b);

}  // namespace zvcore
