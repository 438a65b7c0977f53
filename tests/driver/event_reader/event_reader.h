// What the driver and its hook in another process agree on.
#pragma once

// The hook library, next to the executables, and its hook procedure (WH_CALLWNDPROC).
inline constexpr wchar_t kEventReaderLibrary[] = L"zvtest_event_reader.dll";
inline constexpr char kEventReaderHook[] = "zvtestReadEventsHook";
// Sent to a window of the hooked thread: its answer comes once the thread has read them.
inline constexpr wchar_t kReadEventsMessage[] = L"zvtest.ReadXEvents";
