// The host's names (commands, variables, groups, keywords): compared without case, and
// split out of lists.
#pragma once
#include <string>
#include <vector>

namespace zvcore {

bool sameName(const std::wstring& a, const std::wstring& b);
std::wstring upperName(const std::wstring& name);
// The words of a text separated by white space (keyword lists, typed options).
std::vector<std::wstring> splitWords(const std::wstring& text);

}  // namespace zvcore
