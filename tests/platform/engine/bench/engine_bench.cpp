// Times -ARRAY on large arrays: making the copies, aborting the transaction around them,
// and saving the arrayed drawing as DXF; prints the median and fastest of a few runs.
#include <windows.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "bench_figures.h"
#include "zvcore_commands.h"
#include "zvcore_documents.h"
#include "zvcore_host.h"
#include "zvcore_rx.h"
#include "zvcore_selection.h"
#include "zvcore_variables.h"
#include "zvdb.h"

namespace {

constexpr int kRuns = 3;

struct Case {
  const char* name;
  std::function<std::unique_ptr<ZvDbEntity>()> object;
  const wchar_t* rows;
  const wchar_t* columns;
};

// The times of one case's runs, one list per figure.
struct CaseTimes {
  std::vector<double> build, abort, save;
};

std::unique_ptr<ZvDbEntity> polylineOf100Vertices() {
  std::vector<ZvGePoint3d> vertices;
  for (int i = 0; i < 100; ++i) vertices.push_back({i * 0.01, (i % 2) * 0.01, 0});
  return std::make_unique<ZvDbPolyline>(std::move(vertices), false);
}

bool runCase(const Case& c, CaseTimes& times) {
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
  times.build.push_back(bench::millisecondsFor([&] {
    result = zvedCommandS(ZV_TYPE_TEXT, L"_.-ARRAY", ZV_TYPE_SELSET, set, ZV_TYPE_TEXT, L"",
                          ZV_TYPE_TEXT, L"_R", ZV_TYPE_TEXT, c.rows, ZV_TYPE_TEXT, c.columns,
                          ZV_TYPE_TEXT, L"1.5", ZV_TYPE_TEXT, L"2.0", ZV_TYPE_END);
  }));
  zvedSSFree(set);
  const size_t copies = drawing.entityIds().size() - 1;
  if (result != ZV_NORMAL || copies == 0) {
    std::fprintf(stderr, "%s: -ARRAY failed (%d)\n", c.name, result);
    return false;
  }
  const std::wstring path = zvcoreApplicationFolder() + L"\\engine_bench.dxf";
  std::wstring error;
  ZvDb::Status saved = ZvDb::kOk;
  times.save.push_back(
      bench::millisecondsFor([&] { saved = zvdbWriteDxf(drawing, path.c_str(), error); }));
  times.abort.push_back(bench::millisecondsFor([&] { transactions->abortTransaction(); }));
  DeleteFileW(path.c_str());
  if (saved != ZvDb::kOk) std::fprintf(stderr, "%s: DXF save failed: %ls\n", c.name, error.c_str());
  if (drawing.entityIds().size() != 1)
    std::fprintf(stderr, "%s: the abort left copies behind\n", c.name);
  return saved == ZvDb::kOk && drawing.entityIds().size() == 1;
}

void printCase(const Case& c, const CaseTimes& times) {
  const std::string name = c.name;
  bench::printFigure(("-ARRAY, " + name).c_str(), times.build);
  bench::printFigure(("abort, " + name).c_str(), times.abort);
  bench::printFigure(("DXF save, " + name).c_str(), times.save);
}

}  // namespace

int main() {
  const Case cases[] = {
      {"line, 4 x 25000",
       [] {
         return std::make_unique<ZvDbLine>(ZvGePoint3d{0, 0, 0}, ZvGePoint3d{1, 0.5, 0});
       },
       L"4", L"25000"},
      {"100-vertex polyline, 100 x 100", polylineOf100Vertices, L"100", L"100"},
  };
  bool ok = true;
  for (const Case& c : cases) {
    CaseTimes times;
    for (int run = 0; run < kRuns && ok; ++run) ok = runCase(c, times);
    if (ok) printCase(c, times);
  }
  zvcoreResetHost();
  return ok ? 0 : 1;
}
