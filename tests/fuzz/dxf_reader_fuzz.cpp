// libFuzzer target: the DXF reader on any bytes. Each input either opens, or is refused
// with a message that names one of its lines; either way the current drawing stays as it
// was. What opens can be saved, and its saved text opens again, losing nothing, to the
// same drawing: the same text once more.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "database_header.h"
#include "dxf_header_variables.h"
#include "fuzz_input.h"
#include "zvdb.h"

namespace {

// "line N: <why>" with N from 1 to one past the text's last line.
bool namesALine(const std::wstring& error, const std::string& text) {
  if (error.compare(0, 5, L"line ") != 0) return false;
  size_t at = 5;
  unsigned long long line = 0;
  while (at < error.size() && error[at] >= L'0' && error[at] <= L'9' &&
         line < 1'000'000'000'000ULL) {
    line = line * 10 + static_cast<unsigned>(error[at++] - L'0');
  }
  size_t lines = 0;
  for (char c : text) lines += c == '\n';
  if (!text.empty() && text.back() != '\n') ++lines;
  return at > 5 && line >= 1 && line <= lines + 1 && error.compare(at, 2, L": ") == 0 &&
         error.size() > at + 2;
}

// A drawing with a little of everything, made current once for the whole run.
const ZvDbDatabase& currentDrawing() {
  static const ZvDbDatabase* current = [] {
    auto drawing = std::make_unique<ZvDbDatabase>();
    ZvDbObjectId walls;
    drawing->addLayer(std::make_unique<ZvDbLayerTableRecord>(L"Walls", 3), &walls);
    auto line = std::make_unique<ZvDbLine>(ZvGePoint3d{1, 2, 0}, ZvGePoint3d{3, 4, 0});
    line->setLayer(walls);
    drawing->appendEntity(std::move(line));
    drawing->appendEntity(std::make_unique<ZvDbCircle>(ZvGePoint3d{5, 5, 0}, 2.5));
    drawing->setLimmax({100, 50});
    zvdbHostApplicationServices()->replaceWorkingDatabase(std::move(drawing));
    return zvdbHostApplicationServices()->workingDatabase();
  }();
  return *current;
}

void checkSavedTextReopens(const ZvDbDatabase& opened) {
  fuzz_input::require(zvdb::dxf::unsavableVariable(zvdbDatabaseHeader(opened)) == nullptr,
                      "an opened drawing's header can be saved", L"");
  const std::string saved = zvdbDxfText(opened);
  std::unique_ptr<ZvDbDatabase> reopened;
  ZvDbDxfReport report;
  fuzz_input::require(zvdbReadDxfText(saved, reopened, report) == ZvDb::kOk && reopened,
                      "the saved text opens", report.error);
  fuzz_input::require(report.skipped.empty(), "the saved text opens without loss",
                      report.skipped.empty() ? L"" : report.skipped.front());
  fuzz_input::require(zvdbDxfText(*reopened) == saved, "the reopened drawing saves the same text",
                      L"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ZvDbDatabase& current = currentDrawing();
  static const std::string currentText = zvdbDxfText(current);
  const std::string text(reinterpret_cast<const char*>(data), size);

  std::unique_ptr<ZvDbDatabase> opened;
  ZvDbDxfReport report;
  const ZvDb::Status status = zvdbReadDxfText(text, opened, report);
  if (status == ZvDb::kOk) {
    fuzz_input::require(opened && report.error.empty(), "an opened drawing comes without an error",
                        report.error);
    checkSavedTextReopens(*opened);
  } else {
    fuzz_input::require(status == ZvDb::kInvalidDxf && !opened, "a refused text gives no drawing",
                        report.error);
    fuzz_input::require(namesALine(report.error, text), "a refusal names a line of the text",
                        report.error);
    fuzz_input::require(report.skipped.empty(), "a refusal reports no losses", report.error);
  }
  fuzz_input::require(zvdbHostApplicationServices()->workingDatabase() == &current &&
                          zvdbDxfText(current) == currentText,
                      "the current drawing stays as it was", L"");
  return 0;
}
