// The process's database services and the working drawing they hold.
#include "zvdb_services.h"

// Keeps one services object for the process, made on the first call of
// zvdbHostApplicationServices(), with an empty working drawing. replaceWorkingDatabase swaps in
// another and gives the old one to the caller to own.
ZvDbHostApplicationServices::ZvDbHostApplicationServices()
    : working_(std::make_unique<ZvDbDatabase>()) {}

ZvDbHostApplicationServices::~ZvDbHostApplicationServices() = default;

std::unique_ptr<ZvDbDatabase> ZvDbHostApplicationServices::replaceWorkingDatabase(
    std::unique_ptr<ZvDbDatabase> next) {
  working_.swap(next);
  return next;
}

ZvDbHostApplicationServices* zvdbHostApplicationServices() {
  static ZvDbHostApplicationServices services;
  return &services;
}
