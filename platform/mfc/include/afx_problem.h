// Where the class library reports its own problems: a reporter the host installs.
#pragma once
#include "zvexport.h"
#include <windows.h>

typedef void (*AfxProblemReporter)(const wchar_t* text);

// The host installs its command-line writer here; until then problems go to the debugger
// output and standard error.
ZV_MFC_API void AfxSetProblemReporter(AfxProblemReporter reporter);
ZV_MFC_API void AfxReportProblem(const wchar_t* text);

// Reports a failed Win32 call with the system's error text; returns ok so calls can be
// wrapped in place: if (!AfxCheck(::Foo(), "Foo", __FILE__, __LINE__)) ...
ZV_MFC_API bool AfxCheckWin32(bool ok, const char* call, const char* file, int line);
#define AFX_CHECK(expr) AfxCheckWin32((expr) != 0, #expr, __FILE__, __LINE__)
