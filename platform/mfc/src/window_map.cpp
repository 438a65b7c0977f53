// The HWND-to-object map: permanent entries for attached objects, owned temporary wrappers.
#include "window_map.h"
#include "afx_problem.h"
#include "temporary_wrappers.h"

namespace {
// Keeps two tables from window handle to object: permanent entries, which point to objects owned
// elsewhere, and temporary wrappers, which the second table owns. Callers look in the permanent
// one first and fall back to a temporary wrapper.
std::unordered_map<HWND, CWnd*>& permanentMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

TemporaryWrappers<HWND, CWnd>& temporaryMap() {
  static TemporaryWrappers<HWND, CWnd> map;
  return map;
}
}  // namespace

CWnd* CWndMap::permanent(HWND hwnd) {
  auto found = permanentMap().find(hwnd);
  return found == permanentMap().end() ? nullptr : found->second;
}

bool CWndMap::add(HWND hwnd, CWnd* wnd) {
  // emplace leaves an existing entry untouched, so the first object keeps the window.
  if (!permanentMap().emplace(hwnd, wnd).second) {
    AfxReportProblem(
        L"Class library: a window was attached to a second object; the second attach is refused.");
    return false;
  }
  return true;
}

void CWndMap::remove(HWND hwnd) { permanentMap().erase(hwnd); }

CWnd* CWndMap::temporary(HWND hwnd) {
  return temporaryMap().wrap(hwnd, [](HWND handle) {
    auto wrapper = std::make_unique<CWnd>();
    // Set directly and not through Attach, which would make a permanent entry.
    wrapper->m_hWnd = handle;
    wrapper->m_bTemporary = true;  // a wrapper never destroys what it wraps
    return wrapper;
  });
}

void CWndMap::dropDeadTemporaries() {
  // Deletes the wrappers, so pointers to them must not outlive their window.
  temporaryMap().dropDead([](HWND handle) { return ::IsWindow(handle) != FALSE; });
}
