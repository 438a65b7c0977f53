// Reading one task dialog definition from the host's definitions file (XmlLite).
#pragma once
#include "zvui_task_dialog.h"
#include <string>

enum class DefinitionRead { Found, KeyMissing, Failed };

// Reads the whole file (so a fault anywhere is found) and fills content from the
// TaskDialog element whose Key is key. why says what went wrong when not Found.
DefinitionRead readTaskDialogDefinition(const std::wstring& file, const std::wstring& key,
                                        KwHostTaskDialogContent& content, std::wstring& why);
