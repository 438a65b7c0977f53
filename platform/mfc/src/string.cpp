// CString: formatting, resource loading and the searching and trimming helpers.
#include "afx_string.h"
#include "afx_module.h"
#include <algorithm>
#include <cwctype>

// Holds a wide string in m_text and gives it printf-style formatting, resource loading, searching,
// slicing and in-place editing. The Format overloads and AppendFormat all go through FormatV, and
// the id overload loads its format with LoadString first. Searches answer -1 for no match, and
// slices clamp their arguments instead of failing. Code that writes through GetBuffer must call
// ReleaseBuffer before using the string again.
void CString::FormatV(const wchar_t* format, va_list args) {
  if (!format) {
    m_text.clear();
    return;
  }
  va_list counting;
  // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real
  // formatting.
  va_copy(counting, args);
  int length = _vscwprintf(format, counting);
  va_end(counting);
  if (length < 0) {
    m_text.clear();
    return;
  }
  // One extra place for the terminator, cut off again below.
  std::wstring out((size_t)length + 1, L'\0');
  _vsnwprintf(out.data(), out.size(), format, args);
  out.resize((size_t)length);
  // Swapped in last, so an argument may point into this string's own text.
  m_text.swap(out);
}

void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
  CString piece;
  va_list args;
  va_start(args, format);
  piece.FormatV(format, args);
  va_end(args);
  m_text += piece.m_text;
}

void CString::Format(UINT formatId, ...) {
  CString format;
  // An id that no module holds leaves the format empty, and so the result too.
  format.LoadString(formatId);
  va_list args;
  va_start(args, formatId);
  FormatV(format, args);
  va_end(args);
}

BOOL CString::LoadString(HINSTANCE instance, UINT id) {
  const wchar_t* text = nullptr;
  // With a zero buffer size the loader hands out a pointer into the resource itself,
  // so strings of any length load whole.
  int length = instance ? ::LoadStringW(instance, id, (LPWSTR)&text, 0) : 0;
  if (length <= 0 || !text) {
    m_text.clear();
    return FALSE;
  }
  // Resource strings carry no terminator, so the length must be given.
  m_text.assign(text, (size_t)length);
  return TRUE;
}

BOOL CString::LoadString(UINT id) { return LoadString(AfxFindStringResourceHandle(id), id); }

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  size_t at = m_text.find(ch, (size_t)start);
  return at == std::wstring::npos ? -1 : (int)at;
}

int CString::Find(const wchar_t* sub, int start) const {
  // Unlike the character search, start may equal the length: an empty sub is then found at the
  // end.
  if (!sub || start < 0 || start > GetLength()) return -1;
  size_t at = m_text.find(sub, (size_t)start);
  return at == std::wstring::npos ? -1 : (int)at;
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = m_text.rfind(ch);
  return at == std::wstring::npos ? -1 : (int)at;
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars) return -1;
  size_t at = m_text.find_first_of(chars);
  return at == std::wstring::npos ? -1 : (int)at;
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_text.substr(0, (size_t)count));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(m_text.substr((size_t)(GetLength() - count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  // Limited to what is left after first: Mid(3, 10) of "abcde" takes 2 characters, "de".
  count = std::clamp(count, 0, GetLength() - first);
  return CString(m_text.substr((size_t)first, (size_t)count));
}

CString& CString::TrimLeft() {
  size_t first = 0;
  while (first < m_text.size() && iswspace(m_text[first])) ++first;
  m_text.erase(0, first);
  return *this;
}

CString& CString::TrimRight() {
  size_t end = m_text.size();
  while (end > 0 && iswspace(m_text[end - 1])) --end;
  m_text.erase(end);
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper() {
  for (wchar_t& ch : m_text) ch = (wchar_t)towupper(ch);
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& ch : m_text) ch = (wchar_t)towlower(ch);
  return *this;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  if (!from || !*from) return 0;
  // Copies, since from and to may point into the text being changed.
  std::wstring needle(from), with(to ? to : L"");
  int count = 0;
  for (size_t at = m_text.find(needle); at != std::wstring::npos;
       at = m_text.find(needle, at + with.size())) {
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends.
    m_text.replace(at, needle.size(), with);
    ++count;
  }
  return count;
}

int CString::Remove(wchar_t ch) {
  size_t before = m_text.size();
  m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
  return (int)(before - m_text.size());
}

wchar_t* CString::GetBuffer(int minLength) {
  // Only ever grows; the added places are zeros and count as text until ReleaseBuffer.
  if (minLength > GetLength()) m_text.resize((size_t)minLength);
  return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative length means up to the first terminator, or the whole buffer if there is none.
  if (newLength < 0) newLength = (int)wcsnlen(m_text.c_str(), m_text.size());
  m_text.resize((size_t)std::min(newLength, GetLength()));
}
