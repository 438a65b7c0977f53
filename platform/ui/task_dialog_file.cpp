// The definitions file: <TaskDialog x:Key="..." Title MainInstruction Content Footer Icon
// CommonButtons DefaultButton> with optional <Button Id Text/> children, read with XmlLite
// (taken from the system folder by full path; it has no import library here).
#include "task_dialog_file.h"
#include <windows.h>
#include <commctrl.h>
#include <shlwapi.h>
#include <xmllite.h>
#include <cwchar>
#include <cwctype>

namespace {
// IID_IXmlReader, written out because there is no library that defines it.
const IID kIXmlReader = {
    0x7279fc81, 0x709d, 0x4095, {0xb6, 0x3d, 0x69, 0xfe, 0x4b, 0x0d, 0x90, 0x30}};

using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// Looks up CreateXmlReader on the first call and keeps the result in a static, so a failed lookup
// is remembered too and is not retried while the process runs. why is filled on each failing call,
// not just the first.
CreateXmlReaderFunction xmlReaderFactory(std::wstring& why) {
  static CreateXmlReaderFunction factory = [] {
    wchar_t path[MAX_PATH];
    UINT length = ::GetSystemDirectoryW(path, MAX_PATH);
    // The appended name is 12 characters plus a terminator, hence 13. A directory length of 246
    // passes (259) and 247 is refused. A return above MAX_PATH, which means the buffer was too
    // small, is refused here as well.
    if (length == 0 || length + 13 >= MAX_PATH) return (CreateXmlReaderFunction) nullptr;
    wcscat(path, L"\\xmllite.dll");
    HMODULE library = ::LoadLibraryExW(path, nullptr, 0);
    // The library stays loaded because the cached pointer leads into its code.
    return library ? (CreateXmlReaderFunction)(void*)::GetProcAddress(library, "CreateXmlReader")
                   : nullptr;
  }();
  if (!factory) why = L"XmlLite (xmllite.dll in the system folder) is not available";
  return factory;
}

// Holds one COM reference and releases it at scope end, which covers every early return in the
// reading function.
template <class T>
class ComPtr {
 public:
  ~ComPtr() {
    if (m_p) m_p->Release();
  }
  // Hands out the raw slot for a creating call to fill. Nothing held before is released, so use it
  // on an empty pointer.
  T** out() { return &m_p; }
  T* operator->() const { return m_p; }
  T* get() const { return m_p; }

 private:
  T* m_p = nullptr;
};

// Ten characters and a terminator fit the 16; E_FAIL, for example, gives 0x80004005.
std::wstring hex(HRESULT hr) {
  wchar_t text[16];
  swprintf(text, 16, L"0x%08lX", (unsigned long)hr);
  return text;
}

// flag is the bit that goes into the CommonButtons set; id is what DefaultButton stores for the
// same name.
struct ButtonName {
  const wchar_t* name;
  int flag;
  int id;
};

// clang-format off
const ButtonName kCommonButtons[] = {
    {L"OK", TDCBF_OK_BUTTON, IDOK},       {L"Yes", TDCBF_YES_BUTTON, IDYES},
    {L"No", TDCBF_NO_BUTTON, IDNO},       {L"Cancel", TDCBF_CANCEL_BUTTON, IDCANCEL},
    {L"Retry", TDCBF_RETRY_BUTTON, IDRETRY}, {L"Close", TDCBF_CLOSE_BUTTON, IDCLOSE},
};
// clang-format on

const ButtonName* commonButton(const std::wstring& name) {
  // Case is ignored, so "ok" and "OK" find the same row.
  for (const ButtonName& button : kCommonButtons)
    if (_wcsicmp(button.name, name.c_str()) == 0) return &button;
  return nullptr;
}

// ORs together the flags of the names in the list. "OK, Cancel" yields "OK", an empty piece
// between the comma and the space, then "Cancel", giving 1 | 8 = 9. An empty list succeeds with 0.
bool parseCommonButtons(const std::wstring& list, int& flags, std::wstring& why) {
  flags = 0;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find_first_of(L", |", start);
    // The last name has no separator after it; start then becomes size + 1 and ends the loop.
    if (end == std::wstring::npos) end = list.size();
    std::wstring name = list.substr(start, end - start);
    if (!name.empty()) {
      const ButtonName* button = commonButton(name);
      if (!button) {
        why = L"unknown common button \"" + name + L"\"";
        return false;
      }
      flags |= button->flag;
    }
    start = end + 1;
  }
  return true;
}

