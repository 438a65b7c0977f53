// Window creation for CWnd objects: a creation hook attaches the object before the
// window's first message, so WM_NCCREATE and WM_CREATE already reach its table.
#include "afx_problem.h"
#include "afx_wnd.h"
#include "window_map.h"

namespace {
// Attaches a CWnd to its window while CreateWindowExW is still running, through a WH_CBT hook on
// the current thread. CreateEx calls HookWindowCreate, the hook procedure takes windowBeingCreated
// and subclasses the new window, and UnhookWindowCreate clears both variables. They are
// thread-local, so creations on different threads do not mix.
thread_local CWnd* windowBeingCreated = nullptr;
thread_local HHOOK creationHook = nullptr;

const wchar_t plainWindowClass[] = L"ZvMfcWindow";

bool registerPlainWindowClass() {
  // Registration runs on the first call only; later calls reuse the stored atom, and a zero from a
  // failure is kept too.
  static ATOM atom = [] {
    WNDCLASSEXW cls = {};
    cls.cbSize = sizeof(cls);
    cls.style = CS_DBLCLKS;
    cls.lpfnWndProc = ::DefWindowProcW;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.hCursor = ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    cls.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    cls.lpszClassName = plainWindowClass;
    ATOM registered = ::RegisterClassExW(&cls);
    AFX_CHECK(registered);
    return registered;
  }();
  return atom != 0;
}
}  // namespace

class CWndCreationHook {
 public:
  static LRESULT CALLBACK procedure(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && windowBeingCreated) {
      CWnd* wnd = windowBeingCreated;
      // Cleared before SubclassWindow, so a window created from inside it cannot be attached to
      // the same object.
      windowBeingCreated = nullptr;
      CWnd::UnhookWindowCreate();
      wnd->SubclassWindow((HWND)wParam);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
  }
};

void CWnd::HookWindowCreate() {
  windowBeingCreated = this;
  if (!creationHook) {
    creationHook =
        ::SetWindowsHookExW(WH_CBT, &CWndCreationHook::procedure, nullptr, ::GetCurrentThreadId());
    AFX_CHECK(creationHook);
  }
}

bool CWnd::UnhookWindowCreate() {
  // True means the hook has taken the pointer, so this is read before the next line clears it.
  bool attached = windowBeingCreated == nullptr;
  windowBeingCreated = nullptr;
  if (creationHook) {
    ::UnhookWindowsHookEx(creationHook);
    creationHook = nullptr;
  }
  return attached;
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
  if (!className) {
    if (!registerPlainWindowClass()) return FALSE;
    className = plainWindowClass;
  }
  HookWindowCreate();
  // The RECT holds edges: 10, 20, 110, 70 gives position 10, 20 and size 100 by 50. The id travels
  // in the menu argument for WS_CHILD windows only.
  HWND hwnd = ::CreateWindowExW(
      exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
      rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
      (style & WS_CHILD) ? (HMENU)(UINT_PTR)id : nullptr, ::GetModuleHandleW(nullptr), param);
  // The hook normally removed itself already; this covers a creation that failed before
  // HCBT_CREATEWND, such as one with an unknown class.
  UnhookWindowCreate();
  return AFX_CHECK(hwnd);
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style,
                  const RECT& rect, CWnd* parent, UINT id) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}
