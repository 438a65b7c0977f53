// zvediReadInputDevices: one raw input event (a key, a pick, a right click) for a
// command that waits for the user's reaction.
#include "prompt_reader.h"

namespace {

void setShort(resbuf* value, short number) {
  value->restype = ZV_TYPE_SHORT;
  value->value.shortValue = number;
}

}  // namespace

int zvediReadInputDevices(int, int* kind, resbuf* value) {
  if (!kind || !value) return ZV_ERROR;
  zvcore::PromptReader reader(L"", ZvInputRequest::SingleKey);
  for (;;) {
    const std::optional<ZvInputEvent> event = reader.read();
    if (!event) return ZV_ERROR;
    switch (event->kind) {
      case ZvInputEvent::Escape:
        return ZV_CANCEL;
      case ZvInputEvent::Line:
      case ZvInputEvent::Key:
        // An empty line is Enter; of a typed line the first character counts.
        *kind = ZV_INPUT_KEY;
        setShort(value, static_cast<short>(event->text.empty() ? 13 : event->text[0]));
        return ZV_NORMAL;
      case ZvInputEvent::Point:
        *kind = ZV_INPUT_PICK;
        value->restype = ZV_TYPE_POINT;
        std::copy(event->point, event->point + 3, value->value.point);
        return ZV_NORMAL;
      case ZvInputEvent::RightClick:
        *kind = ZV_INPUT_RIGHT_CLICK;
        setShort(value, 0);
        return ZV_NORMAL;
      case ZvInputEvent::SelectionSet:
        if (!reader.refuse(*event, L"A key, a pick or a right click is required.")) return ZV_ERROR;
        break;
    }
  }
}
