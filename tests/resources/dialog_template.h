// Reads an extended dialog template (DLGTEMPLATEEX) into plain values for the tests.
#pragma once
#include <windows.h>
#include <optional>
#include <string>
#include <vector>

struct DialogItem {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  int id = 0;
  std::wstring className;  // predefined classes by name: Button, Edit, Static, ComboBox, ...
  std::wstring text;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::wstring caption;
  WORD pointSize = 0;
  std::wstring typeface;
  std::vector<DialogItem> items;

  const DialogItem* item(int id) const;
};

// Parses the bytes of a DLGTEMPLATEEX; nothing when they are not one (or are cut short).
std::optional<DialogTemplate> ParseDialogTemplate(const BYTE* data, DWORD size);
