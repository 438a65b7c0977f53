// Times -ARRAY on large arrays: making the copies, aborting the transaction around them,
// and saving the arrayed drawing as DXF; prints copies per second for each.
#include <windows.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "zvcore_commands.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"
#include "zvdb.h"

namespace {

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, size_t copies, double seconds) {
  std::printf("  %-12s %9.3f s  %12.0f copies/s\n", what, seconds, copies / seconds);
}

struct Case {
  const char* name;
  std::function<std::unique_ptr<ZvDbEntity>()> object;
  const wchar_t* rows;
  const wchar_t* columns;
};

std::unique_ptr<ZvDbEntity> polylineOf100Vertices() {
  std::vector<ZvGePoint3d> vertices;
  for (int i = 0; i < 100; ++i) vertices.push_back({i * 0.01, (i % 2) * 0.01, 0});
  return std::make_unique<ZvDbPolyline>(std::move(vertices), false);
}

bool runCase(const Case& c) {
  zvcoreResetHost();
  zvcoreResetDocuments();
  zvdbHostApplicationServices()->replaceWorkingDatabase(std::make_unique<ZvDbDatabase>());
  ShareZVSysVar::setCMDECHO(0);
  if (!zvrxLoadModule(L"ZvArray.crx", true, false)) return false;
  ZvDbDatabase& drawing = *zvdbHostApplicationServices()->workingDatabase();
  ZvDbObjectId id;
  drawing.appendEntity(c.object(), &id);
  zv_name entity = {0, 0}, set = {0, 0};
  zvdbGetEntityName(entity, id);
  zvedSSAdd(entity, nullptr, set);

  ZvTransactionManager* transactions = zvDocManagerPtr()->curDocument()->transactionManager();
  transactions->startTransaction();
  int result = 0;
  const double build = secondsFor([&] {
    result = zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set, ZV_TYPE_TEXT, L"",
                          ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, c.rows, ZV_TYPE_TEXT, c.columns,
                          ZV_TYPE_TEXT, L"1.5", ZV_TYPE_TEXT, L"2.0", ZV_TYPE_END);
  });
  zvedSSFree(set);
  const size_t copies = drawing.entityIds().size() - 1;
  if (result != ZV_NORMAL || copies == 0) {
    std::printf("%s: -ARRAY failed (%d)\n", c.name, result);
    return false;
  }
  const std::wstring path = zvcoreApplicationFolder() + L"\\engine_bench.dxf";
  std::wstring error;
  ZvDb::Status saved = ZvDb::kOk;
  const double save = secondsFor([&] { saved = zvdbWriteDxf(drawing, path.c_str(), error); });
  const double abort = secondsFor([&] { transactions->abortTransaction(); });
  DeleteFileW(path.c_str());
  std::printf("%s: %zu copies\n", c.name, copies);
  report("-ARRAY", copies, build);
  report("abort", copies, abort);
  report(saved == ZvDb::kOk ? "DXF save" : "DXF failed", copies, save);
  return drawing.entityIds().size() == 1;
}

}  // namespace

int main() {
  const Case cases[] = {
      {"line, 4 x 25000",
       [] { return std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0.5, 0}); },
       L"4", L"25000"},
      {"100-vertex polyline, 100 x 100", polylineOf100Vertices, L"100", L"100"},
  };
  bool ok = true;
  for (const Case& c : cases) ok = runCase(c) && ok;
  zvcoreResetHost();
  return ok ? 0 : 1;
}