bool parseId(const std::wstring& text, int& id) {
  wchar_t* end = nullptr;
  long value = wcstol(text.c_str(), &end, 10);
  // The whole text must be a decimal number from 1 to 65535. "12a" stops at the a and is refused,
  // and an overflowing number is clamped by wcstol to a value outside the range. id is left
  // untouched on failure.
  if (text.empty() || *end != L'\0' || value <= 0 || value > 0xFFFF) return false;
  id = (int)value;
  return true;
}

// Names are tried before numbers: "Cancel" gives IDCANCEL, "101" gives 101.
bool parseDefaultButton(const std::wstring& text, int& id, std::wstring& why) {
  if (const ButtonName* button = commonButton(text)) {
    id = button->id;
    return true;
  }
  if (parseId(text, id)) return true;
  why = L"DefaultButton \"" + text + L"\" is neither a common button nor an id";
  return false;
}

bool knownIcon(const std::wstring& icon) {
  // Unlike button names, icons must match in case. The empty string stands for a missing
  // attribute.
  for (const wchar_t* name : {L"", L"None", L"Information", L"Warning", L"Error", L"Shield"})
    if (icon == name) return true;
  return false;
}

// Reads the current element's attributes: name -> value, by local name (prefixes such as
// x: are ignored).
bool readAttributes(IXmlReader* reader,
                    std::vector<std::pair<std::wstring, std::wstring>>& attributes) {
  attributes.clear();
  for (HRESULT hr = reader->MoveToFirstAttribute(); hr == S_OK;
       hr = reader->MoveToNextAttribute()) {
    const wchar_t* name = nullptr;
    const wchar_t* value = nullptr;
    if (FAILED(reader->GetLocalName(&name, nullptr)) || FAILED(reader->GetValue(&value, nullptr)))
      return false;
    // The pair stores copies, since the reader's pointers do not outlast its next move.
    attributes.emplace_back(name, value);
  }
  reader->MoveToElement();
  return true;
}

// A missing attribute and an empty one look the same to callers.
std::wstring attribute(const std::vector<std::pair<std::wstring, std::wstring>>& attributes,
                       const wchar_t* name) {
  for (const auto& [key, value] : attributes)
    if (key == name) return value;
  return std::wstring();
}

bool fillContent(const std::vector<std::pair<std::wstring, std::wstring>>& attributes,
                 KwHostTaskDialogContent& content, std::wstring& why) {
  content.title = attribute(attributes, L"Title");
  content.mainInstruction = attribute(attributes, L"MainInstruction");
  content.content = attribute(attributes, L"Content");
  content.footer = attribute(attributes, L"Footer");
  content.icon = attribute(attributes, L"Icon");
  if (!knownIcon(content.icon)) {
    why = L"unknown Icon \"" + content.icon + L"\"";
    return false;
  }
  if (!parseCommonButtons(attribute(attributes, L"CommonButtons"), content.commonButtons, why))
    return false;
  std::wstring defaultButton = attribute(attributes, L"DefaultButton");
  content.defaultButton = 0;
  // Without a DefaultButton the value stays 0 and the definition is still accepted.
  return defaultButton.empty() || parseDefaultButton(defaultButton, content.defaultButton, why);
}

bool addButton(const std::vector<std::pair<std::wstring, std::wstring>>& attributes,
               KwHostTaskDialogContent& content, std::wstring& why) {
  int id = 0;
  std::wstring text = attribute(attributes, L"Text");
  if (!parseId(attribute(attributes, L"Id"), id) || text.empty()) {
    why = L"a Button needs a positive Id and a Text";
    return false;
  }
  content.buttons.push_back({id, text});
  return true;
}

std::wstring elementName(IXmlReader* reader) {
  const wchar_t* name = nullptr;
  reader->GetLocalName(&name, nullptr);
  return name ? name : L"";
}

