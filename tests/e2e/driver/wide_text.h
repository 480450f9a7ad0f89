#pragma once
// The programs keep their texts in Windows-1251 and show them through the W functions; the
// tests write what they expect as readable literals ("..."_cp) and meet the windows in UTF-16.

#include "core/cp1251.h"

#include <string>
#include <string_view>

namespace e2e {

using namespace kv::literals;

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16");

std::wstring Wide(std::string_view cp1251);
std::string Cp1251(std::wstring_view text);
std::string Utf8(std::wstring_view text);

} // namespace e2e
