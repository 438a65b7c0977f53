// KwHostTaskDialog: a definition from the host's file, its placeholder filled, shown with
// the system's task dialog (common controls 6: the application carries the manifest).
#include "zvui_task_dialog.h"
#include "pack_path.h"
#include "task_dialog_file.h"
#include "zvcore_host.h"
#include <commctrl.h>

namespace {
// Loads a task dialog definition and shows it. loadFromFile resolves the address, reads the entry
// for the key, fills the placeholder and sets m_loaded; showDialog refuses to run without that,
// then builds a TASKDIALOGCONFIG from m_content and returns the pressed button. Failures go to
// report and come back as false or -1.
void report(const std::wstring& text) { zvcoreReportProblem((L"Task dialogs: " + text).c_str()); }

void fillPlaceholder(std::wstring& text, const std::wstring& placeholder,
                     const std::wstring& value) {
  // The search resumes behind the inserted value, so a value that itself contains the placeholder
  // is not replaced again and the loop ends.
  for (size_t at = text.find(placeholder); at != std::wstring::npos;
       at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
}

// Key "name" with value "Plan" turns "Save {name}?" into "Save Plan?". A null value removes the
// placeholder. The key must not be null, which loadFromFile checks.
void fillPlaceholders(KwHostTaskDialogContent& content, const KwHostTaskDialogKeyValue& pair) {
  std::wstring placeholder = L"{" + std::wstring(pair.key) + L"}";
  std::wstring value = pair.value ? pair.value : L"";
  for (std::wstring* text :
       {&content.title, &content.mainInstruction, &content.content, &content.footer})
    fillPlaceholder(*text, placeholder, value);
  for (auto& button : content.buttons) fillPlaceholder(button.text, placeholder, value);
}

using TaskDialogIndirectFunction = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

// Looked up at run time, because a comctl32 before version 6 does not export the function; null
// then tells showDialog to report it.
TaskDialogIndirectFunction taskDialogIndirect() {
  // The application's manifest redirects this name to common controls 6; without one
  // the search stays in the system folder.
  HMODULE controls = ::GetModuleHandleW(L"comctl32.dll");
  if (!controls)
    controls = ::LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return controls
             ? (TaskDialogIndirectFunction)(void*)::GetProcAddress(controls, "TaskDialogIndirect")
             : nullptr;
}

// The names are matched exactly, case included; any other name gives a dialog without an icon.
PCWSTR iconResource(const std::wstring& icon) {
  if (icon == L"Information") return TD_INFORMATION_ICON;
  if (icon == L"Warning") return TD_WARNING_ICON;
  if (icon == L"Error") return TD_ERROR_ICON;
  if (icon == L"Shield") return TD_SHIELD_ICON;
  return nullptr;
}

// The pointer belongs to text, so the string must outlive its use in the configuration.
const wchar_t* orNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }
}  // namespace

KwHostTaskDialog::KwHostTaskDialog() : m_content(std::make_unique<KwHostTaskDialogContent>()) {}
KwHostTaskDialog::~KwHostTaskDialog() = default;

bool KwHostTaskDialog::loadFromFile(const wchar_t* packPath, const wchar_t* dictKey,
                                    const KwHostTaskDialogKeyValue* pair, int pairFlag) {
  // The earlier definition is dropped first, so after a failed load showDialog cannot show the old
  // one.
  m_loaded = false;
  *m_content = KwHostTaskDialogContent();
  std::wstring file, why;
  if (!dictKey || !*dictKey) {
    report(L"a task dialog was asked for without a key");
    return false;
  }
  if (!resolvePackPath(packPath, file, why)) {
    report(why);
    return false;
  }
  // Filled apart from m_content and moved in only once reading and replacing are done, so a failed
  // read leaves no half-filled definition behind.
  KwHostTaskDialogContent content;
  if (readTaskDialogDefinition(file, dictKey, content, why) != DefinitionRead::Found) {
    report(why);
    return false;
  }
  if (pairFlag && pair && pair->key && *pair->key) fillPlaceholders(content, *pair);
  *m_content = std::move(content);
  m_loaded = true;
  return true;
}

int KwHostTaskDialog::showDialog(HWND parent) {
  if (!m_loaded) {
    report(L"showDialog was called without a loaded definition");
    return -1;
  }
  TaskDialogIndirectFunction show = taskDialogIndirect();
  if (!show) {
    report(
        L"the system's task dialog is missing; the application needs the common controls 6 "
        L"manifest");
    return -1;
  }
  const KwHostTaskDialogContent& content = *m_content;
  std::vector<TASKDIALOG_BUTTON> buttons;
  // The button entries only point to the texts in m_content, which must stay unchanged until the
  // dialog closes.
  for (const auto& button : content.buttons) buttons.push_back({button.id, button.text.c_str()});
  TASKDIALOGCONFIG config = {};
  config.cbSize = sizeof(config);
  config.hwndParent = parent;
  config.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
  if (content.commonButtons & TDCBF_CANCEL_BUTTON) config.dwFlags |= TDF_ALLOW_DIALOG_CANCELLATION;
  config.dwCommonButtons = content.commonButtons;
  config.pszWindowTitle = orNull(content.title);
  config.pszMainIcon = iconResource(content.icon);
  config.pszMainInstruction = orNull(content.mainInstruction);
  config.pszContent = orNull(content.content);
  config.pszFooter = orNull(content.footer);
  config.cButtons = (UINT)buttons.size();
  config.pButtons = buttons.empty() ? nullptr : buttons.data();
  config.nDefaultButton = content.defaultButton;
  // Receives the id of the chosen button, either a common one such as IDOK (1) or an id from the
  // definition.
  int pressed = 0;
  HRESULT hr = show(&config, &pressed, nullptr, nullptr);
  if (FAILED(hr)) {
    wchar_t text[96];
    swprintf(text, 96, L"the task dialog could not be shown (0x%08lX)", (unsigned long)hr);
    report(text);
    return -1;
  }
  return pressed;
}
