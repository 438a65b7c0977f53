// The command line: history edit, prompt and input edit. Enter (or a space where a
// prompt takes no spaces) hands the typed line to the waiting prompt or runs it as a
// command; Escape cancels; Up and Down recall earlier lines.
#include "command_line_window.h"
#include <commctrl.h>
#include "zvcore_interactive_input.h"
#include "zvcore_host.h"

namespace {

// The history keeps its most recent part; an edit control slows down with huge text.
constexpr int kHistoryKept = 200000;
constexpr int kLineHeight = 16;
constexpr int kHistoryLines = 6;

// A multiline edit control breaks lines at a carriage return and line feed pair, so "a\nb" has to
// become "a\r\nb" before it goes into the history.
std::wstring withWindowsLineEnds(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

HWND makeChild(HWND parent, const wchar_t* cls, DWORD style, int id) {
  // The controls start with no size and get their places from layout(). For a child window the
  // menu argument carries the control id.
  HWND child = CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  ZV_CHECK_WIN32(child);
  if (child)
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  return child;
}

ZvInputEvent keyboardEvent(ZvInputEvent::Kind kind, const std::wstring& text = L"") {
  ZvInputEvent event;
  event.kind = kind;
  event.origin = ZvInputEvent::Keyboard;
  event.text = text;
  return event;
}

}  // namespace

CommandLineWindow::CommandLineWindow(InteractiveInput& input,
                                     void (*runTypedLine)(const std::wstring&))
    : input_(input), runTypedLine_(runTypedLine) {}

bool CommandLineWindow::create(HWND parent) {
  history_ =
      makeChild(parent, L"EDIT",
                WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, kHistoryId);
  prompt_ = makeChild(parent, L"STATIC", SS_LEFTNOWORDWRAP, kPromptId);
  edit_ = makeChild(parent, L"EDIT", WS_BORDER | ES_AUTOHSCROLL, kInputId);
  if (!history_ || !prompt_ || !edit_) return false;
  // The subclass keeps a raw pointer to this object, so the object must stay at its address for as
  // long as the edit can receive messages.
  return ZV_CHECK_WIN32(SetWindowSubclass(edit_, inputProc, 1, reinterpret_cast<DWORD_PTR>(this)));
}

// Room for six history lines and the input line plus 12 pixels of margins: 16 * 7 + 12 = 124.
int CommandLineWindow::preferredHeight() const { return kLineHeight * (kHistoryLines + 1) + 12; }

void CommandLineWindow::layout(const RECT& area) {
  const int width = area.right - area.left;
  // Placed from the bottom up, so the history takes whatever height is left. In an area from 0 to
  // 124 the input row starts at 102 and is 22 high, and the history gets the 102 above it.
  const int inputTop = area.bottom - kLineHeight - 6;
  MoveWindow(history_, area.left, area.top, width, inputTop - area.top, TRUE);
  const int promptWidth = width / 2;
  MoveWindow(prompt_, area.left + 2, inputTop + 3, promptWidth - 4, kLineHeight, TRUE);
  MoveWindow(edit_, area.left + promptWidth, inputTop, width - promptWidth, kLineHeight + 6, TRUE);
}

void CommandLineWindow::show(const std::wstring& text) {
  const size_t lastEnd = text.find_last_of(L'\n');
  // Keeps only what follows the last line end, as that is the prompt still open: "Done\nCommand: "
  // leaves "Command: ". Text without a line end extends the open line, so a prompt may arrive in
  // pieces. This happens even before the controls exist.
  openLine_ = lastEnd == std::wstring::npos ? openLine_ + text : text.substr(lastEnd + 1);
  if (!history_) return;
  if (GetWindowTextLengthW(history_) > kHistoryKept) {
    // Past 200000 characters the oldest 100000 go at once, so trimming is rare and not repeated
    // for each text shown.
    SendMessageW(history_, EM_SETSEL, 0, kHistoryKept / 2);
    SendMessageW(history_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  }
  const std::wstring shown = withWindowsLineEnds(text);
  SendMessageW(history_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessageW(history_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(shown.c_str()));
  SetWindowTextW(prompt_, openLine_.c_str());
}

void CommandLineWindow::focusInput() {
  if (edit_) SetFocus(edit_);
}

void CommandLineWindow::submit() {
  const int length = GetWindowTextLengthW(edit_);
  // GetWindowTextW also writes a terminating null, so the buffer has one character more than the
  // text and is cut back afterwards.
  std::wstring line(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(edit_, line.data(), length + 1);
  line.resize(static_cast<size_t>(length));
  // The edit is emptied and the line remembered before it is handed on, because the command it
  // starts may show text or wait for further input before the call returns.
  SetWindowTextW(edit_, L"");
  // An empty line is not worth recalling, but it is still handed on below, since a bare Enter is
  // an answer too.
  if (!line.empty()) typed_.push_back(line);
  recallIndex_ = typed_.size();
  if (input_.waiting()) {
    input_.deliver(keyboardEvent(ZvInputEvent::Line, line));
  } else if (!zvcoreCommandActive()) {
    // Reached only when no command is active. While one is busy without waiting for input the line
    // is not run, though it can still be recalled.
    runTypedLine_(line);
  }
}

void CommandLineWindow::recall(int step) {
  if (typed_.empty()) return;
  // Signed arithmetic lets a step up from index 0 give -1, which the range check then refuses.
  const long long index = static_cast<long long>(recallIndex_) + step;
  if (index < 0 || index > static_cast<long long>(typed_.size())) return;
  recallIndex_ = static_cast<size_t>(index);
  const std::wstring text = recallIndex_ < typed_.size() ? typed_[recallIndex_] : L"";
  SetWindowTextW(edit_, text.c_str());
  SendMessageW(edit_, EM_SETSEL, text.size(), text.size());
}

// True when the key was taken here.
bool CommandLineWindow::onInputKey(UINT message, WPARAM key) {
  const bool singleKey = input_.waiting() && input_.request().mode == ZvInputRequest::SingleKey;
  if (message == WM_KEYDOWN) {
    switch (key) {
      case VK_ESCAPE:
        SetWindowTextW(edit_, L"");
        input_.deliver(keyboardEvent(ZvInputEvent::Escape));
        return true;
      case VK_RETURN:
        if (singleKey) {
          // An empty text tells the prompt that Enter was pressed, as no character belongs to it.
          input_.deliver(keyboardEvent(ZvInputEvent::Key, L""));
        } else {
          submit();
        }
        return true;
      case VK_UP:
        recall(-1);
        return true;
      case VK_DOWN:
        recall(1);
        return true;
      default:
        return false;
    }
  }
  // WM_CHAR: Enter and Escape were handled as keys; a space ends the response unless
  // the prompt takes spaces.
  if (key == L'\r' || key == 27) return true;
  if (singleKey) {
    input_.deliver(keyboardEvent(ZvInputEvent::Key, std::wstring(1, static_cast<wchar_t>(key))));
    return true;
  }
  // With no prompt waiting a space ends the command name, so typing "LINE " runs LINE without
  // Enter.
  const bool spaceIsText = input_.waiting() && input_.request().spacesAllowed;
  if (key == L' ' && !spaceIsText) {
    submit();
    return true;
  }
  return false;
}

LRESULT CALLBACK CommandLineWindow::inputProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  if ((message == WM_KEYDOWN || message == WM_CHAR) &&
      reinterpret_cast<CommandLineWindow*>(self)->onInputKey(message, wParam)) {
    // A key taken here must not reach the edit as well, or it would also be inserted or acted on
    // there.
    return 0;
  }
  if (message == WM_GETDLGCODE)
    return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
  // Windows gives the wheel to the focus, which is here (Wine gives it to the window under
  // the cursor); the main window hands it to the view.
  if (message == WM_MOUSEWHEEL) return SendMessageW(GetParent(window), message, wParam, lParam);
  return DefSubclassProc(window, message, wParam, lParam);
}
