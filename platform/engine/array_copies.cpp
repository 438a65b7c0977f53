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

// Every copy moved and checked before any joins the drawing, so that a copy that cannot
// exist, or one that no memory is left for, leaves nothing to take back. (Taking back
// copies already added fails while another object of the drawing is open.)
ZvDb::Status makeCopies(const std::vector<std::unique_ptr<ZvDbEntity>>& objects,
                        const std::vector<ZvGeRigidMotion>& motions,
                        std::vector<std::unique_ptr<ZvDbEntity>>& copies) {
  copies.reserve(motions.size() * objects.size());
  for (const ZvGeRigidMotion& motion : motions) {
    for (const std::unique_ptr<ZvDbEntity>& object : objects) {
      std::unique_ptr<ZvDbEntity> copy = object->copy();
      if (ZvDb::Status status = copy->transformBy(motion)) return status;
      if (ZvDb::Status status = copy->checkGeometry()) return status;
      copies.push_back(std::move(copy));
    }
  }
  return ZvDb::kOk;
}

// The copies added are given up, not rolled back: a rollback would leave its mark in the
// undo log and the copies waiting for a redo that could bring back part of the array.
void giveUpCopies(ZvDbDatabase& database, const ZvDbUndoMark& before) {
  if (database.abandonTo(before) != ZvDb::kOk) {
    zvcoreReportProblem(L"-ARRAY: the copies made before a failed one could not be removed.");
  }
}

// Adds the copies to the drawing; when one fails, or no memory is left, those added are
// taken away again.
ZvDb::Status appendAll(ZvDbDatabase& database, std::vector<std::unique_ptr<ZvDbEntity>>& copies) {
  const ZvDbUndoMark before = database.beginUndoMark();
  ZvDb::Status status = ZvDb::kOk;
  try {
    for (std::unique_ptr<ZvDbEntity>& copy : copies) {
      if ((status = database.appendEntity(std::move(copy)))) break;
    }
  } catch (const std::bad_alloc&) {
    giveUpCopies(database, before);
    throw;
  }
  if (status != ZvDb::kOk) giveUpCopies(database, before);
  return status;
}

}  // namespace

std::wstring tooManyObjectsRefusal(long long items) {
  int count = 0, limit = 0;
  bool flag = false;
  // A count no int holds is over any limit MAXARRAY can hold.
  const bool tooMany =
      items > INT_MAX || isTooManyArrayObjects(static_cast<int>(items), count, limit, flag);
  if (!tooMany) return L"";
  return L"The array would have " + std::to_wstring(items) +
         L" items, more than MAXARRAY allows (" + std::to_wstring(ShareZVSysVar::getMAXARRAY()) +
         L").";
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
  std::vector<std::unique_ptr<ZvDbEntity>> copies;
  ZvDb::Status status = ZvDb::kOk;
  bool outOfMemory = false;
  try {
    status = makeCopies(objects, motions, copies);
    if (status == ZvDb::kOk) status = appendAll(*database, copies);
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  }
  if (!outOfMemory && status == ZvDb::kOk) return ZV_NORMAL;
  // The copies not added go before the message, which needs memory of its own.
  copies.clear();
  if (outOfMemory) {
    refuseForLackOfMemory(static_cast<long long>(motions.size()) + 1);
  } else {
    refuseCommand(L"A copy could not be added to the drawing (status " + std::to_wstring(status) +
                  L"); nothing was made.");
  }
  return ZV_ERROR;
}

}  // namespace zvengine
