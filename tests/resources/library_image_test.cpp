// ZvArrayRes.dll as a file: data only (no entry point, no imports), loadable as the module does.
#include "resource_library.h"
#include "resource_ids.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<char> ReadFile(const std::wstring& path) {
  std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LibraryImage : public testing::Test {
 protected:
  void SetUp() override {
    bytes = ReadFile(ResourceLibraryPath());
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER)) << "ZvArrayRes.dll not found";
    IMAGE_DOS_HEADER dos;
    memcpy(&dos, bytes.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    ASSERT_LE(dos.e_lfanew + sizeof(IMAGE_NT_HEADERS64), bytes.size());
    memcpy(&nt, bytes.data() + dos.e_lfanew, sizeof nt);
    ASSERT_EQ(nt.Signature, IMAGE_NT_SIGNATURE);
    ASSERT_EQ(nt.OptionalHeader.Magic, IMAGE_NT_OPTIONAL_HDR64_MAGIC);
  }
  const IMAGE_DATA_DIRECTORY& directory(int index) const {
    return nt.OptionalHeader.DataDirectory[index];
  }

  std::vector<char> bytes;
  IMAGE_NT_HEADERS64 nt{};
};

TEST_F(LibraryImage, IsADllWithoutEntryPointImportsOrExports) {
  EXPECT_TRUE(nt.FileHeader.Characteristics & IMAGE_FILE_DLL);
  EXPECT_EQ(nt.OptionalHeader.AddressOfEntryPoint, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_IMPORT).Size, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_IAT).Size, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT).Size, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_EXPORT).Size, 0u);
  EXPECT_EQ(directory(IMAGE_DIRECTORY_ENTRY_TLS).Size, 0u);
  EXPECT_GT(directory(IMAGE_DIRECTORY_ENTRY_RESOURCE).Size, 0u);
}

// A loader that finds the preferred address taken moves an image only when its header
// does not say the relocations were stripped.
TEST_F(LibraryImage, MayBeLoadedAtAnotherAddress) {
  EXPECT_FALSE(nt.FileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED);
  EXPECT_TRUE(nt.OptionalHeader.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
}

// Another library or an allocation may hold the preferred address before the module loads
// its resources; the plain load must then place the library elsewhere, not fail.
TEST_F(LibraryImage, LoadsWhenItsPreferredAddressIsTaken) {
  void* preferred = reinterpret_cast<void*>(nt.OptionalHeader.ImageBase);
  void* held = VirtualAlloc(preferred, nt.OptionalHeader.SizeOfImage, MEM_RESERVE, PAGE_NOACCESS);
  MEMORY_BASIC_INFORMATION at{};
  ASSERT_TRUE(held || (VirtualQuery(preferred, &at, sizeof at) && at.State != MEM_FREE))
      << "the preferred address could not be taken, error " << GetLastError();
  HMODULE image = LoadLibraryW(ResourceLibraryPath().c_str());
  const DWORD error = GetLastError();
  if (held) VirtualFree(held, 0, MEM_RELEASE);
  ASSERT_NE(image, nullptr) << "plain load failed, error " << error;
  EXPECT_NE(reinterpret_cast<void*>(image), preferred);
  wchar_t text[64] = {};
  EXPECT_GT(LoadStringW(image, IDS_COMMAND_LOCAL_NAME, text, 64), 0);
  EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(IDD_ARRAY_FRAME), RT_DIALOG), nullptr);
  FreeLibrary(image);
}

TEST_F(LibraryImage, HoldsNoCode) {
  size_t sections = (size_t) reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data())->e_lfanew +
                    offsetof(IMAGE_NT_HEADERS64, OptionalHeader) +
                    nt.FileHeader.SizeOfOptionalHeader;
  for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
    IMAGE_SECTION_HEADER section;
    ASSERT_LE(sections + (i + 1) * sizeof section, bytes.size());
    memcpy(&section, bytes.data() + sections + i * sizeof section, sizeof section);
    EXPECT_FALSE(section.Characteristics & (IMAGE_SCN_CNT_CODE | IMAGE_SCN_MEM_EXECUTE))
        << "section " << std::string(reinterpret_cast<const char*>(section.Name), 8) << " is code";
  }
}

// The module maps it twice: through the class library's loader (a plain load) and as a
// data-only library for strings; both must work side by side.
TEST(LibraryLoading, LoadsAsImageAndAsUnresolvedLibrary) {
  std::wstring path = ResourceLibraryPath();
  HMODULE image = LoadLibraryW(path.c_str());
  ASSERT_NE(image, nullptr) << "plain load failed, error " << GetLastError();
  HMODULE unresolved = LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  ASSERT_NE(unresolved, nullptr) << "load without references failed, error " << GetLastError();
  wchar_t text[64] = {};
  EXPECT_GT(LoadStringW(image, IDS_COMMAND_LOCAL_NAME, text, 64), 0);
  EXPECT_GT(LoadStringW(unresolved, IDS_TOO_MANY, text, 64), 0);
  EXPECT_NE(FindResourceW(image, MAKEINTRESOURCEW(IDD_ARRAY_FRAME), RT_DIALOG), nullptr);
  FreeLibrary(unresolved);
  FreeLibrary(image);
}

}  // namespace
