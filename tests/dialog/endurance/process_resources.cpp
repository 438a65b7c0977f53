// Counting what a process holds, for the tests that look for leaks.
#include "process_resources.h"

#include <winternl.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "zvcore_documents.h"
#include "zvcore_selection.h"
#include "zvdb_services.h"

namespace zvtest {

namespace {

// An entry of the GDI handle table that the PEB points to (24 bytes on x64, the layout
// Windows and Wine share); a live entry has a non-zero type.
struct GdiHandleEntry {
  unsigned long long object;
  unsigned short processId;
  unsigned short count;
  unsigned short unique;
  unsigned char type;
  unsigned char flags;
  unsigned long long user;
};
// The fields add up to 8 + 2 + 2 + 2 + 1 + 1 + 8 = 24 bytes without padding; at another size,
// indexing the table would land between entries.
static_assert(sizeof(GdiHandleEntry) == 24);

constexpr size_t kGdiTableEntries = 65536;
// The x64 offset of GdiSharedHandleTable in the PEB.
constexpr size_t kPebGdiTable = 0xF8;

// Reads the pointer straight from this process's own PEB. The table belongs to the system, so
// callers only read it and never free it; null means the query failed.
const GdiHandleEntry* gdiHandleTable() {
  PROCESS_BASIC_INFORMATION basic = {};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic,
                                nullptr) != 0) {
    return nullptr;
  }
  const char* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
  // The offset counts bytes, hence the char pointer; the slot there holds the table's address, not
  // the table, so it is dereferenced once.
  return *reinterpret_cast<const GdiHandleEntry* const*>(peb + kPebGdiTable);
}

// Returns -1 without a table, so that "could not count" differs from a count of zero.
long long liveGdiTableEntries() {
  const GdiHandleEntry* table = gdiHandleTable();
  if (!table) return -1;
  long long live = 0;
  for (size_t index = 0; index < kGdiTableEntries; ++index) {
    if (table[index].type != 0) ++live;
  }
  return live;
}

BOOL CALLBACK countWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<long long*>(count);
  return TRUE;
}

// EnumThreadWindows yields only top-level windows, while EnumChildWindows descends to every depth
// by itself, so countWindow need not recurse: a frame with 2 pages of 3 controls each adds 1 + 2 +
// 6 = 9.
BOOL CALLBACK countWindowAndChildren(HWND window, LPARAM count) {
  countWindow(window, count);
  EnumChildWindows(window, countWindow, count);
  return TRUE;
}

// Calls visit with the size of each block in use in every heap of the process.
template <class Visit>
void forEachBusyBlock(Visit visit) {
  // The first call only asks for the number of heaps; the 16 spare slots leave room for heaps
  // created before the second call.
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  for (HANDLE heap : heaps) {
    // The lock keeps other threads from changing the heap during the walk; a heap that cannot be
    // locked is left out.
    if (!HeapLock(heap)) continue;
    // The zeroed entry makes HeapWalk start at the heap's beginning; later calls continue from
    // what it holds.
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) visit(static_cast<long long>(entry.cbData));
    }
    HeapUnlock(heap);
  }
}

int openTransactionCount() {
  ZvApDocument* document = zvDocManagerPtr()->curDocument();
  return document ? document->transactionManager()->numActiveTransactions() : 0;
}

}  // namespace

long long gdiObjectCount() {
  // GetGuiResources returns 0 both for no objects and for failure, so an older error code must not
  // be left to be mistaken for its own.
  SetLastError(ERROR_SUCCESS);
  const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (reported != 0 || GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return reported;
  return liveGdiTableEntries();
}

std::string gdiObjectTypes() {
  const GdiHandleEntry* table = gdiHandleTable();
  if (!table) return "";
  // Keyed by int, so the type prints as a number rather than a character, in ascending order.
  std::map<int, int> byType;
  for (size_t index = 0; index < kGdiTableEntries; ++index) {
    if (table[index].type != 0) ++byType[table[index].type];
  }
  std::ostringstream out;
  for (const auto& [type, count] : byType)
    out << (out.tellp() > 0 ? ", " : "") << type << ": " << count;
  return out.str();
}

// Sees only the calling thread's windows, so it has to run on the thread that owns the dialogs.
long long threadWindowCount() {
  long long count = 0;
  EnumThreadWindows(GetCurrentThreadId(), countWindowAndChildren, reinterpret_cast<LPARAM>(&count));
  return count;
}

long long heapBytesInUse() {
  long long bytes = 0;
  forEachBusyBlock([&](long long size) { bytes += size; });
  return bytes;
}

HeapBlockSizes heapBlockSizes() {
  HeapBlockSizes sizes;
  forEachBusyBlock([&](long long size) { ++sizes[size]; });
  return sizes;
}

// Sizes whose number fell or stayed equal are omitted. Before {24: 10, 64: 5} and after {24: 40,
// 64: 5, 128: 2} give "24 bytes x +30, 128 bytes x +2".
std::string grownBlockSizes(const HeapBlockSizes& before, const HeapBlockSizes& after,
                            size_t shown) {
  std::vector<std::pair<long long, long long>> grown;  // growth in number, size
  for (const auto& [size, count] : after) {
    const auto old = before.find(size);
    const long long growth = count - (old == before.end() ? 0 : old->second);
    if (growth > 0) grown.push_back({growth, size});
  }
  // Reverse iterators sort in descending order: largest growth first, and the larger size first
  // among equals.
  std::sort(grown.rbegin(), grown.rend());
  std::ostringstream out;
  for (size_t index = 0; index < grown.size() && index < shown; ++index) {
    out << (index ? ", " : "") << grown[index].second << " bytes x +" << grown[index].first;
  }
  return out.str();
}

ProcessResources takeProcessResources() {
  ProcessResources resources;
  resources.gdiObjects = gdiObjectCount();
  resources.windows = threadWindowCount();
  resources.selectionSets = zvcoreLiveSelectionSetCount();
  resources.openTransactions = openTransactionCount();
  resources.undoGroups = zvcoreUndoGroupCount();
  // Without a working database both fields keep their initial values.
  if (ZvDbDatabase* drawing = zvdbHostApplicationServices()->workingDatabase()) {
    resources.undoRecords = static_cast<long long>(drawing->undoRecordCount());
    resources.entities = static_cast<long long>(drawing->entityIds().size());
  }
  // Last, so that nothing counted above allocates after it.
  resources.heapBytes = heapBytesInUse();
  return resources;
}

std::string describe(const ProcessResources& now, const ProcessResources* since) {
  std::ostringstream out;
  // The member pointer picks the same field from both snapshots: 120 now and 100 since print "120
  // (+20)"; a negative difference brings its own sign.
  const auto line = [&](const char* name, long long ProcessResources::*field) {
    out << name << ": " << now.*field;
    if (since)
      out << " (" << (now.*field - since->*field >= 0 ? "+" : "") << now.*field - since->*field
          << ")";
    out << "\n";
  };
  line("GDI objects", &ProcessResources::gdiObjects);
  line("windows", &ProcessResources::windows);
  line("heap bytes in use", &ProcessResources::heapBytes);
  line("live selection sets", &ProcessResources::selectionSets);
  line("open transactions", &ProcessResources::openTransactions);
  line("undo groups", &ProcessResources::undoGroups);
  line("undo records", &ProcessResources::undoRecords);
  line("entities", &ProcessResources::entities);
  return out.str();
}

}  // namespace zvtest
