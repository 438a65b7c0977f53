// The person at the test host: the main window's keys and clicks answer prompts.
#include "host_user_input.h"

#include <commctrl.h>
#include <windowsx.h>

#include "zvcore_host.h"

namespace zvtest {

namespace {

// Turns the main window's messages into answers to the host's prompts. While a HostUserInput
// lives, the window is subclassed: windowProc offers each message to handle, which either delivers
// an event to input_ and takes the message, or leaves it to the window's own procedure. The host
// gets the window as drawing view and input_ as its source in the constructor, and loses both in
// the destructor.
ZvInputEvent eventOf(ZvInputEvent::Kind kind, ZvInputEvent::Origin origin) {
  ZvInputEvent event;
  event.kind = kind;
  event.origin = origin;
  return event;
}

}  // namespace

HostUserInput::HostUserInput(HWND mainWindow) : window_(mainWindow) {
  // The object's address travels as reference data and comes back as self. The procedure and the
  // id 1 together name the subclass, so the removal must pass the same pair.
  SetWindowSubclass(window_, windowProc, 1, reinterpret_cast<DWORD_PTR>(this));
  zvcoreSetDrawingView(window_);
  zvcoreSetInteractiveSource(&input_);
}

HostUserInput::~HostUserInput() {
  // The host must let go of input_ before the member is destroyed.
  zvcoreSetInteractiveSource(nullptr);
  zvcoreSetDrawingView(nullptr);
  RemoveWindowSubclass(window_, windowProc, 1);
}

// True when the message was an answer (or part of one) and is taken here.
bool HostUserInput::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE)
        input_.deliver(eventOf(ZvInputEvent::Escape, ZvInputEvent::Keyboard));
      if (wParam == VK_RETURN) input_.deliver(eventOf(ZvInputEvent::Key, ZvInputEvent::Keyboard));
      // Other keys are not taken here; those with a character are delivered when their WM_CHAR
      // comes.
      return wParam == VK_ESCAPE || wParam == VK_RETURN;
    case WM_CHAR: {
      // Enter and Escape were taken as keys.
      if (wParam == L'\r' || wParam == 27) return true;
      ZvInputEvent key = eventOf(ZvInputEvent::Key, ZvInputEvent::Keyboard);
      key.text = std::wstring(1, static_cast<wchar_t>(wParam));
      input_.deliver(key);
      return true;
    }
    case WM_LBUTTONUP: {
      RECT client;
      GetClientRect(window_, &client);
      ZvInputEvent pick = eventOf(ZvInputEvent::Point, ZvInputEvent::Pick);
      pick.point[0] = GET_X_LPARAM(lParam);
      // Client y grows downwards, the drawing's upwards: in a client area 600 high, a click at y
      // 80 becomes 520.
      pick.point[1] = client.bottom - GET_Y_LPARAM(lParam);
      input_.deliver(pick);
      return true;
    }
    case WM_RBUTTONUP:
      input_.deliver(eventOf(ZvInputEvent::RightClick, ZvInputEvent::Pick));
      return true;
    default:
      return false;
  }
}

LRESULT CALLBACK HostUserInput::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
  if (reinterpret_cast<HostUserInput*>(self)->handle(message, wParam, lParam)) return 0;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace zvtest
