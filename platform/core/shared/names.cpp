// Names of commands, variables and keywords: compared and shown without regard to case,
// and split out of lists.
#include "names.h"
#include <windows.h>
#include <sstream>

namespace zvcore {

bool sameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring upperName(const std::wstring& name) {
  std::wstring upper = name;
  if (!upper.empty()) CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
  return upper;
}

std::vector<std::wstring> splitWords(const std::wstring& text) {
  std::vector<std::wstring> words;
  std::wistringstream stream(text);
  std::wstring word;
  while (stream >> word) words.push_back(word);
  return words;
}

}  // namespace zvcore
