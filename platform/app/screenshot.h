// A picture of a window written as PNG.
#pragma once
#include <windows.h>
#include <string>

// Captures the window as it is on screen and writes it; failures are reported on the
// command line. True when the file was written.
bool writeWindowPng(HWND window, const std::wstring& path);
