// Serial numbers of the live databases. The host's database calls run on its
// user-interface thread only, so the table has no lock.
#include "database_registry.h"
#include <unordered_map>
#include "zvdb_database.h"

namespace {

std::unordered_map<unsigned long long, ZvDbDatabase*>& liveDatabases() {
  static std::unordered_map<unsigned long long, ZvDbDatabase*> databases;
  return databases;
}

}  // namespace

namespace zvdb {

unsigned long long registerDatabase(ZvDbDatabase* database) {
  static unsigned long long lastSerial = 0;
  liveDatabases()[++lastSerial] = database;
  return lastSerial;
}

void unregisterDatabase(unsigned long long serial) { liveDatabases().erase(serial); }

}  // namespace zvdb

ZvDbDatabase* zvdbDatabaseOfSerial(unsigned long long serial) {
  auto found = liveDatabases().find(serial);
  return found == liveDatabases().end() ? nullptr : found->second;
}
