// Waiting for windows and conditions, always with a timeout, by polling with a short wait.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "zvtest/window_query.h"

namespace zvtest {

using Timeout = std::chrono::milliseconds;
inline constexpr Timeout kDefaultTimeout{5000};

// Polls condition until it holds; on timeout throws DriverError saying what was awaited,
// followed by a dump of the top-level windows.
void waitUntil(const std::function<bool()>& condition, std::string_view what,
               Timeout timeout = kDefaultTimeout);
// The same, with the state at the timeout (for instance "focus is on ...") in the message.
void waitUntil(const std::function<bool()>& condition, std::string_view what,
               const std::function<std::string()>& stateAtTimeout,
               Timeout timeout = kDefaultTimeout);

// The first matching top-level window in z-order.
HWND waitForWindow(const WindowQuery& query, Timeout timeout = kDefaultTimeout);

// A control with this id anywhere below parent (nested children included).
HWND waitForControl(HWND parent, int id, Timeout timeout = kDefaultTimeout);

void waitVisible(HWND window, Timeout timeout = kDefaultTimeout);
void waitHidden(HWND window, Timeout timeout = kDefaultTimeout);
void waitDestroyed(HWND window, Timeout timeout = kDefaultTimeout);
void waitEnabled(HWND window, bool enabled, Timeout timeout = kDefaultTimeout);

}  // namespace zvtest
