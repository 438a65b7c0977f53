// The window classes that tests register for their own host and page windows.
#pragma once

#include <windows.h>

namespace zvtest {

// Registers className for this executable with the procedure and the arrow cursor; a
// second registration of the same name fails harmlessly and keeps the first.
void registerWindowClass(const wchar_t* className, WNDPROC procedure);

}  // namespace zvtest
