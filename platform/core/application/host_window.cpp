// The application's main window, drawing view and help viewer, as the application registers them,
// and the record of help requests that tests read.
#include "core_services.h"
#include "zvcore_host.h"
#include "zvcore_result.h"

namespace {

HWND mainWindow = nullptr;
HWND drawingView = nullptr;
ZvHelpViewer helpViewer = nullptr;
ZvHelpCall lastHelp;

}  // namespace

HWND kytw_morvMainWnd() { return mainWindow; }
void zvcoreSetMainWindow(HWND window) { mainWindow = window; }
HWND zvedGetMorvDwgView() { return drawingView; }
void zvcoreSetDrawingView(HWND view) { drawingView = view; }
void zvcoreSetHelpViewer(ZvHelpViewer viewer) { helpViewer = viewer; }
ZvHelpCall zvcoreLastHelpCall() { return lastHelp; }

int zvedHelp(const wchar_t* helpFile, const wchar_t* topic, int command) {
  lastHelp.helpFile = helpFile ? helpFile : L"";
  lastHelp.topic = topic ? topic : L"";
  lastHelp.command = command;
  ++lastHelp.count;
  if (!helpViewer) {
    zvcoreReportProblem(
        (L"Help for \"" + lastHelp.topic + L"\" cannot be shown: no help viewer.").c_str());
    return ZV_ERROR;
  }
  // The viewer reports its own problems (a missing file or topic).
  return helpViewer(lastHelp.helpFile.c_str(), lastHelp.topic.c_str(), command) ? ZV_NORMAL
                                                                                : ZV_ERROR;
}

namespace zvcore {
void resetHostWindow() {
  mainWindow = nullptr;
  drawingView = nullptr;
  helpViewer = nullptr;
  lastHelp = ZvHelpCall{};
}
}  // namespace zvcore
