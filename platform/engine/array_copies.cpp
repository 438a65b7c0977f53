// The array's copies in the working drawing, and the object limit.
#include "array_copies.h"
#include <climits>
#include <string>
#include "command_refusal.h"
#include "zvarray_engine_host.h"
#include "zvcore_host.h"
#include "zvcore_variables.h"
#include "zvdb_services.h"

namespace zvengine {

namespace {

ZvDb::Status appendCopy(ZvDbDatabase& database, const ZvDbEntity& object,
                        const ZvGeRigidMotion& motion) {
  std::unique_ptr<ZvDbEntity> copy = object.copy();
  if (ZvDb::Status status = copy->transformBy(motion)) return status;
  return database.appendEntity(std::move(copy));
}

ZvDb::Status appendAll(ZvDbDatabase& database,
                       const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                       const std::vector<ZvGeRigidMotion>& motions) {
  for (const ZvGeRigidMotion& motion : motions) {
    for (const std::unique_ptr<ZvDbEntity>& object : objects) {
      if (ZvDb::Status status = appendCopy(database, *object, motion)) return status;
    }
  }
  return ZvDb::kOk;
}

}  // namespace

std::wstring tooManyObjectsRefusal(long long items, size_t objectCount) {
  const long long total = items * static_cast<long long>(objectCount);
  int count = 0, limit = 0;
  bool flag = false;
  // A product no int holds is over any limit MAXARRAY can hold.
  const bool tooMany = total > INT_MAX ||
                       isTooManyArrayObjects(static_cast<int>(total), count, limit, flag);
  if (!tooMany) return L"";
  return L"The array would have " + std::to_wstring(total) +
         L" objects, more than MAXARRAY allows (" +
         std::to_wstring(ShareZVSysVar::getMAXARRAY()) + L").";
}

int appendArrayCopies(const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                      const std::vector<ZvGeRigidMotion>& motions) {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) {
    refuseCommand(L"There is no drawing to array in.");
    return ZV_ERROR;
  }
  const ZvDbUndoMark before = database->beginUndoMark();
  const ZvDb::Status status = appendAll(*database, objects, motions);
  if (status == ZvDb::kOk) return ZV_NORMAL;
  // A copy that cannot exist (coordinates beyond the number range) spoils the whole array.
  if (database->rollbackTo(before) != ZvDb::kOk) {
    zvcoreReportProblem(L"-ARRAY: the copies made before a failed one could not be removed.");
  }
  refuseCommand(L"A copy could not be added to the drawing (status " + std::to_wstring(status) +
                L"); nothing was made.");
  return ZV_ERROR;
}

}  // namespace zvengine
