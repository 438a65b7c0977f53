// Times the database's heavy paths: creating many lines, rolling them back, and saving a
// large drawing as DXF. Prints items per second; not a test.
#include <windows.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include "zvdb.h"

namespace {

constexpr int kLines = 100000;

template <class Work>
void timed(const char* what, int items, Work work) {
  auto start = std::chrono::steady_clock::now();
  work();
  std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%-28s %8d items %9.3f s %12.0f items/s\n", what, items, seconds.count(),
              items / seconds.count());
}

void addLines(ZvDbDatabase& db) {
  for (int i = 0; i < kLines; ++i) {
    double x = i % 1000, y = i / 1000;
    db.appendEntity(std::make_unique<ZvDbLine>(ZvGePoint3d{x, y, 0}, ZvGePoint3d{x + 0.5, y + 0.25, 0}));
  }
}

}  // namespace

int main() {
  ZvDbDatabase db;
  ZvDbUndoMark mark = db.beginUndoMark();
  timed("create lines", kLines, [&] { addLines(db); });
  timed("roll back created lines", kLines, [&] { db.rollbackTo(mark); });
  addLines(db);
  std::wstring error;
  timed("save lines as DXF", kLines, [&] { zvdbWriteDxf(db, L"zvdb_bench.dxf", error); });
  std::unique_ptr<ZvDbDatabase> read;
  ZvDbDxfReport report;
  timed("read lines from DXF", kLines, [&] { zvdbReadDxf(L"zvdb_bench.dxf", read, report); });
  DeleteFileW(L"zvdb_bench.dxf");
  if (!error.empty() || !read) {
    std::printf("failed: %ls%ls\n", error.c_str(), report.error.c_str());
    return 1;
  }
  return 0;
}
