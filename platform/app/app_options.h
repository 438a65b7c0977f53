// The application's command-line options.
#pragma once
#include <string>
#include <vector>

struct AppOptions {
  std::wstring drawing;     // DRAWING.dxf
  std::wstring script;      // --script FILE
  std::wstring save;        // --save FILE
  std::wstring screenshot;  // --screenshot FILE.png
  std::wstring log;         // --log FILE
  bool exit = false;        // --exit
  // What could not be understood, one message each, shown once the command line exists.
  std::vector<std::wstring> problems;
};

AppOptions parseAppOptions(int argc, wchar_t** argv);
