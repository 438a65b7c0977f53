// The listed input source of the core's tests.
#include "host_fixture.h"

// Queues one answer and returns the object, so that a test can chain its answers in the order the
// prompts will take them. The public methods each build one event and hand it on to this one.
ListedInput& ListedInput::add(ZvInputEvent event) {
  events_.push_back(std::move(event));
  return *this;
}

ListedInput& ListedInput::type(const std::wstring& line) {
  ZvInputEvent event;
  event.text = line;
  return add(event);
}

ListedInput& ListedInput::pick(double x, double y) {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Point;
  event.origin = ZvInputEvent::Pick;
  event.point[0] = x;
  event.point[1] = y;
  return add(event);
}

ListedInput& ListedInput::key(wchar_t character) {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Key;
  event.text = std::wstring(1, character);
  return add(event);
}

ListedInput& ListedInput::escape() {
  ZvInputEvent event;
  event.kind = ZvInputEvent::Escape;
  return add(event);
}

ListedInput& ListedInput::rightClick() {
  ZvInputEvent event;
  event.kind = ZvInputEvent::RightClick;
  return add(event);
}

// The request is recorded before the answer is taken, with a null prompt kept as an empty string.
// At least one event must be left, which available() tells.
ZvInputEvent ListedInput::next(const ZvInputRequest& request) {
  prompts.push_back(request.prompt ? request.prompt : L"");
  modes.push_back(request.mode);
  ZvInputEvent event = events_.front();
  events_.pop_front();
  return event;
}
