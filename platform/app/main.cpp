// zvcad.exe: the host application. See application.h for what a session does.
#include <windows.h>
#include <shellapi.h>
#include "app_options.h"
#include "application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  AppOptions options = argv ? parseAppOptions(argc, argv) : AppOptions{};
  if (argv) LocalFree(argv);
  Application application(std::move(options));
  return application.run();
}
