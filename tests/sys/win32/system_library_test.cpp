#include "sys/win32/system_library.h"

#include "sys/win32/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::sys::win32 {
namespace {

constexpr const wchar_t* kBesideProbe = L"beside_probe.dll";

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // GetModuleFileNameW returns the length without the terminator, so a failed call, which
    // returns 0, gives an empty string.
    return std::wstring(path, length);
}

std::wstring InSystemFolder(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    // GetSystemDirectoryW gives no trailing backslash unless the folder is a root, so one is added
    // here.
    return std::wstring(folder, length) + L'\\' + name;
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    // Windows paths differ in case without naming different files, so TRUE asks for a comparison
    // that ignores it; -1 means the string ends at its null.
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

using Loader = HMODULE (*)(const wchar_t*);

// With the search flags, and by the full path as on a Windows 7 without them.
const struct {
    const char* way;
    Loader load;
} kLoaders[] = {
    {"LoadSystemLibrary", LoadSystemLibrary},
    {"LoadSystemLibraryByPath", LoadSystemLibraryByPath},
};

TEST(SystemLibrary, LoadsTheSystemFoldersDll) {
    for (const auto& loader : kLoaders) {
        const HMODULE version = loader.load(L"version.dll");
        ASSERT_NE(version, nullptr) << loader.way;
        EXPECT_TRUE(SamePath(ModulePath(version), InSystemFolder(L"version.dll")))
            << loader.way << ": " << Narrow(ModulePath(version));
        EXPECT_NE(SystemFunction<decltype(GetFileVersionInfoSizeW)>(version, "GetFileVersionInfoSizeW"), nullptr);
        // An unknown name and, below, a null module both have to give a null pointer, so a caller
        // can test one result for either failure.
        EXPECT_EQ(SystemFunction<decltype(GetFileVersionInfoSizeW)>(version, "NoSuchFunction"), nullptr);
    }
    EXPECT_EQ(SystemFunction<decltype(GetFileVersionInfoSizeW)>(nullptr, "GetFileVersionInfoSizeW"), nullptr);
}

// Before any bare-name load: a DLL already loaded would be found by its name alone.
TEST(SystemLibrary, NeverTakesADllFromBesideTheProgram) {
    for (const auto& loader : kLoaders)
        EXPECT_EQ(loader.load(kBesideProbe), nullptr) << loader.way;
    // The ordinary search, which starts in the program's folder, does find it.
    const HMODULE found = LoadLibraryW(kBesideProbe);
    EXPECT_NE(found, nullptr);
    // Without this the probe would stay loaded, and a later load by bare name would find it
    // whatever the search order.
    FreeLibrary(found);
}

TEST(SystemLibrary, AfterRestrictingTheSearchABareNameFindsOnlyTheSystemFolders) {
    const HMODULE before = LoadLibraryW(kBesideProbe);
    ASSERT_NE(before, nullptr) << "the probe must be found beside the test program to begin with";
    // The probe has to be out of the process before the search is restricted, or the next load
    // would succeed from memory and say nothing about the search.
    ASSERT_TRUE(FreeLibrary(before));

    // Nothing here undoes the restriction, so a test that needs the ordinary search belongs above
    // this one.
    RestrictDllSearchToSystemFolder();
    EXPECT_EQ(LoadLibraryW(kBesideProbe), nullptr);
    const HMODULE version = LoadLibraryW(L"version.dll");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(SamePath(ModulePath(version), InSystemFolder(L"version.dll"))) << Narrow(ModulePath(version));
}

} // namespace
} // namespace kv::sys::win32
