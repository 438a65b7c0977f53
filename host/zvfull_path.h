// Whether a path names its file fully, so that it is used as it stands and never looked up
// in a folder. Header only, so that every binary (class library, dialog library, host core,
// application) can use it without a link to one another.
#pragma once

// A drive with its root ("C:\dir", "c:/dir") or a network share ("\\server\share",
// "//server/share"); Windows takes either separator. A drive-relative "C:name", a rooted
// "\name" and a relative name depend on the current drive or folder, so they are not full.
// Null is no path.
inline bool zvIsFullPath(const wchar_t* path) {
  if (!path) return false;
  const auto isSeparator = [](wchar_t ch) { return ch == L'\\' || ch == L'/'; };
  // Drive letters are A to Z only, whatever the locale takes for a letter.
  const auto isDriveLetter = [](wchar_t ch) {
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z');
  };
  const bool drive = isDriveLetter(path[0]) && path[1] == L':' && isSeparator(path[2]);
  const bool share = isSeparator(path[0]) && isSeparator(path[1]);
  return drive || share;
}
