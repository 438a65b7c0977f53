// The click placement dialog: four buttons in a row and Cancel, which tells what it saw
// ("click <id>", "help <id under the cursor>") to a recorder, in this process or another.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog_template.h"

namespace zvtest::testing_support {

inline constexpr wchar_t kPlacementCaption[] = L"Click Placement";
inline constexpr WORD kFirstPlacementButton = 201;
inline constexpr int kPlacementButtonCount = 4;
// A read-only edit where the dialog of another process writes what it saw, one per line.
inline constexpr WORD kPlacementLog = 300;

std::string clicked(int id);
std::string helpOver(int id);
// The button at index, counted round the row.
HWND placementButton(HWND dialog, int index);
// The events one per line, for the text of a failure.
std::string listed(const std::vector<std::string>& events);

using PlacementRecorder = std::function<void(HWND dialog, const std::string& event)>;

DialogTemplate placementTemplate();
// Runs the dialog modally; recorder is called on this thread for each event.
void runPlacementDialog(const PlacementRecorder& recorder);

}  // namespace zvtest::testing_support
