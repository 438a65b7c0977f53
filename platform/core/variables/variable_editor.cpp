// Shows a variable's value and takes a new one typed on the command line, checked by
// the variable itself.
#include "variable_editor.h"
#include <algorithm>
#include "command_line.h"
#include "names.h"
#include "prompt_loop.h"
#include "value_text.h"

namespace zvcore {

namespace {

// Turns a variable's value into text and typed text back into a value, following the form in its
// definition. editVariable shows the present value in the prompt, and its interpreter parses the
// answer and gives it to setValue, which has the last word on type and range. A failure at either
// step becomes a refusal, so the prompt can ask again.
std::wstring rangeText(const VariableDefinition& definition) {
  if (definition.minimum == definition.maximum) return L"The value is not accepted.";
  return L"The value must be between " + std::to_wstring(definition.minimum) + L" and " +
         std::to_wstring(definition.maximum) + L".";
}

// The value typed for the variable, as the record to write; false when the text is no
// value of the variable's form.
bool valueFromText(const HostVariable& variable, const std::wstring& text, resbuf& value) {
  value = resbuf{};
  switch (variable.definition().form) {
    case ValueForm::Integer: {
      long long number;
      // The parsed number has 64 bits, so it is checked before the cast to 32. A short variable's
      // narrower range is left to setValue.
      if (!parseInteger(text, number) || number < -2147483648LL || number > 2147483647LL)
        return false;
      value.restype = ZV_TYPE_LONG;
      value.value.longValue = static_cast<int>(number);
      return true;
    }
    case ValueForm::Real:
      value.restype = ZV_TYPE_REAL;
      return parseReal(text, value.value.real);
    case ValueForm::Angle:
      value.restype = ZV_TYPE_REAL;
      return parseAngleValue(text, value.value.real);
    case ValueForm::Point: {
      // With the origin as last point, a relative "@3,4" means the same as "3,4".
      const double origin[3] = {0, 0, 0};
      value.restype = ZV_TYPE_POINT;
      return parsePoint(text, origin, value.value.point);
    }
  }
  return false;
}

}  // namespace

std::wstring valueText(const HostVariable& variable) {
  resbuf value{};
  variable.getValue(&value);
  switch (variable.definition().form) {
    case ValueForm::Integer:
      // Short and long variables share the Integer form, so the record's type decides which member
      // to read.
      return std::to_wstring(value.restype == ZV_TYPE_SHORT ? value.value.shortValue
                                                            : value.value.longValue);
    case ValueForm::Real:
      return realText(value.value.real);
    case ValueForm::Angle:
      return angleValueText(value.value.real);
    case ValueForm::Point:
      return realText(value.value.point[0]) + L"," + realText(value.value.point[1]);
  }
  return L"";
}

void editVariable(HostVariable& variable) {
  const std::wstring name = upperName(variable.name());
  if (variable.isReadOnly()) {
    CommandLine::instance().message(name + L" = " + valueText(variable) + L" (read only)");
    return;
  }
  const std::wstring prompt = L"Enter new value for " + name + L" <" + valueText(variable) + L">: ";
  PromptReader reader(prompt.c_str());
  // Passing true keeps an empty response away from this interpreter, and so the value stays as it
  // is.
  askUntilAnswered(reader, true, [&variable](const ZvInputEvent& event) {
    resbuf value{};
    const bool isText = event.kind == ZvInputEvent::Line || event.kind == ZvInputEvent::Key;
    // A picked point suits only a point variable; for other forms it is neither point nor text
    // here and is refused.
    const bool isPoint =
        event.kind == ZvInputEvent::Point && variable.definition().form == ValueForm::Point;
    if (isPoint) {
      value.restype = ZV_TYPE_POINT;
      std::copy(event.point, event.point + 3, value.value.point);
    } else if (!isText || !valueFromText(variable, event.text, value)) {
      return Outcome::refused(L"Invalid value for " + upperName(variable.name()) + L".");
    }
    // Text may parse and still be out of range: 9 for LUPREC gets this far and is refused with the
    // limits 0 and 8.
    if (variable.setValue(&value) != ZV_NORMAL)
      return Outcome::refused(rangeText(variable.definition()));
    return Outcome{};
  });
}

}  // namespace zvcore
