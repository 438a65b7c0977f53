// Describing and listing the top-level windows of this process or of another.
#include "zvtest/window_query.h"

#include <cstdio>

#include "zvtest/controls.h"
#include "zvtest/driver_error.h"

namespace zvtest {
namespace {

// InternalGetWindowText reads the stored caption without sending a message, so listing
// windows never waits on a busy UI thread.
std::wstring storedCaption(HWND window) {
  // A caption of more than 511 characters is cut to fit the buffer. A result of 0, for no caption
  // or a failed call, gives an empty string.
  wchar_t text[512];
  int length = InternalGetWindowText(window, text, 512);
  return std::wstring(text, static_cast<size_t>(length > 0 ? length : 0));
}

// Window class names are case-insensitive in Windows, so "Button" and "BUTTON" must compare equal.
// The ordinal comparison does not depend on the user's locale.
bool sameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::string hexHandle(const void* handle) {
  // A 64-bit handle needs at most 19 characters: "0x", 16 digits and the terminator. Shorter
  // values are padded to 8 digits, so 0x1A2B becomes 0x00001A2B.
  char text[24];
  std::snprintf(text, sizeof text, "0x%08llX",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(handle)));
  return text;
}

}  // namespace

WindowQuery& WindowQuery::className(std::wstring name) {
  class_ = std::move(name);
  return *this;
}

// Shares caption_ with captionContains, so of the two the later call wins.
WindowQuery& WindowQuery::caption(std::wstring exact) {
  caption_ = std::move(exact);
  captionIsPart_ = false;
  return *this;
}

WindowQuery& WindowQuery::captionContains(std::wstring part) {
  caption_ = std::move(part);
  captionIsPart_ = true;
  return *this;
}

// A null owner is a criterion of its own: it asks for windows without an owner, whereas leaving
// this call out accepts any owner.
WindowQuery& WindowQuery::ownedBy(HWND owner) {
  owner_ = owner;
  return *this;
}

WindowQuery& WindowQuery::thread(DWORD threadId) {
  thread_ = threadId;
  return *this;
}

WindowQuery& WindowQuery::process(DWORD processId) {
  process_ = processId;
  return *this;
}

DWORD WindowQuery::processId() const { return process_.value_or(GetCurrentProcessId()); }

WindowQuery& WindowQuery::includeHidden() {
  visibleOnly_ = false;
  return *this;
}

// A criterion that was not set lets every window pass, except that the process falls back to the
// current one. Process starts at 0 so that a handle that is no longer a window, for which the call
// stores no id, does not match the current process.
bool WindowQuery::matches(HWND window) const {
  DWORD process = 0;
  DWORD thread = GetWindowThreadProcessId(window, &process);
  if (process != processId()) return false;
  if (thread_ && *thread_ != thread) return false;
  if (visibleOnly_ && !IsWindowVisible(window)) return false;
  if (owner_ && GetWindow(window, GW_OWNER) != *owner_) return false;
  if (class_ && !sameIgnoringCase(windowClass(window), *class_)) return false;
  if (caption_) {
    std::wstring text = storedCaption(window);
    // Picks the test for a mismatch: the part is not found, or the whole text differs. Both are
    // case-sensitive, unlike the class comparison.
    if (captionIsPart_ ? text.find(*caption_) == std::wstring::npos : text != *caption_)
      return false;
  }
  return true;
}

// Names only the criteria that were set. With visibleOnly_ on and the exact caption Labels, the
// result is: a visible top-level window with caption "Labels".
std::string WindowQuery::describe() const {
  std::string text = visibleOnly_ ? "a visible top-level window" : "a top-level window";
  if (class_) text += " of class \"" + toUtf8(*class_) + "\"";
  if (caption_)
    text += (captionIsPart_ ? " with caption containing \"" : " with caption \"") +
            toUtf8(*caption_) + "\"";
  if (owner_) text += *owner_ ? " owned by " + hexHandle(*owner_) : " without owner";
  if (thread_) text += " of thread " + std::to_string(*thread_);
  if (process_) text += " of process " + std::to_string(*process_);
  return text;
}

std::vector<HWND> topLevelWindows(DWORD processId) {
  struct Listing {
    DWORD processId;
    std::vector<HWND> windows;
  } listing{processId, {}};
  // The callback has to be a plain function pointer, so its lambda captures nothing and gets the
  // listing through the LPARAM. Returning TRUE keeps the enumeration going past windows of other
  // processes.
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& listing = *reinterpret_cast<Listing*>(context);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == listing.processId) listing.windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&listing));
  return listing.windows;
}

// Accepts a null or dead handle, which lets failure messages pass whatever they have: null gives
// "0x00000000 (no such window)".
std::string describeWindow(HWND window) {
  if (!IsWindow(window)) return hexHandle(window) + " (no such window)";
  std::string text = hexHandle(window) + " class=\"" + toUtf8(windowClass(window)) +
                     "\" caption=\"" + toUtf8(storedCaption(window)) + "\" " +
                     (IsWindowVisible(window) ? "visible" : "hidden") +
                     (IsWindowEnabled(window) ? "" : " disabled");
  if (HWND owner = GetWindow(window, GW_OWNER)) text += " owner=" + hexHandle(owner);
  text += " thread=" + std::to_string(GetWindowThreadProcessId(window, nullptr));
  return text;
}

std::string dumpTopLevelWindows() {
  std::string text = "top-level windows of this process (topmost first):\n";
  std::vector<HWND> windows = topLevelWindows();
  if (windows.empty()) text += "  (none)\n";
  for (HWND window : windows) text += "  " + describeWindow(window) + "\n";
  return text;
}

}  // namespace zvtest
