// The exported unit-text calls: the working drawing's settings, caller buffers and result
// codes around the portable formatters and readers.
#include <cwchar>
#include <optional>
#include <string>

#include "angle_format.h"
#include "angle_parse.h"
#include "distance_format.h"
#include "distance_parse.h"
#include "unit_codes.h"
#include "working_header.h"
#include "zvdb_units.h"

namespace {

// Copies the text with its terminator when it fits. Otherwise the buffer gets an empty
// text, so that a caller who ignores the result never shows stale or unterminated text.
bool copyToBuffer(const std::optional<std::wstring>& text, wchar_t* buf, size_t size) {
  if (buf == nullptr || size == 0) return false;
  if (!text || text->size() >= size) {
    buf[0] = L'\0';
    return false;
  }
  std::wmemcpy(buf, text->c_str(), text->size() + 1);
  return true;
}

int settingOrCurrent(int requested, int current) { return requested == -1 ? current : requested; }

}  // namespace

int zvdbRToS(double value, int unit, int prec, wchar_t* buf, size_t size) {
  const zvdb::DrawingHeader& header = zvdbWorkingHeader();
  const auto text = zvdb::units::formatDistance(value, settingOrCurrent(unit, header.lunits),
                                                settingOrCurrent(prec, header.luprec));
  return copyToBuffer(text, buf, size) ? ZV_NORMAL : ZV_ERROR;
}

int zvdbDisToF(const wchar_t* text, int unit, double* out) {
  if (text == nullptr || out == nullptr) return ZV_ERROR;
  const auto distance = zvdb::units::parseDistance(text, unit);
  if (!distance) return ZV_ERROR;
  *out = *distance;
  return ZV_NORMAL;
}

bool getang(const wchar_t* text, int, double* typed, double* out, void*) {
  if (text == nullptr || out == nullptr) return false;
  const zvdb::DrawingHeader& header = zvdbWorkingHeader();
  const auto angle = zvdb::units::parseAngle(text, header.aunits);
  if (!angle) return false;
  const double absolute =
      angle->isBearing ? angle->radians
                       : zvdb::units::absoluteAngle(angle->radians, header.angbase, header.angdir);
  if (typed != nullptr) {
    *typed = angle->isBearing ? zvdb::units::relativeAngle(absolute, header.angbase, header.angdir)
                              : angle->radians;
  }
  *out = absolute;
  return true;
}

void qformat(int, wchar_t* buf, unsigned long long size, const double* angle, bool, unsigned int) {
  const zvdb::DrawingHeader& header = zvdbWorkingHeader();
  const auto text = angle == nullptr
                        ? std::nullopt
                        : zvdb::units::formatRelativeAngle(*angle, header.aunits, header.auprec);
  copyToBuffer(text, buf, size);
}
