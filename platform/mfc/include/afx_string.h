// Wide-character text class of the class library: formatting and loading from resources.
#pragma once
#include "zvexport.h"
#include <windows.h>
#include <cstdarg>
#include <string>

class ZV_MFC_API CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : m_text(text ? text : L"") {}
  CString(const wchar_t* text, int length) : m_text(text ? text : L"", text ? (size_t)length : 0) {}
  CString(wchar_t ch, int repeat = 1) : m_text((size_t)(repeat > 0 ? repeat : 0), ch) {}
  CString(const std::wstring& text) : m_text(text) {}

  int GetLength() const { return (int)m_text.size(); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  wchar_t GetAt(int i) const { return m_text.at((size_t)i); }
  wchar_t operator[](int i) const { return GetAt(i); }
  void SetAt(int i, wchar_t ch) { m_text.at((size_t)i) = ch; }
  operator const wchar_t*() const { return m_text.c_str(); }
  const wchar_t* GetString() const { return m_text.c_str(); }
  const std::wstring& str() const { return m_text; }

  CString& operator=(const wchar_t* text) {
    m_text = text ? text : L"";
    return *this;
  }
  CString& operator+=(const wchar_t* text) {
    m_text += text ? text : L"";
    return *this;
  }
  CString& operator+=(const CString& other) {
    m_text += other.m_text;
    return *this;
  }
  CString& operator+=(wchar_t ch) {
    m_text += ch;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) {
    return CString(a.m_text + b.m_text);
  }
  friend CString operator+(const CString& a, const wchar_t* b) {
    CString r(a);
    r += b;
    return r;
  }
  friend CString operator+(const wchar_t* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
  }
  friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
  int Compare(const wchar_t* text) const { return wcscmp(m_text.c_str(), text ? text : L""); }
  int CompareNoCase(const wchar_t* text) const {
    return _wcsicmp(m_text.c_str(), text ? text : L"");
  }

  // Formatting follows the Windows C run-time's wide rules: %s takes a wide text.
  void Format(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormat(const wchar_t* format, ...);
  // Formats a string resource (from the current resource handle or the search chain).
  void Format(UINT formatId, ...);

  // From the current resource handle, then the extension modules' resources.
  BOOL LoadString(UINT id);
  // From the given module only.
  BOOL LoadString(HINSTANCE instance, UINT id);

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& MakeUpper();
  CString& MakeLower();
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);

  // Direct writing into the buffer (e.g. GetWindowText); ReleaseBuffer(-1) trims at the
  // first terminator.
  wchar_t* GetBuffer(int minLength);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::wstring m_text;
};
