// zvedCommandS's typed arguments as input events, taken in order by the command's
// prompts.
#include "argument_feed.h"
#include <algorithm>
#include "value_text.h"
#include "zvcore_variables.h"

namespace zvcore {

namespace {

// Points and selection sets start from this event too and then change its kind, so everything
// queued here has the Argument origin.
ZvInputEvent textEvent(const std::wstring& text) {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Line;
  event.origin = ZvInputEvent::Argument;
  event.text = text;
  return event;
}

}  // namespace

// Each type code is followed by its value, up to ZV_TYPE_END. An unknown type ends the reading,
// because the size of its value is not known and the next code could not be found. Events queued
// before a failure stay in events_.
bool ArgumentFeed::read(int firstType, va_list values) {
  for (int type = firstType; type != ZV_TYPE_END; type = va_arg(values, int)) {
    switch (type) {
      case ZV_TYPE_TEXT: {
        const wchar_t* text = va_arg(values, const wchar_t*);
        // A null text becomes an empty line, which prompts treat like Enter.
        events_.push_back(textEvent(text ? text : L""));
        break;
      }
      case ZV_TYPE_SHORT:
      case ZV_TYPE_LONG:
        // A short is promoted to int when passed through variable arguments, so both types are
        // read as int.
        events_.push_back(textEvent(std::to_wstring(va_arg(values, int))));
        break;
      case ZV_TYPE_REAL:
        events_.push_back(textEvent(realText(va_arg(values, double))));
        break;
      case ZV_TYPE_POINT: {
        const double* point = va_arg(values, const double*);
        if (!point) return false;
        ZvInputEvent event = textEvent(L"");
        event.kind = ZvInputEvent::Point;
        std::copy(point, point + 3, event.point);
        events_.push_back(event);
        break;
      }
      case ZV_TYPE_SELSET: {
        const long long* name = va_arg(values, const long long*);
        if (!name) return false;
        ZvInputEvent event = textEvent(L"");
        event.kind = ZvInputEvent::SelectionSet;
        event.set[0] = name[0];
        event.set[1] = name[1];
        events_.push_back(event);
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// Call only while available() is true, as the choice of the input source does.
ZvInputEvent ArgumentFeed::next(const ZvInputRequest&) { return events_[next_++]; }

bool ArgumentFeed::echoes() const { return ShareZVSysVar::getCMDECHO() != 0; }

// When the next event is not a line, it stays in the queue for a prompt and name is left
// unchanged.
bool ArgumentFeed::takeCommandName(std::wstring& name) {
  if (!available() || events_[next_].kind != ZvInputEvent::Line) return false;
  name = events_[next_++].text;
  return true;
}

}  // namespace zvcore
