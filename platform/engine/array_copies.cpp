// The array's copies in the working drawing, and the object limit.
#include "array_copies.h"
#include <climits>
#include <new>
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

std::wstring tooManyObjectsRefusal(long long items) {
  int count = 0, limit = 0;
  bool flag = false;
  // A count no int holds is over any limit MAXARRAY can hold.
  const bool tooMany = items > INT_MAX || isTooManyArrayObjects(static_cast<int>(items), count, limit, flag);
  if (!tooMany) return L"";
  return L"The array would have " + std::to_wstring(items) + L" items, more than MAXARRAY allows (" +
         std::to_wstring(ShareZVSysVar::getMAXARRAY()) + L").";
}

void refuseForLackOfMemory(long long items) {
  refuseCommand(L"There is not enough memory for an array of " + std::to_wstring(items) +
                L" items; nothing was made.");
}

int appendArrayCopies(const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                      const std::vector<ZvGeRigidMotion>& motions) {
  ZvDbDatabase* database = zvdbHostApplicationServices()->workingDatabase();
  if (!database) {
    refuseCommand(L"There is no drawing to array in.");
    return ZV_ERROR;
  }
  const ZvDbUndoMark before = database->beginUndoMark();
  ZvDb::Status status = ZvDb::kOk;
  bool outOfMemory = false;
  try {
    status = appendAll(*database, objects, motions);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (!outOfMemory && status == ZvDb::kOk) return ZV_NORMAL;
  // A copy that cannot exist (coordinates beyond the number range), or one that no memory
  // is left for, spoils the whole array.
  if (database->rollbackTo(before) != ZvDb::kOk) {
    zvcoreReportProblem(L"-ARRAY: the copies made before a failed one could not be removed.");
  }
  if (outOfMemory) {
    refuseForLackOfMemory(static_cast<long long>(motions.size()) + 1);
  } else {
    refuseCommand(L"A copy could not be added to the drawing (status " + std::to_wstring(status) +
                  L"); nothing was made.");
  }
  return ZV_ERROR;
}

}  // namespace zvengine
