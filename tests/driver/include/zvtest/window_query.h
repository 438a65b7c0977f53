// Describing and listing the top-level windows of this process.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace zvtest {

// Which top-level window to look for; every field left unset matches anything.
// Only windows of one process are considered: this one unless another is named.
class WindowQuery {
 public:
  WindowQuery& className(std::wstring name);
  WindowQuery& caption(std::wstring exact);
  WindowQuery& captionContains(std::wstring part);
  WindowQuery& ownedBy(HWND owner);  // GW_OWNER; nullptr means "has no owner"
  WindowQuery& thread(DWORD threadId);
  WindowQuery& process(DWORD processId);  // another process's windows instead of this one's
  WindowQuery& includeHidden();           // by default only visible windows match

  bool matches(HWND window) const;
  std::string describe() const;
  DWORD processId() const;

 private:
  std::optional<std::wstring> class_;
  std::optional<std::wstring> caption_;
  bool captionIsPart_ = false;
  std::optional<HWND> owner_;
  std::optional<DWORD> thread_;
  std::optional<DWORD> process_;
  bool visibleOnly_ = true;
};

// Top-level windows of a process (this one unless named), in z-order (topmost first).
std::vector<HWND> topLevelWindows(DWORD processId = GetCurrentProcessId());

// One line: handle, class, caption, visible/hidden, owner, thread.
std::string describeWindow(HWND window);

// Every top-level window of this process, one describeWindow line each.
std::string dumpTopLevelWindows();

}  // namespace zvtest
