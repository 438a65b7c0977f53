// Reads zvcad.startup (one module file name a line; empty lines and lines starting with
// ';' are skipped) and loads the modules from the application's folder.
#include "startup_modules.h"
#include <string>
#include <vector>
#include "text_file.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"

void loadStartupModules() {
  std::vector<std::wstring> lines;
  if (!readTextLines(zvcoreApplicationFolder() + L"\\zvcad.startup", lines)) return;
  for (const std::wstring& line : lines) {
    const size_t first = line.find_first_not_of(L" \t");
    if (first == std::wstring::npos || line[first] == L';') continue;
    const std::wstring name = line.substr(first, line.find_last_not_of(L" \t") + 1 - first);
    zvrxLoadModule(name.c_str(), true, false);
  }
}
