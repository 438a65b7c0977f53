// Times the database's heavy paths: creating many lines, rolling them back, and saving a
// large drawing as DXF and reading it back. Prints the median and fastest of a few runs;
// not a test.
#include <windows.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "bench_figures.h"
#include "zvdb.h"

namespace {

constexpr int kLines = 100000;
constexpr int kRuns = 3;

struct RunTimes {
  std::vector<double> create, rollBack, save, read;
};

void addLines(ZvDbDatabase& db) {
  for (int i = 0; i < kLines; ++i) {
    double x = i % 1000, y = i / 1000;
    db.appendEntity(
        std::make_unique<ZvDbLine>(ZvGePoint3d{x, y, 0}, ZvGePoint3d{x + 0.5, y + 0.25, 0}));
  }
}

bool timeOneRun(RunTimes& times) {
  ZvDbDatabase db;
  ZvDbUndoMark mark = db.beginUndoMark();
  times.create.push_back(bench::millisecondsFor([&] { addLines(db); }));
  times.rollBack.push_back(bench::millisecondsFor([&] { db.rollbackTo(mark); }));
  addLines(db);
  std::wstring error;
  times.save.push_back(bench::millisecondsFor([&] { zvdbWriteDxf(db, L"zvdb_bench.dxf", error); }));
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  times.read.push_back(
      bench::millisecondsFor([&] { zvdbReadDxf(L"zvdb_bench.dxf", read, report); }));
  DeleteFileW(L"zvdb_bench.dxf");
  if (!error.empty() || !read) {
    std::fprintf(stderr, "failed: %ls%ls\n", error.c_str(), report.error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main() {
  RunTimes times;
  for (int run = 0; run < kRuns; ++run)
    if (!timeOneRun(times)) return 1;
  const std::string count = std::to_string(kLines);
  bench::printFigure(("create " + count + " lines").c_str(), times.create);
  bench::printFigure(("roll back " + count + " created lines").c_str(), times.rollBack);
  bench::printFigure(("save " + count + " lines as DXF").c_str(), times.save);
  bench::printFigure(("read " + count + " lines from DXF").c_str(), times.read);
  return 0;
}
