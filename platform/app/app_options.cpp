// Reads the application's options: [DRAWING.dxf] --script FILE --save FILE
// --screenshot FILE.png --log FILE --exit.
#include "app_options.h"

namespace {

struct FileOption {
  const wchar_t* name;
  std::wstring AppOptions::*field;
};

// Pairs an option's spelling with the string member it fills, so another option that takes a file
// needs a field and a row here, while the parser stays as it is.
const FileOption kFileOptions[] = {
    {L"--script", &AppOptions::script},
    {L"--save", &AppOptions::save},
    {L"--screenshot", &AppOptions::screenshot},
    {L"--log", &AppOptions::log},
};

// The match is exact and case-sensitive, so --Save finds no row and is reported as unknown. The
// result points into the constant table and needs no freeing.
const FileOption* fileOption(const std::wstring& argument) {
  for (const FileOption& option : kFileOptions) {
    if (argument == option.name) return &option;
  }
  return nullptr;
}

}  // namespace

AppOptions parseAppOptions(int argc, wchar_t** argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::wstring argument = argv[i];
    if (argument == L"--exit") {
      options.exit = true;
    } else if (const FileOption* option = fileOption(argument)) {
      if (i + 1 < argc) {
        // Stepping i here consumes the file name, so the loop does not read it again as the
        // drawing.
        options.*(option->field) = argv[++i];
      } else {
        options.problems.push_back(L"The option " + argument + L" needs a file name.");
      }
    } else if (argument.rfind(L"--", 0) == 0) {
      options.problems.push_back(L"Unknown option " + argument + L" ignored.");
    } else if (options.drawing.empty()) {
      options.drawing = argument;
    } else {
      options.problems.push_back(L"Only one drawing can be opened; " + argument + L" ignored.");
    }
  }
  return options;
}
