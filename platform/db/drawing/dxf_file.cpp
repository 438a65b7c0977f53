// Reading a file whole, and saving through a temporary file beside the target.
#include "dxf_file.h"
#include <windows.h>
#include <algorithm>
#include <memory>

namespace zvdb::dxf {

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

FileHandle openFile(const wchar_t* path, DWORD access, DWORD disposition) {
  HANDLE handle = CreateFileW(path, access, FILE_SHARE_READ, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// "cannot <what> <path>: <the system's reason>", from the last error; the reason without
// its full stop, as the caller's sentence goes on or ends after it.
std::wstring failure(const wchar_t* what, const std::wstring& path) {
  DWORD code = GetLastError();
  wchar_t* text = nullptr;
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = text ? text : L"error " + std::to_wstring(code);
  if (text) LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                             reason.back() == L' ' || reason.back() == L'.')) {
    reason.pop_back();
  }
  return std::wstring(L"cannot ") + what + L" " + path + L": " + reason;
}

std::wstring folderOf(const wchar_t* path) {
  wchar_t full[MAX_PATH];
  wchar_t* name = nullptr;
  DWORD length = GetFullPathNameW(path, MAX_PATH, full, &name);
  if (length == 0 || length >= MAX_PATH || !name) return L".";
  return std::wstring(full, name);
}

// Windows refuses to replace a read-only file; Wine's MoveFileExW replaces it all the
// same, so the check is made here, with the reason Windows gives.
bool isReadOnlyFile(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool writeAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
      return false;
    done += written;
  }
  return FlushFileBuffers(file) != 0;
}

// Writes the whole text into the new file and closes it. A failure names the file the
// user saves to (the new file is only its stand-in), with the system's reason read
// before another call can change the last error.
bool fillFile(const wchar_t* file, const wchar_t* target, const std::string& bytes,
              std::wstring& error) {
  FileHandle handle = openFile(file, GENERIC_WRITE, TRUNCATE_EXISTING);
  if (!handle || !writeAll(handle.get(), bytes)) {
    error = failure(L"write", target);
    return false;
  }
  // Closing may report a write that the system held back.
  if (!CloseHandle(handle.release())) {
    error = failure(L"write", target);
    return false;
  }
  return true;
}

// Removes the unfinished new file; one that stays is named in the error.
void discardFile(const wchar_t* file, std::wstring& error) {
  if (!DeleteFileW(file)) error += L" (the unfinished file " + std::wstring(file) + L" stays)";
}

}  // namespace

bool readWholeFile(const wchar_t* path, std::string& bytes, std::wstring& error) {
  FileHandle file = openFile(path, GENERIC_READ, OPEN_EXISTING);
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file.get(), &size)) {
    error = failure(L"open", path);
    return false;
  }
  bytes.resize(static_cast<size_t>(size.QuadPart));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 24));
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes.data() + done, chunk, &got, nullptr) || got == 0) {
      error = failure(L"read", path);
      return false;
    }
    done += got;
  }
  return true;
}

bool replaceFile(const wchar_t* path, const std::string& bytes, std::wstring& error) {
  if (isReadOnlyFile(path)) {
    SetLastError(ERROR_ACCESS_DENIED);
    error = failure(L"replace", path);
    return false;
  }
  wchar_t temporary[MAX_PATH];
  if (!GetTempFileNameW(folderOf(path).c_str(), L"zvd", 0, temporary)) {
    error = failure(L"create a file beside", path);
    return false;
  }
  if (!fillFile(temporary, path, bytes, error)) {
    discardFile(temporary, error);
    return false;
  }
  if (!MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = failure(L"replace", path);
    discardFile(temporary, error);
    return false;
  }
  return true;
}

}  // namespace zvdb::dxf
