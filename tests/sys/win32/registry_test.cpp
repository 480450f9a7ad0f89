// The registry as the policies are read from it: texts and numbers of a key of this run's own,
// and what counts as no value.

#include "sys/win32/registry.h"

#include <windows.h>

#include "core/cp1251.h"
#include "sys/win32/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kv::sys::win32 {
namespace {

// A key under HKEY_CURRENT_USER that no other run meets, removed when the test ends.
class TestKey {
public:
    TestKey() : name_(Narrow(L"Software\\" + test::NameOfThisRun(L"KvilonRegistryTest"))) {
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Wide(name_).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key_,
                                  nullptr),
                  ERROR_SUCCESS);
    }
    ~TestKey() {
        RegCloseKey(key_);
        RegDeleteKeyW(HKEY_CURRENT_USER, Wide(name_).c_str());
    }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    const std::string& name() const { return name_; }
    void set(const wchar_t* value, DWORD type, const void* data, std::size_t size) const {
        ASSERT_EQ(RegSetValueExW(key_, value, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)),
                  ERROR_SUCCESS);
    }

private:
    std::string name_;
    HKEY key_ = nullptr;
};

TEST(Win32Registry, ReadsTextsAndNumbersAndNothingElse) {
    TestKey key;
    const std::wstring cyrillic = L"\\\\\u0421\u0435\u0440\u0432\u0435\u0440\\menu"; // \\Сервер\menu
    key.set(L"Text", REG_SZ, cyrillic.c_str(), (cyrillic.size() + 1) * sizeof(wchar_t));
    key.set(L"Empty", REG_SZ, L"", sizeof(wchar_t));
    // Stored without its ending zero, as a careless writer may leave it.
    key.set(L"Unended", REG_SZ, L"Ctrl+M", 6 * sizeof(wchar_t));
    const DWORD zero = 0;
    const DWORD seven = 7;
    key.set(L"Zero", REG_DWORD, &zero, sizeof zero);
    key.set(L"Seven", REG_DWORD, &seven, sizeof seven);
    key.set(L"Expandable", REG_EXPAND_SZ, L"%WINDIR%", 9 * sizeof(wchar_t));
    key.set(L"Binary", REG_BINARY, "\1\0\0\0", 4);

    Win32Registry registry;
    const auto read = [&](const char* name) {
        return registry.value(sys::RegistryRoot::CurrentUser, key.name(), name);
    };
    EXPECT_EQ(read("Text"), PolicyValue(std::string("\\\\Сервер\\menu"_cp)));
    EXPECT_EQ(read("text"), PolicyValue(std::string("\\\\Сервер\\menu"_cp))); // names in any case
    EXPECT_EQ(read("Empty"), PolicyValue(std::string()));
    EXPECT_EQ(read("Unended"), PolicyValue(std::string("Ctrl+M")));
    EXPECT_EQ(read("Zero"), PolicyValue(std::uint32_t{0}));
    EXPECT_EQ(read("Seven"), PolicyValue(std::uint32_t{7}));
    EXPECT_EQ(read("Expandable"), std::nullopt);
    EXPECT_EQ(read("Binary"), std::nullopt);
    EXPECT_EQ(read("Missing"), std::nullopt);
    EXPECT_EQ(registry.value(sys::RegistryRoot::CurrentUser, key.name() + "\\Missing", "Text"), std::nullopt);
    EXPECT_EQ(registry.value(sys::RegistryRoot::LocalMachine, key.name(), "Text"), std::nullopt);
}

} // namespace
} // namespace kv::sys::win32
