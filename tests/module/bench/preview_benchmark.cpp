// Benchmark (not a test): Preview of a 100 000-copy array with the module in a host in this
// process: from the click on Preview to the question on the command line, and from the
// answer "change it" to the dialog shown again over the restored drawing. Prints medians.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "resource_ids.h"
#include "array_dialog_window.h"
#include "bench_figures.h"
#include "zvcore_host.h"
#include "zvcore_input.h"
#include "zvcore_rx.h"
#include "zvcore_selection.h"
#include "zvdb.h"

extern "C" __declspec(dllexport) int ToolbarPlgComm(int command, int state, void* data) {
  return zvcoreRecordToolbarCall(command, state, data);
}

namespace {

using Clock = std::chrono::steady_clock;

// 250 rows of 400 columns: 100 000 items, MAXARRAY's default.
constexpr const wchar_t* kRows = L"250";
constexpr const wchar_t* kColumns = L"400";

enum class Phase { Opening, Previewing, Answered, Done };

struct Run {
  Phase phase = Phase::Opening;
  Clock::time_point click, question, answer, shownAgain;
  size_t entitiesWhileAsking = 0;
  size_t entitiesShownAgain = 0;
};

Run run;

size_t entityCount() {
  return zvdbHostApplicationServices()->workingDatabase()->entityIds().size();
}

// Typed into the page's edits as a user would leave them: each stored when it loses the
// focus, the last one by the Preview command itself.
void enterCountsAndPreview(HWND dialog) {
  HWND rows = GetDlgItem(FindWindowExW(dialog, nullptr, L"#32770", nullptr), IDC_ROWS);
  HWND columns = GetDlgItem(GetParent(rows), IDC_COLUMNS);
  SetFocus(rows);
  SetWindowTextW(rows, kRows);
  SetFocus(columns);
  SetWindowTextW(columns, kColumns);
  run.phase = Phase::Previewing;
  run.click = Clock::now();
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_PREVIEW_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PREVIEW_BUTTON)));
}

// The dialog's paints: the first starts the preview, the first after the answer stops the
// clock and cancels the dialog.
LRESULT CALLBACK queueHook(int code, WPARAM wParam, LPARAM lParam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && wParam == PM_REMOVE && msg->message == WM_PAINT && isArrayDialog(msg->hwnd)) {
    if (run.phase == Phase::Opening) {
      enterCountsAndPreview(msg->hwnd);
    } else if (run.phase == Phase::Answered) {
      run.shownAgain = Clock::now();
      run.entitiesShownAgain = entityCount();
      run.phase = Phase::Done;
      PostMessageW(msg->hwnd, WM_COMMAND, IDCANCEL, 0);
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Answers the question at once with Escape: "change it".
class ChangeItAnswer : public ZvInputSource {
 public:
  bool available() const override { return run.phase == Phase::Previewing; }
  ZvInputEvent next(const ZvInputRequest&) override {
    run.question = Clock::now();
    run.entitiesWhileAsking = entityCount();
    run.phase = Phase::Answered;
    ZvInputEvent escape;
    escape.kind = ZvInputEvent::Escape;
    run.answer = Clock::now();
    return escape;
  }
};

void preselectLine(const ZvDbObjectId& line) {
  zv_name entity = {0, 0}, set = {0, 0};
  zvdbGetEntityName(entity, line);
  zvedSSAdd(entity, set, set);
  zvedSSSetFirst(set, nullptr);
  zvedSSFree(set);
}

double milliseconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

int main() {
  HWND mainWindow =
      CreateWindowExW(0, L"STATIC", L"Benchmark host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                      900, 700, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  zvcoreSetMainWindow(mainWindow);
  zvcoreSetDrawingView(mainWindow);
  if (!zvrxLoadModule(L"ZvArray.plg", true, false)) {
    std::fprintf(stderr, "ZvArray.plg could not be loaded\n");
    return 1;
  }
  ZvDbObjectId line;
  zvdbHostApplicationServices()->workingDatabase()->appendEntity(
      std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{0.5, 0, 0}), &line);
  ChangeItAnswer answer;
  zvcoreSetScriptSource(&answer);
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, queueHook, nullptr, GetCurrentThreadId());
  constexpr int kRuns = 9;
  std::vector<double> toQuestion, toShownAgain;
  for (int i = 0; i < kRuns; ++i) {
    run = Run();
    preselectLine(line);
    zvcoreRunTypedLine(L"ARRAYCLASSIC");
    if (run.phase != Phase::Done || run.entitiesWhileAsking != 100000 ||
        run.entitiesShownAgain != 1) {
      std::fprintf(
          stderr,
          "run %d: the preview did not go as planned (%zu objects while asking, %zu after)\n", i,
          run.entitiesWhileAsking, run.entitiesShownAgain);
      return 1;
    }
    toQuestion.push_back(milliseconds(run.click, run.question));
    toShownAgain.push_back(milliseconds(run.answer, run.shownAgain));
  }
  UnhookWindowsHookEx(hook);
  zvcoreSetScriptSource(nullptr);
  zvrxUnloadModule(L"ZvArray.plg", false);
  DestroyWindow(mainWindow);
  bench::printFigure("preview of 100000 copies, click to question", toQuestion);
  bench::printFigure("preview of 100000 copies, answer to dialog shown over the restored drawing",
                     toShownAgain);
  return 0;
}
