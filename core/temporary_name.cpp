/*
 * Makes a temporary's name from its target's and tells whether a name belongs to a given target.
 * The test takes the name apart by position, so it relies on the order in which the maker appends
 * mark, digits and extension.
 */
#include "temporary_name.h"

#include "cp1251.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>

namespace kv {
namespace {

constexpr std::string_view kMark = ".~";
constexpr std::string_view kExtension = ".tmp";

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string TemporaryNameBeside(std::string_view target) {
    static std::atomic<unsigned> counter{0};
    // Drawn once per process; within it the counter alone tells names apart, until it wraps after
    // 2^32 of them.
    static const unsigned long long seed = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, "%016llx%08x", seed, counter++);
    return std::string(target).append(kMark).append(suffix).append(kExtension);
}

bool IsTemporaryOf(std::string_view targetFileName, std::string_view fileName) {
    const std::size_t nameEnd = targetFileName.size() + kMark.size();
    // Leaves room for at least one digit and keeps every substr below in range.
    if (fileName.size() <= nameEnd + kExtension.size())
        return false;
    const std::size_t digitsEnd = fileName.size() - kExtension.size();
    // For "menu.ini" and "menu.ini.~3f.tmp" the name ends at 10 and the digits at 12, leaving
    // "3f".
    const std::string_view digits = fileName.substr(nameEnd, digitsEnd - nameEnd);
    return EqualsIgnoreCase(fileName.substr(0, targetFileName.size()), targetFileName) &&
           fileName.substr(targetFileName.size(), kMark.size()) == kMark &&
           EqualsIgnoreCase(fileName.substr(digitsEnd), kExtension) &&
           std::all_of(digits.begin(), digits.end(), IsHexDigit);
}

} // namespace kv
