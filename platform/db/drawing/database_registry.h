// The databases that exist, by serial number, so that ids and names of a destroyed
// database fail cleanly instead of reaching freed memory.
#pragma once

class ZvDbDatabase;

namespace zvdb {

// A new serial number (never 0, never reused), now naming database.
unsigned long long registerDatabase(ZvDbDatabase* database);
void unregisterDatabase(unsigned long long serial);

}  // namespace zvdb
