// Task dialogs defined in the host's definitions file and shown with the system's task dialog.
#pragma once
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "zvexport.h"

struct KwHostTaskDialogKeyValue {
  const wchar_t* key;
  const wchar_t* value;
};

// What a definition says, after the placeholder has been filled.
struct KwHostTaskDialogContent {
  std::wstring title;
  std::wstring mainInstruction;
  std::wstring content;
  std::wstring footer;
  std::wstring icon;      // "Information", "Warning", "Error", "Shield" or empty
  int commonButtons = 0;  // TDCBF_* flags
  int defaultButton = 0;  // a button id (IDYES, ..., or a custom id); 0: the first
  struct Button {
    int id;
    std::wstring text;
  };
  std::vector<Button> buttons;  // custom buttons, in order
};

class ZV_UI_API KwHostTaskDialog {
 public:
  KwHostTaskDialog();
  ~KwHostTaskDialog();
  KwHostTaskDialog(const KwHostTaskDialog&) = delete;
  KwHostTaskDialog& operator=(const KwHostTaskDialog&) = delete;

  // packPath: the pack address "/<Assembly>;component/<file>" (the file in the host
  // application's folder) or a full file path. dictKey: the definition's key. With
  // pairFlag not 0 and a pair, "{<key>}" in the texts becomes the value. False when the
  // file cannot be read or is malformed (said on the host's command line) or has no
  // definition of that key.
  bool loadFromFile(const wchar_t* packPath, const wchar_t* dictKey,
                    const KwHostTaskDialogKeyValue* pair = nullptr, int pairFlag = 0);
  // Shows the loaded dialog modally over parent; the id of the button that closed it
  // (IDYES, IDNO, IDCANCEL, ... or a custom id), or -1 when nothing is loaded or the
  // system's task dialog is not available.
  int showDialog(HWND parent);
  bool isLoaded() const { return m_loaded; }
  const KwHostTaskDialogContent& content() const { return *m_content; }

 private:
  std::unique_ptr<KwHostTaskDialogContent> m_content;
  bool m_loaded = false;
};
