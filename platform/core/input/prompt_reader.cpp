// The conditions and keywords of zvedInitGet, the read for one prompt, keyword matching
// and refusals: a refused response is asked again, except from an argument list, where
// it ends the command.
#include "prompt_reader.h"
#include <algorithm>
#include <cwchar>
#include "command_line.h"
#include "command_run.h"
#include "names.h"

namespace {

int pendingBits = 0;
std::wstring pendingKeywords;
std::wstring keyword;

constexpr size_t kKeywordLength = 132;

// The leading capitals of a keyword are its shortest abbreviation; a keyword without
// capitals must be typed whole.
size_t abbreviationLength(const std::wstring& word) {
  size_t length = 0;
  while (length < word.size() && iswupper(word[length])) ++length;
  return length == 0 ? word.size() : length;
}

bool abbreviates(const std::wstring& typed, const std::wstring& word) {
  return typed.size() >= abbreviationLength(word) && typed.size() <= word.size() &&
         zvcore::sameName(typed, word.substr(0, typed.size()));
}

}  // namespace

namespace zvcore {

PromptReader::PromptReader(const wchar_t* prompt, ZvInputRequest::Mode mode, bool spacesAllowed)
    : bits_(pendingBits), keywords_(splitWords(pendingKeywords)) {
  request_.prompt = prompt ? prompt : L"";
  request_.mode = mode;
  request_.spacesAllowed = spacesAllowed;
  pendingBits = 0;
  pendingKeywords.clear();
}

void PromptReader::setBand(ZvInputRequest::Band band, const double* basePoint) {
  request_.band = basePoint ? band : ZvInputRequest::NoBand;
  if (basePoint) std::copy(basePoint, basePoint + 3, request_.basePoint);
}

std::optional<ZvInputEvent> PromptReader::read() {
  const CommandRun* run = currentRun();
  if (run && run->refused) return std::nullopt;
  return zvcoreReadInput(request_);
}

bool PromptReader::matchKeyword(const ZvInputEvent& event) {
  if (event.kind != ZvInputEvent::Line) return false;
  std::wstring typed = event.text;
  // "_" marks the global form of a keyword, as the module's argument lists use it.
  if (!typed.empty() && typed[0] == L'_') typed.erase(0, 1);
  if (typed.empty()) return false;
  for (const std::wstring& word : keywords_) {
    if (abbreviates(typed, word)) {
      keyword = word.substr(0, kKeywordLength);
      return true;
    }
  }
  return false;
}

bool PromptReader::refuse(const ZvInputEvent& event, const std::wstring& message) {
  return zvcoreRefuseResponse(event, message.c_str());
}

const std::wstring& lastKeyword() { return keyword; }

}  // namespace zvcore

bool zvcoreRefuseResponse(const ZvInputEvent& event, const wchar_t* message) {
  zvcore::CommandLine::instance().message(message ? message : L"");
  if (event.origin != ZvInputEvent::Argument) return true;
  if (zvcore::CommandRun* run = zvcore::currentRun()) run->refused = true;
  return false;
}

int zvedInitGet(int bits, const wchar_t* keywords) {
  pendingBits = bits;
  pendingKeywords = keywords ? keywords : L"";
  return ZV_NORMAL;
}

int zvedGetInput(wchar_t* result) {
  if (!result) return ZV_ERROR;
  wcsncpy(result, keyword.c_str(), kKeywordLength);
  result[kKeywordLength] = L'\0';
  return ZV_NORMAL;
}