std::wstring position(IXmlReader* reader) {
  UINT line = 0, column = 0;
  reader->GetLineNumber(&line);
  reader->GetLinePosition(&column);
  return L"line " + std::to_wstring(line) + L", column " + std::to_wstring(column);
}
}  // namespace

// content is reset and filled as soon as the key matches, while reading goes on to the end. A
// later fault therefore returns Failed with content already changed; use it only after Found.
DefinitionRead readTaskDialogDefinition(const std::wstring& file, const std::wstring& key,
                                        KwHostTaskDialogContent& content, std::wstring& why) {
  CreateXmlReaderFunction factory = xmlReaderFactory(why);
  if (!factory) return DefinitionRead::Failed;
  ComPtr<IStream> stream;
  HRESULT hr =
      ::SHCreateStreamOnFileW(file.c_str(), STGM_READ | STGM_SHARE_DENY_WRITE, stream.out());
  if (FAILED(hr)) {
    why = L"cannot open " + file + L" (" + hex(hr) + L")";
    return DefinitionRead::Failed;
  }
  ComPtr<IXmlReader> reader;
  hr = factory(kIXmlReader, (void**)reader.out(), nullptr);
  // With DTDs prohibited, a file carrying a DOCTYPE fails in Read and is reported as Failed.
  if (SUCCEEDED(hr))
    hr = reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  if (SUCCEEDED(hr)) hr = reader->SetInput(stream.get());
  if (FAILED(hr)) {
    why = L"XmlLite cannot read " + file + L" (" + hex(hr) + L")";
    return DefinitionRead::Failed;
  }

  bool found = false;
  bool inFound = false;  // inside the children of the definition being read
  UINT foundDepth = 0;
  bool sawRoot = false;
  std::vector<std::pair<std::wstring, std::wstring>> attributes;
  XmlNodeType node;
  // Read gives S_FALSE at the end of the input, so the loop also ends normally without an error
  // code.
  while ((hr = reader->Read(&node)) == S_OK) {
    if (node == XmlNodeType_EndElement) {
      UINT depth = 0;
      reader->GetDepth(&depth);
      if (inFound && depth == foundDepth) inFound = false;
      continue;
    }
    if (node != XmlNodeType_Element) continue;
    sawRoot = true;
    std::wstring name = elementName(reader.get());
    bool empty = reader->IsEmptyElement() != FALSE;
    UINT depth = 0;
    reader->GetDepth(&depth);
    if (!readAttributes(reader.get(), attributes)) {
      why = file + L": unreadable attributes at " + position(reader.get());
      return DefinitionRead::Failed;
    }
    if (inFound && name == L"Button") {
      if (!addButton(attributes, content, why)) {
        // The position is taken while the reader still stands on the faulty element.
        why = file + L": " + why + L" (" + position(reader.get()) + L")";
        return DefinitionRead::Failed;
      }
      continue;
    }
    // The first match wins, and later duplicates of the key are skipped without an error. Other
    // definitions are not validated, so an unknown Icon in one of them goes unreported. Comparing
    // "Key" works for x:Key because attributes are stored by local name.
    if (name != L"TaskDialog" || found || attribute(attributes, L"Key") != key) continue;
    // Clears whatever the caller passed in, including old buttons, since addButton appends.
    content = KwHostTaskDialogContent();
    if (!fillContent(attributes, content, why)) {
      why = file + L": definition \"" + key + L"\": " + why;
      return DefinitionRead::Failed;
    }
    found = true;
    // A self-closed TaskDialog has no children and produces no EndElement node, so it must not
    // open the button-collecting state.
    inFound = !empty;
    foundDepth = depth;
  }
  // Tested before found, so broken XML after the wanted definition still makes the result Failed.
  if (FAILED(hr)) {
    why = file + L" is not well-formed XML (" + hex(hr) + L" at " + position(reader.get()) + L")";
    return DefinitionRead::Failed;
  }
  if (!sawRoot) {
    why = file + L" holds no definitions";
    return DefinitionRead::Failed;
  }
  // The file was read to its end without a fault, so the caller can tell an absent key from an
  // unusable file.
  if (!found) {
    why = file + L" has no task dialog \"" + key + L"\"";
    return DefinitionRead::KeyMissing;
  }
  return DefinitionRead::Found;
}
