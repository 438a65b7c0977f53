// Reads a text file into lines, decoding UTF-8 or UTF-16 (by its byte-order mark).
#include "text_file.h"
#include <windows.h>

namespace {

// Bytes are compared as unsigned, since a plain char holding 0xFF may read as -1 and would not
// equal the mark's 255.
bool startsWith(const std::vector<char>& bytes, std::initializer_list<unsigned char> mark) {
  if (bytes.size() < mark.size()) return false;
  size_t i = 0;
  for (unsigned char byte : mark) {
    if (static_cast<unsigned char>(bytes[i++]) != byte) return false;
  }
  return true;
}

std::wstring decode(const std::vector<char>& bytes) {
  if (startsWith(bytes, {0xFF, 0xFE})) {
    // A wchar_t is two bytes on Windows: FF FE 41 00 is four bytes, so (4 - 2) / 2 = 1 character,
    // "A".
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  }
  const size_t start = startsWith(bytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
  const int count = static_cast<int>(bytes.size() - start);
  // MultiByteToWideChar treats a zero length as an error, so an empty file, or one holding only
  // its mark, ends here.
  if (count == 0) return L"";
  const int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, count, nullptr, 0);
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data() + start, count, text.data(), length);
  return text;
}

}  // namespace

// Lines are added after those the vector already holds; an empty file adds none and still returns
// true.
bool readTextLines(const std::wstring& path, std::vector<std::wstring>& lines) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::vector<char> bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  CloseHandle(file);
  const std::wstring text = decode(bytes);
  // The text "a\r\n\r\nb\n" gives "a", "" and "b": the final line end leaves start at the text's
  // size, so no empty line follows it.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return true;
}
