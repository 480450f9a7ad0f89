/*
 * Makes names for temporaries, recognises them by their ending alone, and paces the sweeps for
 * stale ones. Maker and test share the mark and the extension, so changing either leaves older
 * leftovers unrecognised.
 */
#include "temporary_files.h"

#include "cp1251.h"

#include <atomic>
#include <cstdio>
#include <random>

namespace kv {
namespace {

constexpr std::string_view kMark = ".~";
constexpr std::string_view kExtension = ".tmp";

} // namespace

std::string TemporaryNameBeside(std::string_view target) {
    static std::atomic<unsigned> counter{0};
    static const unsigned long long seed = [] {
        std::random_device device;
        return (static_cast<unsigned long long>(device()) << 32) ^ device();
    }();
    char suffix[48];
    // Fixed widths, 16 digits of seed and 8 of counter, keep the two from running together and fit
    // the buffer.
    std::snprintf(suffix, sizeof suffix, "%016llx%08x", seed, counter++);
    return std::string(target).append(kMark).append(suffix).append(kExtension);
}

bool IsTemporaryName(std::string_view fileName) {
    if (fileName.size() <= kExtension.size() ||
        !EqualsIgnoreCase(fileName.substr(fileName.size() - kExtension.size()), kExtension))
        return false;
    fileName.remove_suffix(kExtension.size());
    const std::size_t lastOther = fileName.find_last_not_of("0123456789abcdefABCDEF");
    // In "menu.ini.~3f" the last other character is the '~' at 9, so the digits start at 10.
    const std::size_t digitsStart = lastOther == std::string_view::npos ? 0 : lastOther + 1;
    const std::string_view name = fileName.substr(0, digitsStart);
    // Needs a digit after the mark and a target's name before it: ".~1.tmp" is refused.
    return digitsStart < fileName.size() && name.size() > kMark.size() && name.ends_with(kMark);
}

void TemporarySweeps::sweepFolderOf(const std::string& target,
                                    const std::function<void(const std::string& folder)>& sweep) {
    // Without a separator npos + 1 wraps to 0, and the folder is empty.
    const std::string folder = target.substr(0, target.find_last_of("\\/") + 1);
    const auto now = std::chrono::steady_clock::now();
    const auto [last, first] = last_.try_emplace(folder, now);
    if (!first && now - last->second < kStaleTemporaryAge)
        return;
    // Noted before the sweep, so one that throws is not repeated at the next save.
    last->second = now;
    sweep(folder);
}

} // namespace kv
