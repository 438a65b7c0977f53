// What a process holds that a leak makes grow: GDI objects, windows of a thread, heap bytes
// in use, and the host's live selection sets, transactions and undo state.
#pragma once
#include <windows.h>

#include <map>
#include <string>

namespace zvtest {

struct ProcessResources {
  long long gdiObjects = 0;
  long long windows = 0;
  long long heapBytes = 0;
  long long selectionSets = 0;
  long long openTransactions = 0;
  long long undoGroups = 0;
  long long undoRecords = 0;
  long long entities = 0;
};

// Taken on the thread whose windows count (the UI thread).
ProcessResources takeProcessResources();
// One line per count: "name: value" and, with a base, the change since it.
std::string describe(const ProcessResources& now, const ProcessResources* since = nullptr);

// GDI objects of this process. Windows reports them through GetGuiResources; Wine does not
// (it fails with ERROR_CALL_NOT_IMPLEMENTED), but it keeps a GDI handle table of the
// process's own in the PEB, whose live entries are its GDI objects.
long long gdiObjectCount();
// The live entries of that table by their type byte ("type: count, ..."), to tell which
// kind of GDI object a count that grew belongs to; empty where there is no table.
std::string gdiObjectTypes();
// Top-level windows of the calling thread and every window below them.
long long threadWindowCount();
// Bytes of the blocks in use in every heap of the process (the C runtime's among them).
long long heapBytesInUse();

// The blocks in use in every heap of the process, counted by their size in bytes.
using HeapBlockSizes = std::map<long long, long long>;
HeapBlockSizes heapBlockSizes();
// The sizes whose blocks grew most in number from before to after ("size x +count, ...").
std::string grownBlockSizes(const HeapBlockSizes& before, const HeapBlockSizes& after,
                            size_t shown = 8);

}  // namespace zvtest
