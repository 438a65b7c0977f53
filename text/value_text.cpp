// Distances and angles between the pages' edit boxes and numbers.
#include "value_text.h"

#include <windows.h>

#include <cmath>
#include <cwchar>

#include "afx_wnd.h"
#include "turn_reduction.h"
#include "zvdb_units.h"
#include "zvcore_variables.h"
#include "zvmodule_folder.h"

namespace zvarray {

int settingControlText = 0;

namespace {

typedef void (*AngleFormatter)(int, wchar_t*, unsigned long long, const double*, bool,
                               unsigned int);

constexpr const wchar_t* kDatabaseLibraryName = L"zvdb21.dll";
constexpr const char* kFormatterExport = "?qformat@@YAXHPEA_W_KPEBN_NI@Z";
constexpr double kTurnTolerance = 1e-6;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

AngleFormatter cachedFormatter = nullptr;

// The host's database library: the copy the process already has, else the one in the
// application's folder, never one found through the search path.
HMODULE hostDatabaseLibrary() {
  if (HMODULE loaded = GetModuleHandleW(kDatabaseLibraryName)) return loaded;
  const std::wstring folder = zvModuleFolder(nullptr);
  if (folder.empty()) return nullptr;
  return LoadLibraryExW((folder + kDatabaseLibraryName).c_str(), nullptr,
                        LOAD_WITH_ALTERED_SEARCH_PATH);
}

AngleFormatter angleFormatter() {
  if (!cachedFormatter) {
    if (HMODULE library = hostDatabaseLibrary())
      cachedFormatter = reinterpret_cast<AngleFormatter>(
          reinterpret_cast<void*>(GetProcAddress(library, kFormatterExport)));
  }
  return cachedFormatter;
}

// Written when the host's own text is not to be had: a plain number that the host's
// readers take back in the current units; scientific when the decimals would not fit.
void writeFallbackDistance(wchar_t (&buffer)[kValueTextSize], double distance) {
  const int precision = ShareZVSysVar::getLUPREC();
  // Room for the decimals of any double: sign, 309 digits, point, at most 8 decimals.
  wchar_t decimals[400] = L"";
  std::swprintf(decimals, 400, L"%.*f", precision, distance);
  if (std::wcslen(decimals) < kValueTextSize)
    std::wcscpy(buffer, decimals);
  else
    std::swprintf(buffer, kValueTextSize, L"%.*E", precision, distance);
}

void writeFallbackAngle(wchar_t (&buffer)[kValueTextSize], double angle) {
  const int precision = ShareZVSysVar::getAUPREC();
  switch (ShareZVSysVar::getAUNITS()) {
    case 0:
      std::swprintf(buffer, kValueTextSize, L"%.*f", precision, angle * kDegreesPerRadian);
      break;
    case 2:
      std::swprintf(buffer, kValueTextSize, L"%.*fg", precision,
                    angle * kDegreesPerRadian * 400.0 / 360.0);
      break;
    case 3:
      std::swprintf(buffer, kValueTextSize, L"%.*fr", precision, angle);
      break;
    default:
      std::swprintf(buffer, kValueTextSize, L"%.*fd", precision, angle * kDegreesPerRadian);
      break;
  }
}

// A text the edit already shows is not written again: the page writes all its values
// several times while it opens, and each write makes the edit repaint.
void writeEditText(CWnd* edit, const wchar_t* text) {
  if (!edit) return;
  CString shown;
  edit->GetWindowText(shown);
  if (shown == text) return;
  settingControlText = 1;
  edit->SetWindowText(text);
  settingControlText = 0;
}

bool nearFullTurn(double magnitude) { return std::fabs(magnitude - kFullTurn) < kTurnTolerance; }

// The host writes a full turn like zero; the user should see it as a full turn.
void showFullTurn(wchar_t (&buffer)[kValueTextSize], double angle) {
  const int units = ShareZVSysVar::getAUNITS();
  if ((units != 0 && units != 1 && units != 4) || !nearFullTurn(std::fabs(angle))) return;
  wchar_t text[kValueTextSize] = L"";
  if (angle < 0) std::wcscat(text, L"-");
  std::wcscat(text, L"36");
  const wchar_t* rest = buffer;
  if (angle < 0) {
    const wchar_t* minus = std::wcspbrk(buffer, L"-");
    if (minus) rest = minus + 1;
  }
  std::wcsncat(text, rest, kValueTextSize - 1 - std::wcslen(text));
  lstrcpyW(buffer, text);
}

}  // namespace

void setDistanceText(CWnd* edit, double distance) {
  wchar_t buffer[kValueTextSize] = L"";
  if (zvdbRToS(distance, -1, -1, buffer, kValueTextSize) != ZV_NORMAL)
    writeFallbackDistance(buffer, distance);
  writeEditText(edit, buffer);
}

void formatAngle(wchar_t (&buffer)[kValueTextSize], const double* angle) {
  AngleFormatter formatter = angleFormatter();
  if (!formatter) {
    writeFallbackAngle(buffer, *angle);
    return;
  }
  formatter(3, buffer, kValueTextSize, angle, false, 36);
  showFullTurn(buffer, *angle);
}

void setAngleText(CWnd* edit, double angle) {
  wchar_t buffer[kValueTextSize] = L"";
  formatAngle(buffer, &angle);
  writeEditText(edit, buffer);
}

int getAngleFromText(CWnd* edit, double* angle, int fullTurnIsZero) {
  wchar_t text[kValueTextSize] = L"";
  edit->GetWindowText(text, kValueTextSize - 1);
  double scratch = 0.0;
  double absolute = 0.0;
  if (!getang(text, 0, &scratch, &absolute, nullptr)) return 0;
  const double sense = ShareZVSysVar::getANGDIR() != ZV_ANGDIR_COUNTERCLOCKWISE ? -1.0 : 1.0;
  const double relative = (absolute - ShareZVSysVar::getANGBASE()) * sense;
  const bool negative = relative < 0.0;
  double r = reduceToOneTurn(std::fabs(relative));
  if (fullTurnIsZero != 0) {
    if (r - kFullTurn > -kTurnTolerance && r - kFullTurn < kTurnTolerance) r = 0.0;
  } else if (r > -kTurnTolerance && r < kTurnTolerance) {
    r = kFullTurn;
  }
  *angle = negative ? -r : r;
  return 1;
}

}  // namespace zvarray
